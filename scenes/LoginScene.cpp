/*
 * Runs the login scene from start-up to the change into team creation or the main menu. Start sets
 * up the SDK, network, buttons, protocol and the sequence machine, which begins with the patch
 * analysis. TryLoginServerConnect reaches the login server and sends the join,
 * TryGameServerConnect moves on to the game server it is given, and a successful connect puts the
 * machine into its login step. While an answer is due, waiting_ and waitingSince_ let Update
 * detect a stall, and LinkFailed ends the attempt with a restart prompt. leaving_ is set by a
 * failure or by the game start and blocks both from then on.
 */
#include "scenes/LoginScene.h"

#include "app/AppConfig.h"
#include "app/AppCrash.h"
#include "app/AppMaster.h"
#include "app/AppScene.h"
#include "app/ClientDBManager.h"
#include "app/Config.h"
#include "app/GameSetting.h"
#include "app/ServerConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/NetworkActionDelegate.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketChecker.h"
#include "net/VPSDK.h"
#include "scenes/LoginSceneUI.h"
#include "scenes/LoginSeq_AnalisysPatch.h"
#include "scenes/LoginSeq_Caching.h"
#include "scenes/LoginSeq_ConnectServer.h"
#include "scenes/LoginSeq_Error.h"
#include "scenes/LoginSeq_EssentialPatch.h"
#include "scenes/LoginSeq_Login.h"
#include "scenes/LoginSeq_OptionalPatch.h"
#include "scenes/LoginSeq_Patch.h"
#include "scenes/LoginSeq_PatchComplete.h"
#include "scenes/LoginSeq_SDK.h"
#include "scenes/MainTopUI.h"
#include "scenes/protocol/LoginSceneProtocol.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/ToastPopupUI.h"

#include <bit>

using Vark::Platform::VPSDK;

namespace {

// An address literal or a host name (letters, digits, '-', '.', ':'), at most 253 characters:
// anything else from a server is not looked up.
bool IsHostText(const std::string& host) {
    // Checks the length before looking at the characters, so an oversized text is refused without
    // a scan.
    if (host.empty() || host.size() > 253) return false;
    for (const char c : host) {
        // Written as plain ranges because isalnum depends on the locale and must not be given
        // negative char values. The colon admits IPv6 literals; a space, slash or underscore
        // refuses the whole name.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                        c == '.' || c == ':';
        if (!ok) return false;
    }
    return true;
}

} // namespace

void LoginScene::Awake() { engine::Log::SetEnabled(false); }

void LoginScene::Start() {
    AppScene::Instance()->Push(engine::Ref<IScene>(this));
    AppMaster::Initialize();
    // Patching and connecting can run for long without a touch, during which the screen would
    // otherwise go dark.
    engine::Screen::SetSleepTimeout(engine::Screen::NeverSleep);
    Initialize();
}

bool LoginScene::Initialize() {
    VPSDK::PushLog("[LoginScene] Initialize");
    // The order matters: InitSequence already selects the first state, so the network, the buttons
    // and the protocol are set up before it.
    isLoginComplete = false;
    VPSDK::InitSDK();
    InitNetwork();
    InitSceneUI();
    loadCount = 0;
    InitSceneProtocol();
    InitSequence();
    InitTouchSens();
    ClientDBManager::Inst().Load(-1);
    engine::StartRoutine(engine::Ref<engine::Component>(this), InitAgreement());
    return true;
}

void LoginScene::InitNetwork() {
    // The login server's list too: a join left unanswered by an earlier start holds its lock.
    PacketChecker::UnlockAll();
    Net::Packet::UnlockAllLX();
    NetworkManager::Initialize(std::make_shared<NetworkActionDelegate>());
}

void LoginScene::InitSceneUI() {
    MainTopUI::Hide();
    if (!sceneUI) return;
    const engine::Ref<LoginScene> self(this);
    // Makes a button callback from a member function. The callback holds a reference to the scene
    // and tests it on each press, so a press after the scene has gone is ignored.
    auto bind = [self](void (LoginScene::*action)()) {
        return [self, action] {
            if (self) (self.Get()->*action)();
        };
    };
    sceneUI->onFacebook = bind(&LoginScene::OnLoginWithFacebook);
    sceneUI->onNaver = bind(&LoginScene::OnLoginWithNaver);
    sceneUI->onGoogle = bind(&LoginScene::OnLoginWithGoogle);
    sceneUI->onGuestLogin = bind(&LoginScene::OnGuestLogin);
    sceneUI->onGotoMainMenu = bind(&LoginScene::GameStart);
    sceneUI->SetConnectServer();
    sceneUI->Init();
}

