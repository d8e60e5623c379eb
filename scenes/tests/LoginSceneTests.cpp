// The login scene from the program's start: the road against the embedded backend for a new and
// a returning device, a link lost at every step of it, the back key, the start touch before the
// loads, the touch sensitivity across starts, the platform login buttons and the credential kept
// out of every log.
#include "app/AppCrash.h"
#include "app/GameGlobal.h"
#include "app/GameSetting.h"
#include "engine/core/Device.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/GProtocolCodec.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"
#include "net/VPSDK.h"
#include "net/tests/WireBytes.h"
#include "scenes/tests/LoginRoadFixture.h"
#include "ui/MainUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using login_testing::LoginRoadFixture;
using Reply = testing_support::ScriptedGameServer::Reply;
using Bytes = std::vector<uint8_t>;

// The login server's join answer naming the game server at that loopback port.
Bytes JoinAnswer(int gamePort) {
    Net::PacketWriter w;
    w.Serialize(uint8_t{0});
    w.Serialize(int32_t{0});
    w.Serialize(uint8_t{1});
    w.Serialize(uint8_t{0});
    w.SerializeA("127.0.0.1");
    w.Serialize(static_cast<int16_t>(gamePort));
    w.Serialize(int32_t{0});
    const auto body = w.Body();
    return Bytes(body.begin(), body.end());
}

// A game-information load a first-run account gets.
Bytes GameInfoLoad() {
    codec_test::Bytes b;
    b.i32(11).text("Bears").i64(1500).i64(500).i64(9).i64(1200).u8(0).u8(0).u8(0).u8(5).i32(600).i32(90);
    b.i32(14).u8(82).i32(0).i32(0).i32(0).i32(150).u8(0).i32(-1).i32(-1).i32(800).i32(25);
    return b.out;
}

class LoginSceneTest : public LoginRoadFixture {
protected:
    // The login scene started and connecting to its server.
    bool ToLogin() { return RunUntil(Connecting, 1200); }
    // The touch; then frames until the scene of that name is active.
    bool TouchTo(const std::string& scene) {
        engine::Ref<LoginScene> login = Scene();
        if (!login || !login->sceneUI) return false;
        login->sceneUI->OnClickTouch();
        return RunUntil([&] { return ActiveScene() == scene; }, 120);
    }
};

TEST_F(LoginSceneTest, ANewDeviceGetsItsAccountThenItsClubAndComesBackToTheMainMenu) {
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    ASSERT_TRUE(ToPrompt()) << ::testing::PrintToString(RoadLog());

    // The requests in order, the join ciphered (the backend read it with the connect packet's key).
    const std::vector<Sent> requests = {{SERVER_TYPE::LSERVER, 12001, PACKET_ENCRYPT_TYPE::pET_AES},
                                        {SERVER_TYPE::GSERVER, 7001, PACKET_ENCRYPT_TYPE::pET_NONE},
                                        {SERVER_TYPE::GSERVER, 7006, PACKET_ENCRYPT_TYPE::pET_NONE}};
    EXPECT_EQ(sent, requests);
    const std::string masked = Net::Codec::MaskDeviceID(GameGlobal::GetDeviceID());
    const std::vector<std::string> road = {"[LoginScene] Initialize",
                                           "[TryServerConnect] 게임 서버에 연결중 입니다.",
                                           "[OnConnectResult] 로그인 중 입니다. - platormUID : " + masked,
                                           "[ Login ] RECV Packet >> A_ACCOUNT_LOGIN !!",
                                           "[OnRecv_A_ACCOUNT_LOGIN] loginRes.isNewAccount is true.",
                                           "[ Login ] RECV Packet >> A_ACCOUNT_CREATE !!",
                                           "[LoginCompelte]",
                                           "[ Login ] RECV Packet >> E_LOAD_GAMEINFO !!",
                                           "[ Login ] RECV Packet >> E_LOAD_ITEMINFO !!",
                                           "[ Login ] RECV Packet >> E_LOAD_TEAMINFO !!",
                                           "[LoginCompelte]"};
    EXPECT_EQ(RoadLog(), road);
    engine::Ref<LoginScene> login = Scene();
    EXPECT_EQ(login->loadCount, 3);
    EXPECT_TRUE(UserInfo::Inst().isAccountCreate);
    EXPECT_TRUE(UserTeamManager::Inst().isTeamCreateState());
    EXPECT_EQ(login->sceneUI->txtResult->text, "로그인 중 입니다.");
    EXPECT_FALSE(login->sceneUI->connectServerUI->ActiveSelf());
    EXPECT_EQ(WaitingCount(), 0);
    EXPECT_TRUE(NoLockHeld());
    // The login link was closed when the game server was named.
    EXPECT_FALSE(NetworkManager::Inst().IsConnected(SERVER_TYPE::LSERVER));
    EXPECT_TRUE(NetworkManager::Inst().IsConnected(SERVER_TYPE::GSERVER));

    // No club: team creation, where the club is made.
    ASSERT_TRUE(TouchTo("TeamCreateScene"));
    EXPECT_EQ(RoadLog().back(), "[GoToTeamCreate]");
    ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1).isOK());
    ASSERT_TRUE(RunUntil([] { return Net::Packet::List(SERVER_TYPE::GSERVER).empty(); }, 300));

    // The next start of the same device: the account logs in, its loads complete the login and
    // the touch opens the main menu.
    sent.clear();
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(ToPrompt());
    EXPECT_EQ(sent, (std::vector<Sent>{requests[0], requests[1]}));
    EXPECT_FALSE(UserInfo::Inst().isAccountCreate);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 1);
    EXPECT_GT(UserTeamManager::Inst().roster->lineupCount(), 0);
    ASSERT_TRUE(TouchTo("MainMenuScene"));
    EXPECT_EQ(RoadLog().back(), "[GoToMainMenuScene]");
}

