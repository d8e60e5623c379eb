/*
 * Runs the match scene from loading to leaving. Start puts the scene on the application's stack
 * and Initialize creates the load step; while that step exists, Update drives it and the match
 * gets no frame calls, and once it is done they pass to Match::Instance. The match reports back
 * through three named delegates, for a substitution, the end and a quit, which choose the next
 * scene or open a question. Most of the engine's calls run inside a guard that turns an escaping
 * exception into a crash report.
 */
#include "gameplay/scene/GamePlayScene.h"
#include "presentation/GameCamera.h"

#include "app/AppConfig.h"
#include "app/AppCrash.h"
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/AppSound.h"
#include "app/AppString.h"
#include "app/GameGlobal.h"
#include "app/GameScenes.h"
#include "engine/core/Failure.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "gameplay/GameLoadScene.h"
#include "gameplay/scene/GamePlaySceneUI.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/GamePlaySceneProtocol.h"
#include "net/NetworkManager.h"
#include "scenes/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/AlarmBoxUI.h"

#include <vector>

namespace {

constexpr int kExitTextID = 910161;
constexpr int kExitTitleID = 910162;

// Runs fn; whatever escapes it goes to the crash report (logged with its trace first when asked).
template <class Fn>
void Guard(bool logTrace, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        if (logTrace) {
            const engine::Failure failure = engine::FailureOf(e);
            engine::Log::Error(engine::Format("{0}\n{1}", failure.message, failure.stackTrace));
        }
        AppCrash::CrashProcess(e);
    } catch (...) {
        // The crash report takes a std::exception, so anything else thrown is replaced by one with
        // a fixed text.
        const std::runtime_error unknown("unknown exception");
        if (logTrace) engine::Log::Error(unknown.what());
        AppCrash::CrashProcess(unknown);
    }
}

// The scene reached when a match of that mode ends, and whether the match server hears that the
// match was left; none for a mode without a route.
struct EndRoute {
    // Stays false for a mode without a route, and OnGameEnd then loads no scene.
    bool change = false;
    SceneType scene = SceneType::MainMenuScene;
    bool sendExit = false;
};

// Example: BasicMatch with Basic_AI goes to BasicModeScene and tells the server, while BasicMatch
// with another sub-mode goes to the main menu without a message.
EndRoute RouteOf(Match::GameMode mode, Match::GameSubMode subMode) {
    using Mode = Match::GameMode;
    using Sub = Match::GameSubMode;
    switch (mode) {
    case Mode::RankingBattleMatch:
        if (subMode == Sub::RankingBattle_Network || subMode == Sub::RankingBattle_Simul)
            return {true, SceneType::RankingBattleScene, true};
        return {true, SceneType::MainMenuScene, false};
    case Mode::BasicMatch:
        if (subMode == Sub::Basic_AI) return {true, SceneType::BasicModeScene, true};
        return {true, SceneType::MainMenuScene, false};
    default:
        return {};
    }
}

} // namespace

GamePlayScene::GamePlayScene() = default;
GamePlayScene::~GamePlayScene() = default;
// Only the scene UI reference is copied. The load step and the protocol have a single owner, and
// the delegates are bound to one scene, so a copy makes its own in Initialize.
GamePlayScene::GamePlayScene(const GamePlayScene& other) : engine::Cloneable<GamePlayScene>(other), mSceneUI(other.mSceneUI) {}

Match::DataManager* GamePlayScene::dataMgr() { return Match::Instance::dataMgr; }

Match::GameManager* GamePlayScene::gameMgr() { return Match::Instance::gameMgr; }

void GamePlayScene::Start() {
    Guard(false, [this] {
        // Pushed before Initialize, so the scene is already on the stack while the rest is set up.
        AppScene::Instance()->Push(engine::Ref<IScene>(this));
        engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
        Initialize();
    });
}

// The result is true even when the guard has caught an exception; a failure shows in the crash
// report, not in the return value.
bool GamePlayScene::Initialize() {
    Guard(false, [this] {
        // Started on its own: the application frame the match needs.
        if (!AppData::isValid) {
            AppConfig::Setting();
            AppString::Initialize();
            AppData::Initialize();
            MainUI::SettingUI();
            NetworkManager::Initialize(nullptr);
        }
        // From here until it is reset, this object is also the sign that loading is still going
        // on: Update, LateUpdate and FixedUpdate all test it.
        mLoadScene = std::make_unique<GameLoadScene>(engine::Ref<engine::Component>(this));
        mLoadScene->Enter();
        MessageBoxUI::Close(false);
        MainTopUI::Hide();
        GameGlobal::Inst().swingHitTiming = 0.055f;
        GameGlobal::Inst().buntHitTiming = 0.17f;
        mSceneProtocol = std::make_unique<GamePlaySceneProtocol>();
        mSceneProtocol->Initialize(engine::Ref<IScene>(this));
        if (mSceneUI) mSceneUI->Init();
        if (AlarmBoxUI::instance && AlarmBoxUI::instance->isInviting) AlarmBoxUI::Close(false);
        ApplyContentsEvent();
        // Destroy sets the clear mode back to SolidColor, so the two calls have to stay a pair.
        MainUI::ApplyCameraClear(engine::CameraClearFlags::Depth);
    });
    return true;
}