void LoginScene::InitSceneProtocol() {
    sceneProtocol = std::make_shared<LoginSceneProtocol>();
    sceneProtocol->Initialize(engine::Ref<IScene>(this));
}

void LoginScene::InitSequence() {
    // The states are built once. Another Initialize keeps them and only moves the machine back to
    // its first step.
    if (!sequenceMgr) {
        sequenceMgr = std::make_shared<TStateManager<LoginSequence>>();
        // The states get a raw pointer because the machine owns them; a shared pointer back to it
        // would form a cycle that is never freed.
        TStateManager<LoginSequence>* machine = sequenceMgr.get();
        const engine::Ref<LoginScene> scene(this);
        machine->Add(LoginSequence::SEQ_SDK, std::make_shared<LoginSeq_SDK>(machine, scene));
        machine->Add(LoginSequence::SEQ_ANALISYS_PATCH, std::make_shared<LoginSeq_AnalisysPatch>(machine, scene));
        machine->Add(LoginSequence::SEQ_ESSENTIAL_PATCH, std::make_shared<LoginSeq_EssentialPatch>(machine, scene));
        machine->Add(LoginSequence::SEQ_PATCH, std::make_shared<LoginSeq_Patch>(machine, scene));
        machine->Add(LoginSequence::SEQ_OPTIONAL_PATCH, std::make_shared<LoginSeq_OptionalPatch>(machine, scene));
        machine->Add(LoginSequence::SEQ_CACHING, std::make_shared<LoginSeq_Caching>(machine, scene));
        machine->Add(LoginSequence::SEQ_PATCH_COMPLETE, std::make_shared<LoginSeq_PatchComplete>(machine, scene));
        machine->Add(LoginSequence::SEQ_CONNECT_SERVER, std::make_shared<LoginSeq_ConnectServer>(machine, scene));
        machine->Add(LoginSequence::SEQ_LOGIN, std::make_shared<LoginSeq_Login>(machine, scene));
        machine->Add(LoginSequence::ERROR, std::make_shared<LoginSeq_Error>(machine, scene));
    }
    // The start is the patch analysis, although the SDK state is the first one added.
    sequenceMgr->ChangeState(LoginSequence::SEQ_ANALISYS_PATCH, false);
}

void LoginScene::InitTouchSens() {
    int stored = 0;
    // The lookup stands first in the condition because it fills stored, which the range tests then
    // read. Both limits are valid values. A missing or out of range setting is replaced by the
    // default, so MainUI below finds a usable one.
    const bool kept = GameSetting::FindSettingInt(SettingType::TouchSens, stored) && stored >= kTouchSensMin &&
                      stored <= kTouchSensMax;
    if (!kept) GameSetting::UpdateSetting(SettingType::TouchSens, kTouchSens);
    MainUI::UpdateTouchSens();
}

engine::Routine LoginScene::InitAgreement() {
    // Suspends only this routine; the scene goes on starting up meanwhile.
    co_await engine::Seconds(kAgreementDelay);
    VPSDK::ShowAgreementView("");
}

void LoginScene::LogPowersOfTwo() {
    // The bit width less one is the base 2 logarithm rounded down: 8 has width 4 and gives 3, 5
    // has width 3 and gives 2. The cast is needed because std::bit_width takes unsigned types
    // only.
    for (int n = 1; n <= 32; ++n)
        engine::Log::Info(engine::Format("{0} = 2^{1}", n, std::bit_width(static_cast<unsigned>(n)) - 1));
}

void LoginScene::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::F1)) LogPowersOfTwo();
    // No answer is due, or the scene is already on its way out, so there is no stall to look for.
    if (!waiting_ || leaving_) return;
    // Fires once per wait, since LinkFailed clears waiting_. It takes the server by value, so that
    // reset does not touch its own argument.
    if (engine::TimeControl::GameTimeDouble() - waitingSince_ >= kStallSeconds)
        LinkFailed(*waiting_, engine::Format("no answer in {0} s", kStallSeconds));
}

void LoginScene::OnDestroy() {
    // The protocol is destroyed and dropped first; a connect result arriving later finds it empty
    // and sends nothing.
    if (sceneProtocol) sceneProtocol->Destroy();
    sceneProtocol.reset();
    if (sequenceMgr) sequenceMgr->Destroy();
}

bool LoginScene::OnBack() {
    // Before the login is complete the back key does nothing, but it is reported as handled in
    // both cases.
    if (isLoginComplete) AppMaster::ShowGameExit();
    return true;
}

