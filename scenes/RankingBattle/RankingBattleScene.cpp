/*
 * Carries the ranking battle from its lobby into a match and back out through the pages that
 * follow. Start registers the scene and calls Initialize, which sets the static running reference
 * that page buttons use to find the scene; Destroy releases what Initialize set up.
 * OnLoadGamePlayScene loads the match scene beside this one, then OnLoadComplete or
 * OnClick_GameStart unloads this one and reports the status to the match. OnResult, OnReward,
 * OnRecord and OnLobby lead through the pages after it. Match data is read from the shared
 * managers when a step needs it and may be absent.
 */
#include "scenes/RankingBattle/RankingBattleScene.h"

#include "app/AppData.h"
#include "app/AppScene.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "gameplay/GameLoadScene.h"
#include "gameplay/pages/GameRecordUI.h"
#include "gameplay/pages/MatchInfoUI.h"
#include "gameplay/pages/MatchReadyUI.h"
#include "match/game/Instance.h"
#include "match/game/MatchStatus.h"
#include "match/game/MatchPlayerStatus.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/MatchProtocol.h"
#include "net/PacketChecker.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/RankingBattle/RankingBattleTemplates.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "scenes/protocol/RankingBattleSceneProtocol.h"
#include "tables/E_GAME_MODE.h"
#include "ui/MainUI.h"
#include "ui/RefreshUI.h"

namespace {

engine::Ref<RankingBattleScene> running;

// The protocol is looked up at the moment of the call, so the unload callbacks below still reach
// the current match after the scene object is gone. With no protocol the status is dropped and
// logged.
void ReportStatus(Match::MatchStatus status) {
    if (Match::MatchProtocol* protocol = Match::Instance::matchProtocol) protocol->OnSend_N_MATCH_STATUS(status);
    else engine::Log::Error("[RankingBattle] no match to report its status to");
}

// Silent without a protocol: its callers call ReportStatus just before, which has then already
// logged the missing match.
void ReportPlayerStatus(Match::MatchPlayerStatus status) {
    if (Match::MatchProtocol* protocol = Match::Instance::matchProtocol) protocol->OnSend_N_PLAYER_STATUS(status);
}

// The flag's timer ran out: the flag is cleared and the event information asked for again.
void Watch(const ExpireTimer& timer, bool& active) {
    if (!active || !timer.isExpire()) return;
    // Cleared before the request, so the next fixed step returns at the test above. Left set, an
    // expired timer would send a request on every step.
    active = false;
    Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO();
}

} // namespace

void RankingBattleScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    // Started without the login scene.
    if (!AppData::isValid) {
        AppData::Initialize();
        MainUI::SettingUI();
    }
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    // Runs before the refresh callback is registered, because RefreshMainUI needs the pages that
    // sceneUI->Init looks up.
    Initialize();
    const engine::Ref<RankingBattleScene> self(this);
    RefreshUI::Add(
        [self] {
            if (self) self->RefreshMainUI();
        },
        RefreshKey::RankingBattleInfo, 0, engine::Ref<engine::Component>(this));
}

void RankingBattleScene::Initialize() {
    // From here Running() returns this scene. A later instance takes the place over, which Destroy
    // allows for.
    running = engine::Ref<RankingBattleScene>(this);
    PacketChecker::UnlockAll();
    sceneProtocol = std::make_shared<RankingBattleSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
    // Remembers that there was a page container, so that Destroy still cleans the UI if sceneUI
    // already tests empty by then.
    hasSceneUI = static_cast<bool>(sceneUI);
    if (sceneUI) {
        sceneUI->Init();
        const engine::Ref<RankingBattleScene> self(this);
        // Last link of the refresh chain: the lobby's button calls the container's OnClickRefesh,
        // which calls this.
        sceneUI->onClick_Refresh = [self] {
            if (self) self->OnClickRefresh();
        };
    }
}