void GamePlayScene::Update() {
    Guard(true, [this] {
        if (mLoadScene) {
            mLoadScene->Execute();
            // Tested before isDone. LeaveFailedLoad resets the load step, so without the return
            // the code would go on to update a match that was just destroyed.
            if (mLoadScene->isFailed) {
                LeaveFailedLoad();
                return;
            }
            // When the load finishes, the step is dropped and the match gets its first update in
            // this same frame; otherwise the next line ends the call.
            if (mLoadScene->isDone) mLoadScene.reset();
            if (mLoadScene) return;
        }
        const float scale = engine::Time::TimeScale();
        // Only a running scale is remembered. If the game goes from 3 to 0 for a pause, the stored
        // value stays 3.
        if (scale > 0) GameGlobal::timeScale = scale;
        Match::Instance::Update();
    });
}

void GamePlayScene::LeaveFailedLoad() {
    // The load step has logged what it could not build.
    engine::Log::Error("[INGAME] the match could not be loaded: back to the main menu");
    // Dropped by hand here because the scene is leaving through an error, not through the normal
    // end of loading.
    mLoadScene.reset();
    Match::Instance::Destroy();
    AppScene::Instance()->Load(SceneType::MainMenuScene, false);
}

void GamePlayScene::LateUpdate() {
    if (mLoadScene) return;
    Guard(false, [] { Match::Instance::LateUpdate(); });
}

void GamePlayScene::FixedUpdate() {
    // Physics steps can come between two Updates, so they need their own test that loading is
    // over.
    if (mLoadScene) return;
    Guard(false, [] { Match::Instance::FixedUpdate(); });
}

void GamePlayScene::OnApplicationPause(bool paused) {
    engine::Log::Info(engine::Format("GamePlayScene::OnApplicationPause arg : {0}", paused));
}

void GamePlayScene::OnLoadFinish() {
    // Does nothing on a second call, or when Update has already dropped the load step.
    if (!mLoadScene) return;
    mLoadScene->Exit();
    mLoadScene.reset();
}

void GamePlayScene::Destroy() {
    if (mLoadScene) {
        // Loading was cut short, so the step is broken off here instead of getting the Exit of a
        // finished load.
        mLoadScene->Break();
        mLoadScene.reset();
    }
    if (mSceneUI) MainUI::CleanUIs();
    // The match is destroyed while the scene UI still has its panels; these are cleared only
    // afterwards.
    Match::Instance::Destroy();
    if (mSceneUI) mSceneUI->Clear();
    MainUI::ApplyCameraClear(engine::CameraClearFlags::SolidColor);
    engine::Resources::UnloadUnused();
}

bool GamePlayScene::OnBack() {
    Match::Instance::OnBack();
    // Reports the back key as handled whatever the match did with it.
    return true;
}

void GamePlayScene::ApplyContentsEvent() {
    // Weak: a callback that outlives the scene does nothing.
    const engine::Ref<GamePlayScene> self(this);
    // Wraps a member function in a delegate that first tests the scene reference, so the three
    // handlers share one lifetime check.
    auto bind = [self](void (GamePlayScene::*handler)(const Match::GameInterface::Args&)) {
        return Match::GameInterface::MakeDelegate([self, handler](const Match::GameInterface::Args& args) {
            if (self) (self.Get()->*handler)(args);
        });
    };
    // Each delegate is made once and kept in a member, so another call attaches the same objects
    // instead of new ones.
    if (!onPlayerChange) onPlayerChange = bind(&GamePlayScene::OnPlayerChange);
    if (!onGameEnd) onGameEnd = bind(&GamePlayScene::OnGameEnd);
    if (!onGameExit) onGameExit = bind(&GamePlayScene::OnGameExit);
    Match::Instance::AttachDelegate("OnPlayerChange", onPlayerChange);
    Match::Instance::AttachDelegate("OnGameEnd", onGameEnd);
    Match::Instance::AttachDelegate("OnGameExit", onGameExit);
}

