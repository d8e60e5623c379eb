// The "[Network]" pump against loopback peers: dispatch by server kind, system messages, connect
// callbacks, failures inside handlers, and the reconnect, locator and resume paths started directly.
#include "net/g_NetManager.h"
#include "net/tests/NetTestPeer.h"

#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "app/GameGlobal.h"
#include "app/GameScenes.h"
#include "net/NetworkActionDelegate.h"
#include "tables/StringTBL.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/WaitingUI.h"
#include "engine/core/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/core/Exception.h"
#include "engine/core/Fs.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace {

using namespace net_test;
using engine::Testing::LoopbackPeer;

class RecordingAction : public INetworkAction {
public:
    void GoToMenuScene() override { calls.push_back("menu"); }
    void GoToLoginScene(bool force) override { calls.push_back(force ? "login forced" : "login"); }
    void OnBreakGamePlay() override { calls.push_back("break"); }
    void OnReconnectMode(std::function<void()> reconnect) override {
        calls.push_back("reconnect mode");
        if (reconnect) reconnect();
    }
    void OnPacketDisorder() override { calls.push_back("disorder"); }
    void OnException(const std::string& message) override {
        calls.push_back("exception");
        throw engine::Exception(message);
    }
    std::vector<std::string> calls;
};

class NetPumpTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        action = std::make_shared<RecordingAction>();
        net().g_Network->_networkAction = action;
    }
    static g_NetManager& pump() { return *NetworkManager::Inst().g_Network; }
    std::shared_ptr<RecordingAction> action;
};

TEST_F(NetPumpTest, SystemIdsNeverReachTheGameHandler) {
    LoopbackPeer peer;
    peer.Accept()
        .Read(41)
        .Send(Cat({ConnectResult(1, true), Frame(9, {0}, 2), Frame(1002, {1}, 3), Frame(7001, {7}, 4), Frame(4, {1}, 5)}))
        .Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::GSERVER));
    ASSERT_TRUE(FramesUntil([] { return Count("###network Reconnect Fail!") > 0; }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].id, 7001);
    EXPECT_EQ(Count("ResumeConnectionStatus = False"), 1);
    EXPECT_EQ(Count("###network G Server Not Exists!!! 1"), 1);
    // A refused reconnect closes the link and goes to the login scene, not forced.
    EXPECT_FALSE(net().SocketNetwork(SERVER_TYPE::GSERVER));
    EXPECT_EQ(action->calls, (std::vector<std::string>{"login"}));
}