void RankingBattleScene::Destroy() {
    // Removed first, so that no refresh reaches the pages while they are being cleared.
    RefreshUI::Remove(RefreshKey::RankingBattleInfo);
    if (sceneProtocol) {
        sceneProtocol->Destroy();
        sceneProtocol.reset();
    }
    if (sceneUI) sceneUI->Clear();
    if (sceneUI || hasSceneUI) MainUI::CleanUIs();
    sceneUI = {};
    hasSceneUI = false;
    // Drops the registration only if it is this scene's own. If another instance has run
    // Initialize meanwhile, running points to that one and must stay, or its page buttons would
    // find no scene.
    if (running.Get() == this || !running) running = {};
    engine::Resources::UnloadUnused();
}

void RankingBattleScene::FixedUpdate() {
    if (isEnable) WatchTimers();
}

void RankingBattleScene::WatchTimers() {
    RankingBattleManager& event = RankingBattleManager::Inst();
    // Until the manager is initialized its timers are not read. Past this test each timer has its
    // own Watch call, so two that run out in the same step send two requests.
    if (!event.IsInitialized()) return;
    Watch(event.matchTimer, event.isActiveMatchTimer);
    Watch(event.gracePeriodTimer, event.isActiveGracePeriodTimer);
    Watch(event.timer, event.isActiveRemainTimer);
}

// Returns true when the key was used up here. The waiting test comes first because CurrentPage
// skips the waiting slot: with the waiting page over the lobby it reports MainUI, and the key
// would leave the scene instead of cancelling.
bool RankingBattleScene::OnBack() {
    if (sceneUI) {
        // A pairing request runs: the back key asks to cancel it, as the page's button does.
        if (sceneUI->isWaiting()) {
            SendCancel();
            return true;
        }
        // The record page goes back to the result page, as its top bar's back does.
        if (sceneUI->CurrentPage() == RankingBattleSceneUI::UIType::GameRecordUI && sceneUI->gameHistrotyUI) {
            sceneUI->gameHistrotyUI->OnBack();
            return true;
        }
    }
    engine::Ref<AppScene> app = AppScene::Instance();
    if (app && app->stackCount() > 1) return false;
    if (sceneUI) sceneUI->OnBack();
    else if (app) app->Load(SceneType::MainMenuScene, false);
    return true;
}

bool RankingBattleScene::OnMove(int subScene, int) {
    AppScene::Change(subScene);
    return true;
}

void RankingBattleScene::InActive_WaitingUI() {
    if (sceneUI) sceneUI->InActive_WaitingUI();
}

void RankingBattleScene::OnLoadGamePlayScene() {
    MainTopUI::Hide();
    engine::Ref<Vark::Orv3::GamePlay::MatchInfoUI> info = sceneUI ? sceneUI->matchInfoUI : nullptr;
    // Both loading callbacks are stored before Load is called, so they are in place when progress
    // starts to come in. This one holds the page itself and ignores progress when there is no
    // page.
    GameLoadScene::updateProgress = [info](float value) {
        if (info) info->ApplyLoadingBar(value);
    };
    const engine::Ref<RankingBattleScene> self(this);
    GameLoadScene::onLoadComplete = [self] {
        if (self) self->OnLoadComplete();
    };
    if (sceneUI) {
        sceneUI->InActive_WaitingUI();
        sceneUI->Active_MatchInfoUI();
    }
    AppScene::Instance()->Load(
        SceneType::GamePlayScene, false,
        [self](const engine::Scene&) {
            // Only the match scene listens from now on.
            if (!self) return;
            if (engine::Ref<engine::AudioListener> listener = self->GetComponent<engine::AudioListener>())
                listener->SetEnabled(false);
        },
        engine::LoadSceneMode::Additive);
}

void RankingBattleScene::OnLoadComplete() {
    std::shared_ptr<Match::DataManager> data = RankingBattleMatchManager::Inst().matchDataMgr;
    if (!data || !data->gameLoader) return;
    if (!data->gameLoader->isContinue) {
        ReportStatus(Match::MatchStatus::Init);
        if (sceneUI) sceneUI->Active_MatchReadyUI();
        return;
    }
    // A continued match goes on at once: no ready page and no buffs.
    AppScene::Instance()->Unload(SceneType::RankingBattleScene, [] {
        // Captures nothing of the scene, which is being unloaded when this runs.
        ReportStatus(Match::MatchStatus::IntroComplete);
        ReportPlayerStatus(Match::MatchPlayerStatus::Loading);
    });
}