TEST_F(LoginSceneTest, TheStartTouchWaitsForTheThreeLoadsAfterTheAccountCreation) {
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    // A touch every frame from the account creation on: only a touch after the third load
    // leaves the scene, with the wallet and the roster read.
    auto created = [] {
        for (const std::string& line : SdkLog())
            if (line == "[ Login ] RECV Packet >> A_ACCOUNT_CREATE !!") return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(created));
    int touches = 0;
    std::optional<int> loadsAtLeave;
    for (int frame = 0; frame < 200 && ActiveScene() == "LoginScene"; ++frame) {
        engine::Ref<LoginScene> login = Scene();
        ASSERT_TRUE(login);
        login->sceneUI->OnClickTouch();
        ++touches;
        if (login->isLoginComplete && !loadsAtLeave) loadsAtLeave = login->loadCount;
        Frame();
    }
    ASSERT_EQ(ActiveScene(), "TeamCreateScene");
    EXPECT_GT(touches, 1) << "the loads came in the frame of the account creation";
    EXPECT_EQ(loadsAtLeave, 3);
    EXPECT_GT(UserInfo::Inst().gameMoney(), 0);
    // The roster's load was read before the scene was left.
    const std::vector<std::string> pushed = SdkLog();
    const auto team = std::find(pushed.begin(), pushed.end(), "[ Login ] RECV Packet >> E_LOAD_TEAMINFO !!");
    const auto leave = std::find(pushed.begin(), pushed.end(), "[GoToTeamCreate]");
    ASSERT_NE(leave, pushed.end());
    EXPECT_LT(team, leave);
}

// A link lost at each step, against scripted servers; then the box's answer restarts at the
// login scene, this time against the embedded backend, and the road completes.
struct LossCase {
    const char* what;
    std::function<void(testing_support::ScriptedGameServer&, int deadPort)> script;
    const char* server;  // the server the box names
};

class LoginLossTest : public LoginSceneTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(LoginLossTest, EndsInTheLostLinkBoxAndARestartThatCompletes) {
    const LossCase& c = GetParam();
    const int deadPort = DeadPort();
    c.script(scripted, deadPort);
    if (std::string(c.what) == "login refused")
        SelectPort(deadPort);
    else
        SelectPort(scripted.login.Port());
    ASSERT_TRUE(ToLogin());
    // The stall clock counts game time: past the 30 s of a step left unanswered.
    ASSERT_TRUE(RunUntil(BoxOpen, 2400)) << c.what;
    // A dropped link's box comes with the scene change the network layer makes; it settles.
    RunUntil([] { return WaitingCount() == 0; }, 120);
    EXPECT_TRUE(BoxOpen()) << c.what;
    EXPECT_EQ(BoxText(), LostLinkText(c.server)) << c.what;
    EXPECT_EQ(WaitingCount(), 0) << c.what;
    EXPECT_TRUE(NoLockHeld()) << c.what;

