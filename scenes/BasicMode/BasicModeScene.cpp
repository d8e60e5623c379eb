/*
 * Carries the scene from match entry through loading to the start of play, and later through the
 * result pages, by passing each step to the page container, the scene registry or the server.
 * OnLoadGamePlayScene hands its callbacks to GameLoadScene, and one of them leads to
 * OnLoadComplete, which splits new matches from continued ones. Both ways into play report to the
 * server only from the unload callback. Pages are reached through sceneUI, which is tested before
 * use.
 */
#include "scenes/BasicMode/BasicModeScene.h"

#include "app/AppScene.h"
#include "app/GameData.h"
#include "engine/audio/AudioListener.h"
#include "gameplay/GameLoadScene.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/MatchProtocol.h"
#include "scenes/BasicMode/BasicModeSceneUI.h"
#include "scenes/BasicMode/BasicModeTemplates.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/MainTopUI.h"
#include "scenes/protocol/BasicModeSceneProtocol.h"

namespace {

using Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;

// The match status, then the player status when asked, to the match server through the running
// match; nothing without a match.
void Report(Match::MatchStatus status, bool loading) {
    Match::MatchProtocol* protocol = Match::Instance::matchProtocol;
    if (!protocol) {
        engine::Log::Error(engine::Format("[BasicModeScene] no running match to report {0}", status));
        return;
    }
    protocol->OnSend_N_MATCH_STATUS(status);
    if (loading) protocol->OnSend_N_PLAYER_STATUS(Match::MatchPlayerStatus::Loading);
}

} // namespace

void BasicModeScene::Start() {
    if (engine::Ref<AppScene> scenes = AppScene::Instance()) scenes->Push(engine::Ref<IScene>(this));
    // Of the methods here only OnClick_MoveGameReward reads this copy; the load, result and record
    // steps ask the match manager afresh.
    dataManager = GameData::matchDataMgr;
    sceneProtocol = std::make_shared<BasicModeSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    if (sceneUI) sceneUI->Init();
}

void BasicModeScene::OnLoadGamePlayScene() {
    MainTopUI::Hide();
    const engine::Ref<BasicModeScene> self(this);
    engine::Ref<Vark::Orv3::GamePlay::MatchInfoUI> info = sceneUI ? sceneUI->matchInfoUI() : nullptr;
    // Both callbacks are in place before Load is called, so no progress or completion of this load
    // can find them unset. The page is looked up once and captured; without it progress is dropped
    // and the load still runs.
    GameLoadScene::updateProgress = [info](float value) {
        if (info) info->ApplyLoadingBar(value);
    };
    GameLoadScene::onLoadComplete = [self] {
        if (self) self.Get()->OnLoadComplete();
    };
    if (sceneUI) sceneUI->Active_MatchInfoUI();
    AppScene::Instance()->Load(
        SceneType::GamePlayScene, false,
        [self](const engine::Scene&) {
            // Tested when the load ends rather than when it starts, as the scene may be gone by
            // then.
            if (!self) return;
            if (engine::Ref<engine::AudioListener> ears = self->GetComponent<engine::AudioListener>())
                ears->SetEnabled(false);
        },
        engine::LoadSceneMode::Additive);
}

void BasicModeScene::OnLoadComplete() {
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    if (!data || !data->gameLoader) return;
    if (!data->gameLoader->isContinue) {
        // A new match reports Init without a player status; Loading follows only when the start
        // button is pressed.
        Report(Match::MatchStatus::Init, false);
        if (sceneUI) sceneUI->Active_MatchReadyUI();
        return;
    }
    // The match goes on where it was left, without the ready page.
    AppScene::Instance()->Unload(SceneType::BasicModeScene, [] { Report(Match::MatchStatus::IntroComplete, true); });
}

void BasicModeScene::OnClick_GameStart() {
    // Unloading takes time and the button can be pressed again meanwhile; without this flag a
    // second press would send the buff purchase and the unload twice. Nothing here sets it back.
    if (isStarting) return;
    isStarting = true;
    engine::Ref<Vark::Orv3::GamePlay::MatchReadyUI> ready = sceneUI ? sceneUI->matchReadyUI() : nullptr;
    if (ready)
        if (const std::optional<std::vector<int>> buffs = ready->GetList_SelectedBuffTid(); buffs && !buffs->empty())
            Net::GProtocol::OnSend_R_BUY_VERSUS_BUFF(BasicModeMatchManager::Inst().matchID(),
                                                     Match::E_GAME_MODE::E_BASIC_VERSUS,
                                                     std::vector<int32_t>(buffs->begin(), buffs->end()));
    // The callback captures nothing, so it does not depend on the scene being unloaded.
    AppScene::Instance()->Unload(SceneType::BasicModeScene, [] {
        Report(Match::MatchStatus::Start, true);
        MainTopUI::Hide();
    });
}

void BasicModeScene::OnGameResult() {
    if (!sceneUI) return;
    const std::shared_ptr<Match::DataManager> data = BasicModeMatchManager::Inst().matchDataMgr;
    sceneUI->Active_GameResultUI(data ? data->gameResult.get() : nullptr);
}

void BasicModeScene::OnClick_MoveGameReward() {
    if (sceneUI) sceneUI->Active_GameRewardUI(&UserInfo::Inst(), dataManager);
}

void BasicModeScene::OnClick_Record() {
    if (sceneUI) sceneUI->Active_GameHistoryUI(BasicModeMatchManager::Inst().matchDataMgr);
}

void BasicModeScene::OnClick_NewMatch() { Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(Match::E_GAME_MODE::E_BASIC_VERSUS); }

void BasicModeScene::OnClick_Exit() { AppScene::Instance()->Load(SceneType::MainMenuScene, false); }

Match::RescLoader* BasicModeScene::loader() { return Match::Instance::rescLoader.get(); }

void BasicModeScene::BuildScene() { BasicModeTemplates::BuildScene(); }