// The buff purchase goes out first, while the ready page that holds the selection still exists.
// Play type 1 buys for the AI mode and then reports Start and Loading; play type 2 buys for the
// network mode and reports Ready alone.
void RankingBattleScene::OnClick_GameStart() {
    const uint8_t playType = RankingBattleManager::Inst().btPlayType;
    std::optional<std::vector<int>> buffs;
    if (sceneUI && sceneUI->matchReadyUI) buffs = sceneUI->matchReadyUI->GetList_SelectedBuffTid();
    if (buffs && !buffs->empty()) {
        const std::vector<int32_t> ids(buffs->begin(), buffs->end());
        Net::GProtocol::OnSend_R_BUY_VERSUS_BUFF(RankingBattleMatchManager::Inst().matchID(),
                                                 playType == 1 ? Match::E_GAME_MODE::E_EVENT_RANKING_AI
                                                               : Match::E_GAME_MODE::E_EVENT_RANKING_NETWORK,
                                                 ids);
    }
    // The play type is copied into the callback, so the reported status fits the mode of the
    // purchase even if the manager's value changes before the unload is done.
    AppScene::Instance()->Unload(SceneType::RankingBattleScene, [playType] {
        ReportStatus(playType == 1 ? Match::MatchStatus::Start : Match::MatchStatus::Ready);
        if (playType != 2) ReportPlayerStatus(Match::MatchPlayerStatus::Loading);
        MainTopUI::Hide();
    });
}

void RankingBattleScene::OnResult() {
    isEnable = false;
    // The local shared pointer keeps the match data alive while the page applies the raw result
    // pointer. Without data the page is given null.
    std::shared_ptr<Match::DataManager> data = RankingBattleMatchManager::Inst().matchDataMgr;
    if (sceneUI) sceneUI->Active_GameResultUI(data ? data->gameResult.get() : nullptr);
}

void RankingBattleScene::OnReward() {
    isEnable = false;
    std::shared_ptr<Match::DataManager> data = RankingBattleMatchManager::Inst().matchDataMgr;
    if (sceneUI) sceneUI->Active_GameRewardUI(&UserInfo::Inst(), data.get());
}

void RankingBattleScene::OnRecord() {
    isEnable = false;
    std::shared_ptr<Match::DataManager> data = RankingBattleMatchManager::Inst().matchDataMgr;
    if (sceneUI) sceneUI->Active_GameHistoryUI(data.get());
}

// Sends the request without switching the page: the lobby comes up when RankingBattleInfo is
// refreshed and RefreshMainUI runs.
void RankingBattleScene::OnLobby() {
    isEnable = true;
    Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO();
}

void RankingBattleScene::OnClickCancel() { SendCancel(); }

void RankingBattleScene::OnClickRefresh() { Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO(); }

void RankingBattleScene::RefreshMainUI() {
    if (sceneUI) sceneUI->Active_MainUI();
}

// Sending the request does not close the waiting page; InActive_WaitingUI does that separately.
void RankingBattleScene::SendCancel() {
    const uint8_t playType = RankingBattleManager::Inst().btPlayType;
    if (playType == 2) Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL();
    else if (playType == 1) Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL();
}

engine::Ref<RankingBattleScene> RankingBattleScene::Running() { return running; }

engine::Ref<RankingBattleScene> RankingBattleScene::BuildScene() {
    engine::Ref<engine::Object> root = engine::Object::Create("RankingBattleScene");
    root->AddComponent<engine::AudioListener>();
    engine::Ref<RankingBattleScene> scene = root->AddComponent<RankingBattleScene>();
    // Has to be set by the time Start calls Initialize, which otherwise skips the page setup and
    // leaves the scene without pages.
    scene->sceneUI = RankingBattleTemplates::BuildSceneUI();
    return scene;
}