    // The back key reaches the box (the overlay does not swallow it): it answers the box.
    SelectBackend();
    const engine::Ref<LoginScene> old = Scene();
    Back();
    EXPECT_FALSE(BoxOpen()) << c.what;
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "LoginScene" && !old && Scene(); }, 400)) << c.what;
    ASSERT_TRUE(ToPrompt()) << c.what << " " << ::testing::PrintToString(RoadLog());
    EXPECT_TRUE(NoLockHeld()) << c.what;
    EXPECT_EQ(WaitingCount(), 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    EveryStep, LoginLossTest,
    ::testing::Values(
        LossCase{"login refused", [](testing_support::ScriptedGameServer&, int) {}, "LSERVER"},
        LossCase{"login link lost before the join",
                 [](testing_support::ScriptedGameServer& s, int) { s.CloseOnJoin(SERVER_TYPE::LSERVER); }, "LSERVER"},
        LossCase{"login link lost after the join",
                 [](testing_support::ScriptedGameServer& s, int) { s.Script(SERVER_TYPE::LSERVER, 12001, {}, true); },
                 "LSERVER"},
        LossCase{"join never answered",
                 [](testing_support::ScriptedGameServer& s, int) { s.Script(SERVER_TYPE::LSERVER, 12001, {}); },
                 "LSERVER"},
        LossCase{"game connect refused",
                 [](testing_support::ScriptedGameServer& s, int dead) {
                     s.Script(SERVER_TYPE::LSERVER, 12001, {{12002, JoinAnswer(dead)}});
                 },
                 "GSERVER"},
        LossCase{"game link lost after the account login",
                 [](testing_support::ScriptedGameServer& s, int) {
                     s.Script(SERVER_TYPE::LSERVER, 12001, {{12002, JoinAnswer(s.game.Port())}});
                     s.Script(SERVER_TYPE::GSERVER, 7001, {}, true);
                 },
                 "GSERVER"},
        LossCase{"account login never answered",
                 [](testing_support::ScriptedGameServer& s, int) {
                     s.Script(SERVER_TYPE::LSERVER, 12001, {{12002, JoinAnswer(s.game.Port())}});
                     s.Script(SERVER_TYPE::GSERVER, 7001, {});
                 },
                 "GSERVER"},
        LossCase{"game link lost between the loads",
                 [](testing_support::ScriptedGameServer& s, int) {
                     s.Script(SERVER_TYPE::LSERVER, 12001, {{12002, JoinAnswer(s.game.Port())}});
                     s.Script(SERVER_TYPE::GSERVER, 7001, {{7002, {0}}, {7008, GameInfoLoad()}}, true);
                 },
                 "GSERVER"}),
    [](const ::testing::TestParamInfo<LossCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// The game server goes away once the club is made (in team creation, then in the main menu the
// answer opens): the box names it with no overlay left, the back key answers it, and the restart
// against the server come back reaches the main menu with the stored club and no lock held.
TEST_F(LoginSceneTest, ALinkLostAfterTheClubIsMadeEndsInTheBoxAndTheRestartReachesTheMainMenu) {
    // The server stops; the box, nothing held; the server back, the box's answer restarts.
    auto dropAndComeBack = [&](const char* where) {
        backend.Stop();
        ASSERT_TRUE(RunUntil(BoxOpen, 600)) << where;
        RunUntil([] { return WaitingCount() == 0; }, 120);
        EXPECT_EQ(BoxText(), LostLinkText("GSERVER")) << where;
        EXPECT_EQ(WaitingCount(), 0) << where;
        std::string error;
        ASSERT_TRUE(backend.Start(dataDir, 7, error)) << error;
        SelectBackend();
        RunFrames(40);  // past the back key's half-second guard since the last press
        Back();
        EXPECT_FALSE(BoxOpen()) << where;
        ASSERT_TRUE(RunUntil([] { return ActiveScene() == "LoginScene" && Scene() && Scene()->sceneProtocol; }, 400))
            << where;
        ASSERT_TRUE(ToPrompt()) << where;
        EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, 1) << where;
        ASSERT_TRUE(TouchTo("MainMenuScene")) << where;
        EXPECT_TRUE(RunUntil(NoLockHeld, 300)) << where << ": the main menu's first request is answered";
    };
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    ASSERT_TRUE(ToPrompt());
    ASSERT_TRUE(TouchTo("TeamCreateScene"));
    ASSERT_TRUE(Net::GProtocol::OnSend_R_TEAMGROUP_CREATE(1, 1).isOK());
    ASSERT_TRUE(RunUntil([] { return Net::Packet::List(SERVER_TYPE::GSERVER).empty(); }, 300));
    dropAndComeBack("after the club was made");
    dropAndComeBack("in the main menu");
}

TEST_F(LoginSceneTest, TheBackKeyNeverLeavesTheLoginSceneAndOffersTheExitOnceLoggedIn) {
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    // Before the login completes: nothing shows, the scene stays.
    Back();
    EXPECT_EQ(ActiveScene(), "LoginScene");
    EXPECT_EQ(Shown("javaShowBanner"), 0);
    ASSERT_TRUE(ToPrompt());

    // The waiting overlay up: it takes the key.
    WaitingUI::Active(true);
    Back();
    EXPECT_EQ(Shown("javaShowBanner"), 0);
    WaitingUI::Active(false);
    // Past the back key's half-second guard.
    RunFrames(40);

    // Logged in: the exit banner; ten presses in one frame count once.
    for (int i = 0; i < 10; ++i) engine::InputSim::KeyDown(engine::KeyCode::Escape);
    Frame();
    engine::InputSim::KeyUp(engine::KeyCode::Escape);
    Frame();
    EXPECT_EQ(Shown("javaShowBanner"), 1);
    EXPECT_EQ(ActiveScene(), "LoginScene");
    EXPECT_TRUE(Prompted());
}

TEST_F(LoginSceneTest, TheTermsViewOpensASecondAfterTheStart) {
    SelectBackend();
    ASSERT_TRUE(RunUntil([] { return Scene() && Scene()->sceneProtocol; }, 1200));
    const double start = engine::TimeControl::GameTimeDouble();
    ASSERT_TRUE(RunUntil([&] { return Shown("javaShowAgreementView") > 0; }, 200));
    const double waited = engine::TimeControl::GameTimeDouble() - start;
    EXPECT_GE(waited, 1.0 - 1.0 / 60);
    EXPECT_LE(waited, 1.0 + 2.0 / 60);
}

TEST_F(LoginSceneTest, TheLoginButtonsReachThePlatformSdkAndTheGuestAsksFirst) {
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    engine::Ref<LoginScene> login = Scene();
    auto logins = [] {
        std::vector<std::string> out;
        for (const engine::java::CallRecord& call : engine::java::Stub::Calls())
            if (call.method == "javaLogin") out.push_back(call.ArgsText());
        return out;
    };
    // Facebook, Naver and Google at once, with their platform types.
    login->sceneUI->OnClickFaceBook();
    login->sceneUI->OnClickNaver();
    login->sceneUI->OnClickGoogle();
    EXPECT_EQ(logins(), (std::vector<std::string>{"0", "-1", "1"}));
    EXPECT_TRUE(login->sceneUI->connectServerUI->ActiveSelf());

    // The guest: the question first; Cancel changes nothing, Ok logs in with 1000.
    login->sceneUI->OnClickGuest();
    ASSERT_TRUE(BoxOpen());
    EXPECT_EQ(BoxText(), Manage::Utility::GetString(999059));
    MessageBoxUI::main->OnCancel();
    EXPECT_EQ(logins().size(), 3u);
    login->sceneUI->OnClickGuest();
    MessageBoxUI::main->OnOk();
    EXPECT_EQ(logins().back(), "1000");
    // The road does not wait for the platform login.
    ASSERT_TRUE(ToPrompt());
}

// The platform SDK answers every call as the local one, but its user record is broken JSON.
class BrokenUserSdk : public engine::java::StubFake {
public:
    explicit BrokenUserSdk(engine::java::StubFake* inner) : inner_(inner) {}
    std::optional<engine::java::Value> AnswerStatic(const std::string& className, const std::string& member,
                                                    const std::vector<engine::java::Value>& args) override {
        if (member == "javaGetUser") return engine::java::Value(R"({"uid": "12", "provider": )");
        return inner_->AnswerStatic(className, member, args);
    }

private:
    engine::java::StubFake* inner_;
};

// The road leans on no platform user: a broken user record neither stops the guest login nor
// the road, and reads as no user.
TEST_F(LoginSceneTest, ABrokenPlatformUserRecordStopsNeitherTheGuestLoginNorTheRoad) {
    BrokenUserSdk broken(sdk.get());
    engine::java::Stub::SetFake(&broken);
    struct Restore {
        engine::java::StubFake* local;
        ~Restore() { engine::java::Stub::SetFake(local); }
    } restore{sdk.get()};
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    Scene()->sceneUI->OnClickGuest();
    ASSERT_TRUE(BoxOpen());
    MessageBoxUI::main->OnOk();
    ASSERT_TRUE(ToPrompt());
    EXPECT_FALSE(Vark::Platform::VPSDK::getUser().has_value());
    EXPECT_TRUE(Logged("[VPUser] the user record is not a JSON object"));
    EXPECT_FALSE(BoxOpen());
}

// The touch sensitivity stored before the start (none, in range, out of range, not a number):
// after every start it reads the value kept, the drag threshold with it.
TEST_F(LoginSceneTest, AStoredTouchSensitivityInRangeIsKeptAcrossStarts) {
    struct Case {
        const char* what;
        std::function<void()> store;
        int expected;
    };
    const std::vector<Case> cases = {
        {"none", [] { engine::Prefs::DeleteKey("TouchSens"); }, 30},
        {"in range", [] { engine::Prefs::SetInt("TouchSens", 55); }, 55},
        {"lowest", [] { engine::Prefs::SetInt("TouchSens", 10); }, 10},
        {"zero", [] { engine::Prefs::SetInt("TouchSens", 0); }, 30},
        {"too high", [] { engine::Prefs::SetInt("TouchSens", 500); }, 30},
        {"not a number", [] { engine::Prefs::SetString("TouchSens", "many"); }, 30},
    };
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    for (const Case& c : cases) {
        c.store();
        ASSERT_TRUE(Restart()) << c.what;
        EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::TouchSens), c.expected) << c.what;
        ASSERT_TRUE(MainUI::eventSystem);
        EXPECT_EQ(MainUI::eventSystem->dragThreshold, c.expected) << c.what;
    }
}

