/*
 * Fills the container's slots with pages and switches between them so that one page shows at a
 * time. Init must run first, since the page getters read the slots it fills. Each Active_ method
 * fetches its page, returns early if there is none, hands it the match data and hides the rest.
 */
#include "scenes/BasicMode/BasicModeSceneUI.h"

#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/team/TeamInfo.h"
#include "scenes/MainTopUI.h"
#include "scenes/ModeSceneResult.h"

using namespace Vark::Orv3::GamePlay;

void BasicModeSceneUI::Init() {
    // Max is 6, giving slots 0 to 5; they are made before AddByFind puts pages into them by index.
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    const engine::Ref<engine::Object> root = gameObject();
    AddByFind<MatchInfoUI>(static_cast<int>(UIType::MatchInfoUI), UIResc("MatchInfoUI"), root);
    AddByFind<MatchReadyUI>(static_cast<int>(UIType::MatchReadyUI), UIResc("MatchReadyUI"), root);
    AddByFind<GameResultUI>(static_cast<int>(UIType::GameResultUI), UIResc("GameResultUI"), root);
    AddByFind<BasicMode::GameRewardUI>(static_cast<int>(UIType::GameRewardUI), UIResc("GameRewardUI"), root);
    AddByFind<GameRecordUI>(static_cast<int>(UIType::GameRecordUI), UIResc("GameRecordUI"), root);
    // Set after the result page has its slot, as the getter reads that slot.
    ModeSceneResult::resultPage = engine::Ref<UIBase>(gameResultUI());
}

void BasicModeSceneUI::ShowOnly(const engine::Ref<UIBase>& page) {
    // The page is passed as the exception, so it is not switched off and on again when it already
    // shows.
    SetActiveAll(false, page);
    page->SetActive(true);
}

void BasicModeSceneUI::Active_MatchInfoUI() {
    engine::Ref<MatchInfoUI> page = matchInfoUI();
    if (!page) return;
    // Filled while still hidden on a first showing, so old contents do not appear.
    page->Apply();
    ShowOnly(engine::Ref<UIBase>(page));
}

void BasicModeSceneUI::Active_MatchReadyUI() {
    engine::Ref<MatchReadyUI> page = matchReadyUI();
    if (!page) return;
    page->Apply();
    ShowOnly(engine::Ref<UIBase>(page));
}

void BasicModeSceneUI::Active_GameResultUI(const Match::GameResult* gameResult) {
    engine::Ref<GameResultUI> page = gameResultUI();
    if (!page) return;
    MainTopUI::Hide();
    // Here the page is made active before it is filled, unlike the other pages.
    ShowOnly(engine::Ref<UIBase>(page));
    page->Apply(gameResult);
}

void BasicModeSceneUI::Active_GameRewardUI(const UserInfo* userInfo, const std::shared_ptr<Match::DataManager>& dataMgr) {
    engine::Ref<BasicMode::GameRewardUI> page = gameRewardUI();
    if (!page) return;
    MainTopUI::Hide();
    page->Apply(userInfo, dataMgr);
    ShowOnly(engine::Ref<UIBase>(page));
}

void BasicModeSceneUI::Active_GameHistoryUI(const std::shared_ptr<Match::DataManager>& dataMgr) {
    engine::Ref<GameRecordUI> page = gameHistrotyUI();
    if (!page) return;
    // Only the other pages are hidden here; the page itself is left to Open, which is called even
    // without a result.
    SetActiveAll(false, engine::Ref<UIBase>(page));
    const Match::GameResult* result = dataMgr ? dataMgr->gameResult.get() : nullptr;
    std::shared_ptr<Match::TeamInfo> myTeam = dataMgr ? dataMgr->userTeamInfo() : nullptr;
    std::shared_ptr<TeamRecord> record;
    // The side picks the record: a user whose fieldType is Away gets awayTeamRecord. With any
    // other side, no team or no result, record stays null and Open receives it so.
    if (result && myTeam) {
        if (myTeam->fieldType == FieldType::Home) record = result->homeTeamRecord;
        else if (myTeam->fieldType == FieldType::Away) record = result->awayTeamRecord;
    }
    page->Open(result, std::move(record), std::move(myTeam));
}
