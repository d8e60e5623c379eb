/*
 * Runs the record page: Open stores the match data, shows the play-by-play panel and feeds both
 * panels, and the three tab handlers then switch between them. The pitcher and batter tabs share
 * one panel, so selectedTap records which of the two it is showing. OnDisable drops the data and
 * clears the panels, which readies the page for the next Open.
 */
#include "gameplay/pages/GameRecordUI.h"

#include "app/AppSound.h"
#include "match/records/GameResult.h"
#include "scenes/MainTopUI.h"
#include "scenes/ModeSceneResult.h"

namespace Vark::Orv3::GamePlay {

void GameRecordUI::Init() {
    NewBases(static_cast<int>(UIType::Max));
    UIManager::Init();
    AddByFind<GameHistoryUI>(static_cast<int>(UIType::GameHistoryUI), UIResc("GameHistoryUI"), gameObject(), false);
    AddByFind<PlayerRecordUI>(static_cast<int>(UIType::PlayerRecordUI), UIResc("PlayerRecordUI"), gameObject(), false);
    if (unitStrings) {
        unitStrings->Set(0, 1100034);
        unitStrings->Set(1, 1100029);
        unitStrings->Set(2, 1100030);
    }
}

void GameRecordUI::Open(const Match::GameResult* gameResult, std::shared_ptr<TeamRecord> teamRecord,
                        std::shared_ptr<Match::TeamInfo> myTeam) {
    gameSituation = gameResult ? gameResult->gameSituation : nullptr;
    myTeamRecord = std::move(teamRecord);
    SetActive(true);
    ShowOnly(UIType::GameHistoryUI);
    selectedTap = HistoryType::GameSituation;
    if (engine::Ref<GameHistoryUI> history = gameHistoryUI()) history->Apply(gameResult);
    // teamRecord was moved into the member above and is now null, so the pointer has to come from
    // myTeamRecord. The page keeps that record alive until OnDisable.
    if (engine::Ref<PlayerRecordUI> players = playerRecordUI()) players->Apply(std::move(myTeam), myTeamRecord.get());
}

void GameRecordUI::OnEnable() {
    // The bar outlives the page: its back action holds a handle, not the page.
    engine::Ref<GameRecordUI> self(this);
    MainTopUI::Active(CommonSceneType::GameMode_GameRecord, [self] {
        if (self) self->OnBack();
    });
}

void GameRecordUI::OnDisable() {
    gameSituation.reset();
    myTeamRecord.reset();
    // Needed before another match is opened: GameHistoryUI::Apply does nothing while its maps
    // still hold an inning.
    if (engine::Ref<GameHistoryUI> history = gameHistoryUI()) history->Clear();
    if (engine::Ref<PlayerRecordUI> players = playerRecordUI()) players->Clear();
    MainTopUI::Hide();
}

void GameRecordUI::OnBack() {
    ModeSceneResult::Show();
    SetActive(false);
    MainTopUI::Hide();
}

void GameRecordUI::ShowOnly(UIType slot) {
    // The overload with an index switches one panel, while SetActive(bool) elsewhere switches the
    // page itself.
    SetActive(slot == UIType::GameHistoryUI, static_cast<int>(UIType::GameHistoryUI));
    SetActive(slot == UIType::PlayerRecordUI, static_cast<int>(UIType::PlayerRecordUI));
}

void GameRecordUI::OnSelected_GameSituation(bool isOn) {
    // The tab being left also reports its change; only the one switched on acts.
    if (!isOn) return;
    AppSound::PlayUISound(UIEffectSound::Ok);
    engine::Ref<GameHistoryUI> history = gameHistoryUI();
    if (history && history->isActive()) return;
    ShowOnly(UIType::GameHistoryUI);
    selectedTap = HistoryType::GameSituation;
}

void GameRecordUI::OnSelected_PitcherRecord(bool isOn) {
    if (!isOn) return;
    AppSound::PlayUISound(UIEffectSound::Ok);
    engine::Ref<PlayerRecordUI> players = playerRecordUI();
    // A visible panel is not enough to stop here, since it may be showing batters. Coming from the
    // batter tab, isActive is true but selectedTap is BatterRecord, so the code goes on and
    // refreshes the panel for pitchers.
    if (players && players->isActive() && selectedTap == HistoryType::PitcherRecord) return;
    ShowOnly(UIType::PlayerRecordUI);
    selectedTap = HistoryType::PitcherRecord;
    if (players) players->Refresh(RecordType::Pitcher);
}

void GameRecordUI::OnSelected_BatterRecord(bool isOn) {
    if (!isOn) return;
    AppSound::PlayUISound(UIEffectSound::Ok);
    engine::Ref<PlayerRecordUI> players = playerRecordUI();
    // The same test for batters: a repeated tap on the current tab plays the sound but does not
    // rebuild the list.
    if (players && players->isActive() && selectedTap == HistoryType::BatterRecord) return;
    ShowOnly(UIType::PlayerRecordUI);
    selectedTap = HistoryType::BatterRecord;
    if (players) players->Refresh(RecordType::Batter);
}

} // namespace Vark::Orv3::GamePlay