// The development dump on the F1 key's release, into the device log (the scene switched the
// development log off): 1 to 32 with their whole base-2 logarithms, and nothing else of it.
TEST_F(LoginSceneTest, ReleasingF1DumpsThePowersOfTwo) {
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    auto dumped = [] {
        std::vector<std::string> lines;
        for (const std::string& line : engine::Log::Lines(true))
            if (line.find(" = 2^") != std::string::npos) lines.push_back(line);
        return lines;
    };
    engine::InputSim::KeyDown(engine::KeyCode::F1);
    Frame();
    EXPECT_TRUE(dumped().empty()) << "the press dumps nothing";
    engine::InputSim::KeyUp(engine::KeyCode::F1);
    Frame();
    const std::vector<std::string> lines = dumped();
    ASSERT_EQ(lines.size(), 32u);
    const struct {
        size_t index;
        const char* text;
    } samples[] = {{0, "1 = 2^0"}, {1, "2 = 2^1"}, {2, "3 = 2^1"}, {3, "4 = 2^2"}, {6, "7 = 2^2"},
                   {7, "8 = 2^3"}, {15, "16 = 2^4"}, {30, "31 = 2^4"}, {31, "32 = 2^5"}};
    for (const auto& sample : samples) EXPECT_EQ(lines[sample.index], sample.text);
    Frame();
    EXPECT_EQ(dumped().size(), 32u);
}

TEST_F(LoginSceneTest, TheDeviceIdIsInNoLogLineAndNoSdkPush) {
    SelectBackend();
    ASSERT_TRUE(ToLogin());
    ASSERT_TRUE(ToPrompt());
    ASSERT_TRUE(TouchTo("TeamCreateScene"));
    const std::string device = GameGlobal::GetDeviceID();
    const std::string raw = engine::Device::DeviceId();
    ASSERT_GE(raw.size(), 8u);
    for (const std::string& line : engine::Log::Lines(true)) {
        EXPECT_EQ(line.find(device), std::string::npos) << line;
        EXPECT_EQ(line.find(raw), std::string::npos) << line;
    }
    for (const engine::java::CallRecord& call : engine::java::Stub::Calls()) {
        EXPECT_EQ(call.ArgsText().find(raw), std::string::npos) << call.method << " " << call.ArgsText();
    }
    EXPECT_TRUE(Logged("Try to login !! DeviceID = " + Net::Codec::MaskDeviceID(device)));
}

} // namespace