TEST_F(NetPumpTest, AMessageWithoutAHandlerIsDroppedAndTheNextStillComes) {
    net().RegistRecvCallbackAx({});
    LoopbackPeer match, game;
    match.Accept().Read(41).Send(Cat({ConnectResult(1, true), Frame(10032, {1}, 2)})).Stall(-1);
    game.Accept().Read(41).Send(ConnectResult(1, true)).Stall(0.3).Send(Frame(7001, {2}, 2)).Stall(-1);
    ASSERT_TRUE(match.Start() && game.Start());
    ASSERT_TRUE(Connect(match, SERVER_TYPE::ASERVER));
    ASSERT_TRUE(Connect(game, SERVER_TYPE::GSERVER));
    ASSERT_TRUE(FramesUntil([&] { return !messages.empty(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, SERVER_TYPE::GSERVER);
    EXPECT_EQ(net().EventQCount(), 0u);
}

TEST_F(NetPumpTest, TheConnectCallbackStaysForLaterConnects) {
    std::vector<NetworkResult> results;
    LoopbackPeer first, second;
    first.Accept().Read(41).Send(ConnectResult(1, true)).Stall(-1);
    second.Accept().Read(41).Send(ConnectResult(2, true)).Stall(-1);
    ASSERT_TRUE(first.Start() && second.Start());
    // No callback set: a successful connect delivers nothing.
    net().ConnectedToServer("127.0.0.1", first.Port(), {}, SERVER_TYPE::GSERVER);
    ASSERT_TRUE(FramesUntil([] { return net().FindToken(SERVER_TYPE::GSERVER) == 1; }));
    FramesFor(0.05);
    EXPECT_EQ(net().EventQCount(), 0u);
    pump().Callback_connect([&](const NetworkResult& r) { results.push_back(r); });
    net().ConnectedToServer("127.0.0.1", second.Port(), {}, SERVER_TYPE::LSERVER);
    ASSERT_TRUE(FramesUntil([&] { return !results.empty(); }));
    pump().Callback_connect({});
    EXPECT_TRUE(results[0].bResult);
    EXPECT_EQ(results[0].ServerType, SERVER_TYPE::LSERVER);
}

TEST_F(NetPumpTest, AFailingHandlerIsLoggedOnceToTheCrashLogAndTheStepGoesOn) {
    const std::string path = GameGlobal::LogFilePath();
    const size_t before = engine::Fs::FileExists(path) ? engine::Fs::ReadAllText(path).size() : 0;
    net().RegistRecvCallbackAx([this](uint16_t id, Net::PacketRead& r) {
        if (id == 10040) r.ReadInt32();  // a body shorter than its layout
        Collect(SERVER_TYPE::ASERVER, id, r);
    });
    LoopbackPeer peer;
    peer.Accept().Read(41).Send(Cat({ConnectResult(1, true), Frame(10040, {1}, 2), Frame(10041, {2}, 3)})).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::ASERVER));
    ASSERT_TRUE(FramesUntil([&] { return !messages.empty(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].id, 10041);
    EXPECT_EQ(Count("Exception Message : read of 4 bytes at 0 of 1"), 1);
    EXPECT_EQ(action->calls, (std::vector<std::string>{"exception"}));
    const std::string added = engine::Fs::ReadAllText(path).substr(before);
    const size_t at = added.find("read of 4 bytes at 0 of 1");
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(added.find("read of 4 bytes at 0 of 1", at + 1), std::string::npos);
    EXPECT_TRUE(net().IsConnected(SERVER_TYPE::ASERVER));
}

TEST_F(NetPumpTest, ALostLinkClearsItsLocksAndTellsTheActionOnlyWhenTheServerLostIt) {
    LoopbackPeer peer;
    peer.Accept().Read(41).Send(ConnectResult(1, true)).Stall(0.2).Close();
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::LSERVER));
    Net::Packet::Lock(7001);
    Net::Packet::Lock(10001, SERVER_TYPE::ASERVER);
    Net::Packet::Lock(12001, SERVER_TYPE::LSERVER);
    ASSERT_TRUE(FramesUntil([] { return Count("###network disconnected!!! LSERVER") > 0; }));
    EXPECT_FALSE(Net::Packet::IsLock(7001));
    EXPECT_FALSE(Net::Packet::IsLock(10001, SERVER_TYPE::ASERVER));
    EXPECT_FALSE(Net::Packet::IsLock(12001, SERVER_TYPE::LSERVER));
    EXPECT_EQ(action->calls, (std::vector<std::string>{"menu"}));
    EXPECT_EQ(Count("RestartGame - Server : LSERVER"), 1);

    // Closed by the game itself: no event, no action.
    LoopbackPeer other;
    other.Accept().Read(41).Send(ConnectResult(1, true)).Stall(-1);
    ASSERT_TRUE(other.Start());
    ASSERT_TRUE(Connect(other, SERVER_TYPE::GSERVER));
    net().Disconnect(SERVER_TYPE::GSERVER);
    FramesFor(0.1);
    EXPECT_EQ(Count("###network disconnected!!! GSERVER"), 0);
    EXPECT_EQ(action->calls.size(), 1u);
    // The locator link: logged, locks cleared, nothing else.
    pump().OnDisconnectResult(SERVER_TYPE::BSERVER);
    EXPECT_EQ(action->calls.size(), 1u);
}

// The pump frees a request's lock when its answer arrives, whether or not a handler reads it,
// and only on the answer's own link; the overlay its request raised comes down with it.
TEST_F(NetPumpTest, AnAnswerFreesItsRequestsLockOnItsOwnLink) {
    engine::Ref<engine::Object> overlay = engine::Object::Create("Waiting");
    WaitingUI::main = overlay->AddComponent<WaitingUI>();
    net().RegistRecvCallback({});
    ASSERT_TRUE(Net::Packet::Lock(7801));
    WaitingUI::Active(true);
    Net::Packet::MarkOverlay(7801);
    ASSERT_TRUE(Net::Packet::Lock(7803, SERVER_TYPE::GSERVER, 7810));
    ASSERT_TRUE(Net::Packet::Lock(7801, SERVER_TYPE::ASERVER));
    LoopbackPeer peer;
    // 7803 answers nothing; 7802 answers 7801; 7810 was named as 7803's answer.
    peer.Accept().Read(41).Send(Cat({ConnectResult(1, true), Frame(7803, {0}, 2), Frame(7802, {0}, 3)})).Stall(0.3)
        .Send(Frame(7810, {0}, 4)).Stall(-1);
    ASSERT_TRUE(peer.Start());
    ASSERT_TRUE(Connect(peer, SERVER_TYPE::GSERVER));
    ASSERT_TRUE(FramesUntil([] { return !Net::Packet::IsLock(7801); }));
    EXPECT_TRUE(Net::Packet::IsLock(7803));
    EXPECT_EQ(WaitingUI::main->activeCount, 0);
    EXPECT_TRUE(Net::Packet::IsLock(7801, SERVER_TYPE::ASERVER));
    ASSERT_TRUE(FramesUntil([] { return !Net::Packet::IsLock(7803); }));
    EXPECT_TRUE(Net::Packet::IsLock(7801, SERVER_TYPE::ASERVER));
    // A second request of the id goes out again once freed.
    EXPECT_TRUE(Net::Packet::Lock(7801));
    WaitingUI::main = {};
}

TEST_F(NetPumpTest, TheDelayedCallbackRunsOnceAtTheFirstScheduledTime) {
    int runs = 0;
    std::string which;
    pump().SendMessage([&] { ++runs; which = "first"; }, 0.5f);
    engine::Engine::RunFor(0.25);
    pump().SendMessage([&] { ++runs; which = "second"; }, 0.5f);
    engine::Engine::RunFor(0.35);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(which, "second");
    engine::Engine::RunFor(0.5);
    EXPECT_EQ(runs, 1);
    // Game time: at time scale 0 it waits.
    net().SendMessage([&] { ++runs; }, 0.1f);
    engine::Time::SetTimeScale(0);
    engine::Engine::RunFrames(30);
    EXPECT_EQ(runs, 1);
    engine::Time::SetTimeScale(1);
    engine::Engine::RunFor(0.2);
    EXPECT_EQ(runs, 2);
}

TEST_F(NetPumpTest, TheLocatorAsksForTheGameServerAndItsAnswerSetsTheAddress) {
    LoopbackPeer locator;
    locator.Accept().Read(41 + 13).Stall(-1);
    ASSERT_TRUE(locator.Start());
    ASSERT_TRUE(Open(locator, SERVER_TYPE::BSERVER));
    pump().OnConnectResult(true, SERVER_TYPE::BSERVER);
    ASSERT_TRUE(FramesUntil([&] { return locator.Received().size() >= 41 + 13; })) << locator.Failure();
    const std::vector<Received> frames = Frames(locator.Received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].id, 1001);
    EXPECT_EQ(frames[1].body, (Bytes{0, 0, 0, 0, 0}));
    // The answer: result 0, 127.0.0.9 (first octet first), port 0x1F90.
    NetworkAction answer;
    answer.eAction = NETWORK_ACTION::eNET_RECV_TCP;
    answer.packetType = 1002;
    answer.ServerType = SERVER_TYPE::GSERVER;
    answer._buff = {0, 127, 0, 0, 9, 0x90, 0x1F};
    pump().Handle(answer);
    EXPECT_FALSE(net().SocketNetwork(SERVER_TYPE::BSERVER));
    EXPECT_EQ(pump().ConnectingServerType, SERVER_TYPE::GSERVER);
    ASSERT_TRUE(net().FindAddress(SERVER_TYPE::GSERVER));
    EXPECT_EQ(net().FindAddress(SERVER_TYPE::GSERVER)->IPAddress, "127.0.0.9");
    EXPECT_EQ(net().FindAddress(SERVER_TYPE::GSERVER)->Port, 0x1F90);
}