void GamePlayScene::OnGameEnd(const Match::GameInterface::Args& args) {
    // The pointer form of any_cast gives null for a wrong type instead of throwing, so too few
    // arguments and wrong types both end in the error below.
    const Match::GameMode* mode = args.size() >= 3 ? std::any_cast<Match::GameMode>(&args[0]) : nullptr;
    const Match::GameSubMode* subMode = args.size() >= 3 ? std::any_cast<Match::GameSubMode>(&args[1]) : nullptr;
    const Match::PlayModuleType* module = args.size() >= 3 ? std::any_cast<Match::PlayModuleType>(&args[2]) : nullptr;
    if (!mode || !subMode || !module) {
        engine::Log::Error("[ GAME END ] NOT Parameter !!");
        return;
    }
    engine::Log::Info(engine::Format("[ GAME END ] GameMode({0}), PlayModule({1})", *mode, *module));
    AppSound::PlayRandomBGM();
    const EndRoute route = RouteOf(*mode, *subMode);
    if (route.change) {
        // Left empty when the server need not hear of the exit; otherwise the message is sent only
        // after the next scene has loaded.
        AppScene::LoadComplete onLoaded;
        if (route.sendExit)
            onLoaded = [](const engine::Scene&) { Net::GProtocol::OnSend_N_MATCH_STATUS(Match::MatchStatus::Exit); };
        AppScene::Instance()->Load(route.scene, false, onLoaded);
    }
    using Module = Match::PlayModuleType;
    // This only logs: the scene change above depends on the mode, not on the module.
    if (*module != Module::SinglePlay && *module != Module::SingleView && *module != Module::Basic_AI)
        engine::Log::Error(engine::Format("[ GAME END ] NOT Change scene !! : {0}, {1}", *mode, *module));
}

void GamePlayScene::OnGameExit(const Match::GameInterface::Args&) {
    const engine::Ref<GamePlayScene> self(this);
    MessageBoxUI::Open(
        MsgType::OkCancel,
        [self](MsgID answer) {
            // The answer may come after the scene is gone, and the reference is then empty. Any
            // answer but Ok counts as a refusal.
            if (self) self.Get()->OnExitAnswer(answer == MsgID::Ok);
        },
        Manage::Utility::GetString(kExitTextID), Manage::Utility::GetString(kExitTitleID));
}

void GamePlayScene::OnExitAnswer(bool ok) {
    if (!ok) return;
    // The quit is sent first, while the server connection closed at the end of this method is
    // still open.
    if (mSceneProtocol) mSceneProtocol->OnSend_N_ACCOUNT_INGAME_QUIT();
    const Match::GameMode mode = Match::Instance::MatchInfo::gameMode();
    engine::Log::Info(
        engine::Format("[ GAME EXIT ] GameMode({0}), PlayModule({1})", mode, Match::Instance::playModuleType()));
    AppSound::PlayRandomBGM();
    using Mode = Match::GameMode;
    // Unlike the normal end of a match, a quit doesn't use the route table: these three modes all
    // go to the main menu.
    if (mode == Mode::NetworkMatch || mode == Mode::BasicMatch || mode == Mode::RankingBattleMatch)
        AppScene::Instance()->Load(SceneType::MainMenuScene, false);
    NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
}

void GamePlayScene::OnPlayerChange(const Match::GameInterface::Args& args) {
    // The argument holds a pointer to the list, so there are two things to test: whether the type
    // matched and whether the pointer itself is null.
    const auto* list = args.empty() ? nullptr : std::any_cast<const std::vector<Match::ChangeData>*>(&args[0]);
    if (!list || !*list) {
        engine::Log::Error("[ PlAYER CHANGE ] no substitution list given");
        return;
    }
    engine::Log::Info(engine::Format("[ PlAYER CHANGE ] List<Match.ChangeData>.Count({0})", (*list)->size()));
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnChangePlayerComplete(**list);
}

// Builds the scene in code: the scene's objects and the camera first, then the scene component and
// a canvas with its UI.
void GamePlayScene::BuildScene() {
    BuildGamePlaySceneObjects();
    Match::GameCamera::CreateCameraObject();
    engine::Ref<engine::Object> sceneObject = engine::Object::Create("GamePlayScene");
    engine::Ref<GamePlayScene> scene = sceneObject->AddComponent<GamePlayScene>();
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("GamePlaySceneUI");
    canvas->AddComponent<engine::Canvas>();
    // The UI is handed over here; Initialize and Destroy test this reference and skip the UI work
    // when it is empty.
    scene->mSceneUI = canvas->AddComponent<GamePlaySceneUI>();
}
