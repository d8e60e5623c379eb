/*
 * Finds the pages of the ranking battle and switches between them. Init looks up one child for
 * each slot and links the lobby's buttons to this container; Clear releases the same references. A
 * page switch goes through ShowOnly, sets the top bar where the page needs it and then hands the
 * page its data, while the waiting page is switched by itself so that the page below stays active.
 * Clicks travel the other way, from the lobby through OnClickRefesh to the callback that the scene
 * installs.
 */
#include "scenes/RankingBattle/RankingBattleSceneUI.h"

#include "app/AppScene.h"
#include "engine/core/Input.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/GameResultUI.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "match/loading/DataManager.h"
#include "match/records/GameResult.h"
#include "match/team/TeamInfo.h"
#include "scenes/MainTopUI.h"
#include "scenes/ModeSceneResult.h"
#include "scenes/RankingBattle/RankingBattleGameRewardUI.h"
#include "scenes/RankingBattle/RankingBattleMainUI.h"
#include "scenes/RankingBattle/RankingBattleRewardPopupUI.h"
#include "scenes/RankingBattle/RankingBattleWaitingUI.h"
#include "scenes/RankingBattleManager.h"

namespace {

using Vark::Orv3::GamePlay::GameRecordUI;
using Vark::Orv3::GamePlay::GameResultUI;
using Vark::Orv3::GamePlay::MatchInfoUI;
using Vark::Orv3::GamePlay::MatchReadyUI;

// The test rewards of the key A: a card and four items of id 0.
constexpr int kTestCard = 100000005;

template <class T>
engine::Ref<T> Page(RankingBattleSceneUI& ui, RankingBattleSceneUI::UIType slot) {
    // The slot's number is its index and its enum name is the name to look for, so the objects
    // under the canvas must be named exactly like the enum values.
    return ui.AddByFind<T>(static_cast<int>(slot), UIResc(engine::EnumName(slot)), {});
}

} // namespace

void RankingBattleSceneUI::Init() {
    // Max is 7, one place for each slot from 0 to 6. This comes before the Page calls that fill
    // those slots.
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    mainUI = Page<RankingBattleMainUI>(*this, UIType::MainUI);
    matchInfoUI = Page<MatchInfoUI>(*this, UIType::MatchInfoUI);
    matchReadyUI = Page<MatchReadyUI>(*this, UIType::MatchReadyUI);
    gameResultUI = Page<GameResultUI>(*this, UIType::GameResultUI);
    gameRewardUI = Page<RankingBattleGameRewardUI>(*this, UIType::GameRewardUI);
    gameHistrotyUI = Page<GameRecordUI>(*this, UIType::GameRecordUI);
    waitingUI = Page<RankingBattleWaitingUI>(*this, UIType::MatchWaitingUI);
    if (mainUI) {
        const engine::Ref<RankingBattleSceneUI> self(this);
        mainUI->onClick_Refresh = [self] {
            if (self) self->OnClickRefesh();
        };
        // Only shows the waiting page over the lobby; no request is sent from here.
        mainUI->onClick_Match = [self] {
            if (self) self->Active_WaitingUI();
        };
    }
    // The record page shows the result page again when it closes.
    ModeSceneResult::resultPage = gameResultUI;
    MainTopUI::Active(CommonSceneType::RankingBattle);
}

void RankingBattleSceneUI::Clear() {
    // The shared result page is dropped only while it is still this container's, so one set by
    // another container survives. The test must come before gameResultUI is emptied below, or it
    // would compare with nothing.
    if (ModeSceneResult::resultPage == engine::Ref<UIBase>(gameResultUI)) ModeSceneResult::resultPage = {};
    UIManager::Clear();
    mainUI = {};
    matchInfoUI = {};
    matchReadyUI = {};
    gameResultUI = {};
    gameRewardUI = {};
    gameHistrotyUI = {};
    waitingUI = {};
}

bool RankingBattleSceneUI::ShowOnly(const engine::Ref<UIBase>& page) {
    // Tested before anything is hidden: if the page is missing, the current one stays on screen
    // and the caller stops without touching the top bar.
    if (!page) return false;
    SetActiveAll(false, page);
    page->SetActive(true);
    return true;
}