TEST_F(NetPumpTest, AReconnectSendsTheTicketCipheredAndHoldsTheQueueUntilAnswered) {
    LoopbackPeer first, again;
    first.Accept().Read(41).Send(ConnectResult(1, true)).Stall(-1);
    // The reconnect request: AES of 4 + 4 + 8 bytes is 32; then the held request.
    again.Accept().Read(41).Send(ConnectResult(2, true)).Read(40).Send(Frame(4, {0, 33, 0, 0, 0, 44, 0, 0, 0}, 2)).Read(9).Stall(-1);
    ASSERT_TRUE(first.Start() && again.Start());
    ASSERT_TRUE(Connect(first, SERVER_TYPE::GSERVER));
    net().UpdateTicket(SERVER_TYPE::GSERVER, 11, 22);
    net().UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", static_cast<uint16_t>(again.Port()));
    pump().UpdateReconnectMode(SERVER_TYPE::GSERVER);
    EXPECT_TRUE(net().IsReconnect(SERVER_TYPE::GSERVER));
    Queue(7001, {5}, SERVER_TYPE::GSERVER);
    ASSERT_TRUE(FramesUntil([] { return !net().IsReconnect(SERVER_TYPE::GSERVER); }));
    ASSERT_TRUE(FramesUntil([&] { return again.Received().size() >= 41 + 40 + 9; })) << again.Failure();
    const std::vector<Received> frames = Frames(again.Received());
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[1].id, 3);
    EXPECT_EQ(frames[1].kind, 13);
    EXPECT_EQ(frames[2].id, 7001);
    const Bytes plain = AESCipher(net().SocketNetwork(SERVER_TYPE::GSERVER)->CipherKey()).Decrypt(frames[1].body);
    ASSERT_EQ(plain.size(), 16u);
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 8), (Bytes{11, 0, 0, 0, 22, 0, 0, 0}));
    double oleDate = 0;
    std::memcpy(&oleDate, plain.data() + 8, 8);
    EXPECT_NEAR(oleDate, engine::Clock::Now().ToOADate(), 0.001);
    ASSERT_TRUE(net().FindTicket(SERVER_TYPE::GSERVER));
    EXPECT_EQ(net().FindTicket(SERVER_TYPE::GSERVER)->GameToken, 33);
    EXPECT_EQ(net().FindTicket(SERVER_TYPE::GSERVER)->TokenKey, 44);
    EXPECT_EQ(Count("##Newwork Reconnect Success Final!"), 1);
    EXPECT_EQ(action->calls, (std::vector<std::string>{"reconnect mode", "break"}));
}