void LoginScene::Awaiting(SERVER_TYPE server) {
    // Each call restarts the clock. Connecting and the answer after it are announced separately,
    // so each gets the full kStallSeconds.
    waiting_ = server;
    waitingSince_ = engine::TimeControl::GameTimeDouble();
}

void LoginScene::StopWaiting() { waiting_.reset(); }

void LoginScene::LinkFailed(SERVER_TYPE server, const std::string& why) {
    // Only the first failure counts. A connect error that follows a stall would otherwise open a
    // second message box.
    if (leaving_) return;
    leaving_ = true;
    waiting_.reset();
    const std::string kind(engine::EnumName(server));
    engine::Log::Warning(engine::Format("[LoginScene] {0}: {1}; restart at the login scene", kind, why));
    VPSDK::PushLog("[LoginScene] " + kind + " : " + why);
    // Cuts the link before the locks are released.
    NetworkManager::Inst().Disconnect(server);
    // The abandoned step's requests hold no lock and no waiting overlay.
    PacketChecker::UnlockAll();
    Net::Packet::UnlockAllLX();
    // The text from the string table is used as a format for the server's name. If it cannot be
    // formatted, it is shown as it stands, so the restart prompt still appears.
    const std::string format = Manage::Utility::GetString(kLostLinkText);
    MessageBoxUI::Open(MsgType::Ok, dgMsgInvoke([](MsgID result) { AppCrash::RestartGame(result); }),
                       engine::TryFormat(format, kind).value_or(format));
}

void LoginScene::TryLoginServerConnect() {
    // Loads the configuration only when none is there yet. Loading can fail, so the pointer is
    // tested again below, and a missing configuration ends up like an empty host or port 0.
    if (!Config::serverConfig) Config::LoadServerConfig();
    std::string host;
    uint16_t port = 0;
    if (Config::serverConfig) {
        host = Config::serverConfig->GetServerIP();
        port = Config::serverConfig->GetServerPort();
    }
    if (host.empty() || port == 0) {
        LinkFailed(SERVER_TYPE::LSERVER, "the server configuration names no login server");
        return;
    }
    // The address must be set before connecting. Awaiting also comes before Connect: if the result
    // arrived at once, a later call would overwrite the state the result handler had set.
    NetworkManager::Inst().UpdateAddress(SERVER_TYPE::LSERVER, host, port);
    Awaiting(SERVER_TYPE::LSERVER);
    Connect(SERVER_TYPE::LSERVER, &LoginScene::OnConnectResult_Lx);
}

void LoginScene::Connect(SERVER_TYPE server, void (LoginScene::*onResult)(const NetworkResult&)) {
    // The result may come after the scene has gone; the reference is tested then and the result
    // dropped.
    const engine::Ref<LoginScene> self(this);
    NetworkManager::Inst().ConnectToServerEx(
        [self, onResult](const NetworkResult& result) {
            if (self) (self.Get()->*onResult)(result);
        },
        server);
}

void LoginScene::OnConnectResult_Lx(const NetworkResult& result) {
    engine::Log::Info(engine::Format("LoginServerConnect - result : {0}", result.bResult));
    if (!result.bResult) {
        LinkFailed(SERVER_TYPE::LSERVER, "connect failed");
        return;
    }
    // The connection stands, so the clock starts anew for the answer to the join request.
    Awaiting(SERVER_TYPE::LSERVER);
    if (sceneProtocol) sceneProtocol->OnSend_R_LOGIN_USER_JOIN(1);
}

void LoginScene::TryGameServerConnect(const std::string& serverIP, uint16_t serverPort) {
    NetworkManager& net = NetworkManager::Inst();
    // The login server has done its part once it has named the game server, so its link is closed
    // before the next one opens.
    net.Disconnect(SERVER_TYPE::LSERVER);
    VPSDK::PushLog("[TryServerConnect] 게임 서버에 연결중 입니다.");
    if (!IsHostText(serverIP)) {
        // Reports just the length of the refused host, so that unchecked text from the network
        // does not reach the log or the SDK.
        LinkFailed(SERVER_TYPE::GSERVER,
                   engine::Format("the login server named no game server host ({0} bytes)", serverIP.size()));
        return;
    }
    if (serverPort == 0) {
        LinkFailed(SERVER_TYPE::GSERVER, "the login server named the game server's port 0");
        return;
    }
    // Reached only with a checked host and a port other than 0.
    net.UpdateAddress(SERVER_TYPE::GSERVER, serverIP, serverPort);
    Awaiting(SERVER_TYPE::GSERVER);
    Connect(SERVER_TYPE::GSERVER, &LoginScene::OnConnectResult);
    if (sceneUI) sceneUI->SetResultText("서버에 연결중 입니다.");
}