void RankingBattleSceneUI::Active_MainUI() {
    if (!ShowOnly(mainUI)) return;
    // Needed on every return to the lobby, since the result and reward pages hide the top bar.
    MainTopUI::Active(CommonSceneType::RankingBattle);
    mainUI->Apply();
}

void RankingBattleSceneUI::Active_MatchInfoUI() {
    if (!ShowOnly(matchInfoUI)) return;
    matchInfoUI->Apply();
}

void RankingBattleSceneUI::Active_MatchReadyUI() {
    if (!ShowOnly(matchReadyUI)) return;
    matchReadyUI->Apply();
}

void RankingBattleSceneUI::Active_GameResultUI(const Match::GameResult* gameResult) {
    if (!ShowOnly(gameResultUI)) return;
    MainTopUI::Hide();
    gameResultUI->Apply(gameResult);
}

void RankingBattleSceneUI::Active_GameRewardUI(const UserInfo* userInfo, const Match::DataManager* dataManager) {
    if (!ShowOnly(gameRewardUI)) return;
    MainTopUI::Hide();
    gameRewardUI->Apply(userInfo, dataManager);
}

void RankingBattleSceneUI::Active_GameHistoryUI(const Match::DataManager* dataManager) {
    if (!ShowOnly(gameHistrotyUI)) return;
    // Missing match data becomes a null result, team and record, and the page is still opened with
    // those.
    const Match::GameResult* result = dataManager ? dataManager->gameResult.get() : nullptr;
    std::shared_ptr<Match::TeamInfo> mine = dataManager ? dataManager->userTeamInfo() : nullptr;
    std::shared_ptr<TeamRecord> record;
    // Picks the record of the user's own side: a user team with fieldType Away gets
    // awayTeamRecord. Another field type leaves the record null.
    if (result && mine) {
        if (mine->fieldType == FieldType::Home) record = result->homeTeamRecord;
        else if (mine->fieldType == FieldType::Away) record = result->awayTeamRecord;
    }
    gameHistrotyUI->Open(result, record, mine);
}

void RankingBattleSceneUI::Active_WaitingUI() {
    if (waitingUI) waitingUI->SetActive(true);
}

void RankingBattleSceneUI::InActive_WaitingUI() {
    if (waitingUI) waitingUI->SetActive(false);
}

bool RankingBattleSceneUI::isWaiting() const { return waitingUI && waitingUI->isActive(); }

RankingBattleSceneUI::UIType RankingBattleSceneUI::CurrentPage() const {
    // Stops before slot 6, the waiting page. With that page over the lobby, slot 0 is active and
    // the answer is MainUI.
    for (int slot = 0; slot < static_cast<int>(UIType::MatchWaitingUI); ++slot)
        if (engine::Ref<UIBase> page = At(slot); page && page->isActive()) return static_cast<UIType>(slot);
    return UIType::Max;
}

void RankingBattleSceneUI::OnClickRefesh() {
    // The scene sets this callback after Init has linked the lobby's button, so it is looked up at
    // the press and may be empty.
    if (onClick_Refresh) onClick_Refresh();
}

void RankingBattleSceneUI::OnBack() {
    if (engine::Ref<AppScene> app = AppScene::Instance()) app->Load(SceneType::MainMenuScene, false);
}

void RankingBattleSceneUI::Update() {
    if (!devRewardKey || !engine::Input::GetKeyDown(engine::KeyCode::A)) return;
    FillTestRewards();
    RankingBattleRewardPopupUI::Open();
}

void RankingBattleSceneUI::FillTestRewards() {
    RankingBattleManager& event = RankingBattleManager::Inst();
    // Emptied first, so that a second press does not add to the rewards of the first.
    event.ResetReward();
    event.AddRewardPlayer(kTestCard, kTestCard, 1, 1, 0);
    // The announced count has to match the loop below, which adds id 0 with the counts 1, 2, 3 and
    // 4.
    event.SetRewardItemCount(4);
    for (int count = 1; count <= 4; ++count) event.AddRewardItem(0, count);
}