TEST_F(NetPumpTest, AResumeCheckThatGoesUnansweredSendsTheUserToLogin) {
    for (const bool answered : {true, false}) {
        engine::Log::Clear();
        action->calls.clear();
        LoopbackPeer peer;
        peer.Accept().Read(41).Send(ConnectResult(1, true)).Read(9);
        if (answered) peer.Send(Frame(9, {0}, 2));
        peer.Stall(-1);
        ASSERT_TRUE(peer.Start());
        ASSERT_TRUE(Connect(peer, SERVER_TYPE::ASERVER));
        net().OnPauseConnectionState(SERVER_TYPE::ASERVER);
        EXPECT_TRUE(net().GetResumeConnectionState(SERVER_TYPE::ASERVER));
        pump().OnApplicationPause(false);
        ASSERT_TRUE(FramesUntil([&] { return Frames(peer.Received()).size() == 2; }));
        const Received check = Frames(peer.Received())[1];
        EXPECT_EQ(check.id, 8);
        EXPECT_EQ(check.body, Bytes{2});
        FramesFor(0.1);
        engine::TimeControl::AdvanceReal(6);
        FramesFor(0.1);
        EXPECT_EQ(Count("#Network : Resume Check Error!!"), answered ? 0 : 1) << answered;
        EXPECT_EQ(net().IsConnected(SERVER_TYPE::ASERVER), answered) << answered;
        EXPECT_EQ(action->calls, answered ? std::vector<std::string>{} : std::vector<std::string>{"login forced"});
        peer.Stop();
        net().Release();
    }
}

} // namespace

namespace {

class SceneStub : public engine::Cloneable<SceneStub>, public IScene {
public:
    void Start() override { AppScene::Instance()->Push(engine::Ref<IScene>(this)); }
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }
};

// With the application's scenes and message box: what the user sees of a lost link.
class NetLostLinkTest : public NetFixture {
protected:
    void RegisterScenes() override {
        for (SceneType type : engine::EnumValues<SceneType>()) {
            if (type == SceneType::None) continue;
            const std::string name = engine::EnumName(type);
            engine::Scenes::Register(name, [name] { engine::Object::Create(name)->AddComponent<SceneStub>(); });
        }
    }
    void SetUp() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        NetFixture::SetUp();
        RegisterGameStartup();
        StringTBL::Inst().Initialize();
        MainUI::SettingUI();
        engine::Engine::Frame();
    }
    void TearDown() override {
        StringTBL::Inst().Destroy();
        AppConfig::Reset();
        SetBuiltInResourceRoot("");
        NetFixture::TearDown();
    }
    static std::string Scene() { return engine::Scenes::ActiveScene().Name(); }
};

TEST_F(NetLostLinkTest, ALostMatchLinkShowsTheMainMenuAndABoxNamingItThenRestarts) {
    for (const bool withAction : {true, false}) {
        AppScene::Instance()->Load(SceneType::GamePlayScene, false);
        engine::Engine::RunFrames(4);
        ASSERT_EQ(Scene(), "GamePlayScene");
        net().g_Network->_networkAction = withAction ? std::make_shared<NetworkActionDelegate>() : nullptr;
        LoopbackPeer peer;
        peer.Accept().Read(41).Send(ConnectResult(1, true)).Stall(0.2).Close();
        ASSERT_TRUE(peer.Start());
        ASSERT_TRUE(Connect(peer, SERVER_TYPE::ASERVER));
        ASSERT_TRUE(FramesUntil([] { return MessageBoxUI::main && MessageBoxUI::main->isActive(); })) << withAction;
        EXPECT_NE(MessageBoxUI::main->txtMessage->text.value().find("ASERVER"), std::string::npos) << withAction;
        engine::Engine::RunFrames(4);
        EXPECT_EQ(Scene(), withAction ? "MainMenuScene" : "GamePlayScene") << withAction;
        MessageBoxUI::main->OnOk();
        engine::Engine::RunFrames(6);
        EXPECT_EQ(Scene(), "LoginScene") << withAction;
        peer.Stop();
    }
}

} // namespace