// Both ways to the game server end here, TryGameServerConnect and TryServerConnect.
void LoginScene::OnConnectResult(const NetworkResult& result) {
    if (!result.bResult) {
        LinkFailed(SERVER_TYPE::GSERVER, "connect failed");
        return;
    }
    // Restarts the clock for the login step, which LoginCompelte ends by calling StopWaiting.
    Awaiting(SERVER_TYPE::GSERVER);
    if (sequenceMgr) sequenceMgr->ChangeState(LoginSequence::SEQ_LOGIN, false);
}

void LoginScene::LoginCompelte() {
    VPSDK::PushLog("[LoginCompelte]");
    // An account creation answers before its loads: the start waits for them.
    if (!isLoadComplete()) return;
    // Reached only when the loads are done. On an earlier call the method returns above with the
    // stall clock still running, and it must be called again after the loads.
    StopWaiting();
    isLoginComplete = true;
    if (sceneUI) sceneUI->SetLoginComplete();
}

void LoginScene::GameStart() {
    // Guards the start button: it needs a complete login, finished loads, and no failure or
    // earlier start.
    if (!isLoginComplete || !isLoadComplete() || leaving_) return;
    const UserTeamManager& team = UserTeamManager::Inst();
    // A club id the club table does not know is no club: the user picks one again.
    const bool unknownClub = !team.isTeamCreateState() && team.teamTID == 0;
    // The warning keeps the club id the server sent, which explains why a user with a team lands
    // in team creation.
    if (unknownClub)
        engine::Log::Warning(engine::Format(
            "[LoginScene] E_LOAD_GAMEINFO named club {0}, which is not in the club table", team.teamGroupTID));
    if (team.isTeamCreateState() || unknownClub) {
        VPSDK::PushLog("[GoToTeamCreate]");
        AppScene::Instance()->Load(SceneType::TeamCreateScene, true);
    } else {
        VPSDK::PushLog("[GoToMainMenuScene]");
        AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    }
    // One touch leaves the scene; later touches before it has gone do nothing.
    leaving_ = true;
}

void LoginScene::OnLogin(int platformType) {
    const engine::Ref<LoginScene> self(this);
    // A guest login is confirmed first. The other platforms go straight to the SDK.
    if (platformType == EPlatformTypeGuest) {
        MessageBoxUI::Open(MsgType::OkCancel, dgMsgInvoke([self](MsgID result) {
                               // Cancel leaves the scene as it was; the connecting display and the
                               // login follow only on another answer.
                               if (result == MsgID::Cancel) return;
                               // Only the display depends on the scene still being there; the
                               // login request goes out either way.
                               if (self && self->sceneUI) self->sceneUI->SetConnectServer();
                               VPSDK::Login(EPlatformTypeGuest);
                           }),
                           Manage::Utility::GetString(kGuestQuestion));
        return;
    }
    if (sceneUI) sceneUI->SetConnectServer();
    VPSDK::Login(platformType);
}

void LoginScene::TryServerConnect() {
    VPSDK::PushLog("[TryServerConnect] 서버에 연결중 입니다.");
    // Takes the game server's address from the configuration and not from the login server. The
    // configuration is loaded on first use.
    if (!Config::serverConfig) Config::LoadServerConfig();
    if (!Config::serverConfig) return;
    NetworkManager::Inst().UpdateAddress(SERVER_TYPE::GSERVER, Config::serverConfig->GetServerIP(),
                                         Config::serverConfig->GetServerPort());
    Connect(SERVER_TYPE::GSERVER, &LoginScene::OnConnectResult);
    if (sceneUI) sceneUI->SetResultText("서버에 연결중 입니다.");
}

void LoginScene::LoginFailed() {
    VPSDK::PushLog("[LoginFailed]");
    // Shows a message and changes no state, so the user can try another login.
    ToastPopupUI::Open(kLoginFailedText);
}

engine::Ref<LoginScene> LoginScene::BuildScene() {
    engine::Ref<LoginScene> scene = engine::Object::Create("LoginScene")->AddComponent<LoginScene>();
    // Must be set before Start runs, because InitSceneUI binds the buttons there and skips them
    // without a UI.
    scene->sceneUI = LoginSceneUI::Build();
    return scene;
}
