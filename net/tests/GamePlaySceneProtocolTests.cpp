// The match scene's receive path: on real links the latency probe answered at once with its
// echo, the match link's other messages offered to the running match's protocol, then the buff
// answer, the rest to the global handler; the latency counters against the table's limits; the
// buff answer's stats on the user's cards.
#include "net/GamePlaySceneProtocol.h"
#include "net/MatchProtocol.h"
#include "net/tests/NetTestPeer.h"

#include "app/FPSDisplay.h"
#include "app/GameData.h"
#include "common/ScreenCalls.h"
#include "gameplay/scene/GamePlayScene.h"
#include "match/game/GameManager.h"
#include "match/game/GameState.h"
#include "match/game/Instance.h"
#include "match/loading/DataManager.h"
#include "match/team/TeamInfo.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/tests/CardTestTables.h"
#include "tables/IngameCommonTBL.h"

#include <gtest/gtest.h>

namespace {

using namespace net_test;
using engine::Testing::LoopbackPeer;

// A match scene that does not start (its object is inactive).
engine::Ref<IScene> MatchScene() {
    engine::Ref<engine::Object> object = engine::Object::Create("GamePlayScene");
    object->SetActive(false);
    engine::Ref<GamePlayScene> scene = object->AddComponent<GamePlayScene>();
    return engine::Ref<IScene>(scene.Get());
}

class GamePlaySceneProtocolTest : public NetFixture {
protected:
    void TearDown() override {
        Match::Instance::matchProtocol = nullptr;
        NetFixture::TearDown();
    }
};

TEST_F(GamePlaySceneProtocolTest, TheLatencyProbeIsEchoedAndOtherMessagesGoToTheMatchTheBuffAnswerOrTheGlobalHandler) {
    GamePlaySceneProtocol scene;
    EXPECT_FALSE(scene.Initialize({}));
    EXPECT_EQ(Count("[PROTOCOL] gameplay scene object failed!"), 1);
    ASSERT_TRUE(scene.Initialize(MatchScene()));
    // A match protocol without a match: it takes its ids and applies nothing.
    Match::MatchProtocol protocol(nullptr);
    Match::Instance::matchProtocol = &protocol;
    ScreenCalls::Reset();
    const Bytes probe = {0xDD, 0xCC, 0xBB, 0xAA, 0x10, 0, 0, 0};
    LoopbackPeer match, game;
    match.Accept()
        .Read(41)
        .Send(Cat({ConnectResult(1, true), Frame(10032, probe, 2), Frame(10028, {3}, 3), Frame(10094, {2}, 4),
                   Frame(10003, {0}, 5)}))
        .Read(12)
        .Stall(-1);
    game.Accept().Read(41).Send(Cat({ConnectResult(1, true), Frame(7008, {0}, 2)})).Stall(-1);
    ASSERT_TRUE(match.Start());
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(Open(match, SERVER_TYPE::ASERVER));
    ASSERT_TRUE(Open(game, SERVER_TYPE::GSERVER));
    ASSERT_TRUE(FramesUntil([&] { return match.Received().size() >= 41 + 12; })) << match.Failure();
    const std::vector<Received> frames = Frames(match.Received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].id, 10031);
    EXPECT_EQ(frames[1].body, (Bytes{0xDD, 0xCC, 0xBB, 0xAA}));
    EXPECT_EQ(FPSDisplay::latencyGap, 16.0f);
    ASSERT_TRUE(FramesUntil([] { return Count("##Network : E_LOAD_GAMEINFO") > 0; }));
    ASSERT_TRUE(FramesUntil([] { return Count("Unknown protocol ax receive!!! : E_NETWORKMATCH_LOAD_USERLINEUP_DATA") > 0; }));
    EXPECT_EQ(Count("[ Global ] RECV Packet >> E_LOAD_GAMEINFO"), 1);
    // The buff answer with code 2.
    EXPECT_EQ(ScreenCalls::Count("Toast 3000020"), 1);
    EXPECT_EQ(Count("Unknown protocol ax receive!!! : A_MATCH"), 0);
    EXPECT_TRUE(messages.empty());

    scene.Destroy();
    EXPECT_FALSE(scene.scene);
}

class MatchLatencyTest : public card_test::CardTablesTest {
protected:
    void SetUp() override {
        CardTablesTest::SetUp();
        // Warning above 100 ms, force-move above 200 ms, three in a row.
        std::string rows;
        for (int i = 0; i < static_cast<int>(IngameCommonData::Max); ++i)
            rows += (i == 5 ? "100" : i == 6 ? "200" : i == 7 ? "3" : "0") + std::string("\n");
        PutTable("IngameCommon", rows);
        ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
        NetworkManager::Initialize(nullptr);
        NetworkManager::Inst().ResetSendQ();
        ScreenCalls::Reset();
        Match::Instance::gameMgr = &gm;
    }
    void TearDown() override {
        Match::Instance::gameMgr = nullptr;
        GameData::matchDataMgr.reset();
        NetworkManager::Inst().Release();
        NetworkManager::Inst().ResetSendQ();
        IngameCommonTBL::Inst().Destroy();
        CardTablesTest::TearDown();
    }
    void Probe(uint32_t latency) {
        std::vector<uint8_t> body(8, 0);
        for (int i = 0; i < 4; ++i) body[4 + i] = static_cast<uint8_t>(latency >> (8 * i));
        Net::PacketRead reader(10032, body);
        protocol.OnRecvMessageAx(10032, reader);
    }
    static int LogCount(const std::string& fragment) {
        int n = 0;
        for (const std::string& line : engine::Log::Lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }
    void Running(bool running) {
        gm.gameState = std::make_unique<Match::GameState>(&gm);
        gm.gameState->state = running ? Match::GameStateType::Control : Match::GameStateType::None;
    }

    Match::GameManager gm;
    GamePlaySceneProtocol protocol;
};

TEST_F(MatchLatencyTest, CountersRiseAboveTheirLimitsResetAtOrBelowAndOpenTheBoxAtTheCheckCount) {
    struct Step {
        bool running;
        uint32_t latency;
        int limit, warning;
        const char* box;  // the box this probe opens, or none
    };
    const Step steps[] = {
        {true, 250, 1, 1, nullptr},
        {true, 250, 2, 2, nullptr},
        {true, 150, 0, 3, "Box WarningPing"},
        {true, 100, 0, 0, nullptr},
        {true, 201, 1, 1, nullptr},
        {true, 201, 2, 2, nullptr},
        {true, 201, 3, 3, "Box ForceMovePing"},
        {true, 201, 4, 4, "Box ForceMovePing"},
        // Before the match's first state the counters stand still, but one at the check count
        // still opens its box.
        {false, 10, 4, 4, "Box ForceMovePing"},
        {true, 200, 0, 5, "Box WarningPing"},
    };
    for (const Step& s : steps) {
        Running(s.running);
        ScreenCalls::Reset();
        Probe(s.latency);
        EXPECT_EQ(protocol.pingInsecurityLimitCount, s.limit) << s.latency;
        EXPECT_EQ(protocol.PingInsecurityWarningCount, s.warning) << s.latency;
        EXPECT_EQ(ScreenCalls::All(), s.box ? std::vector<std::string>{s.box} : std::vector<std::string>{}) << s.latency;
        EXPECT_EQ(FPSDisplay::latencyGap, static_cast<float>(s.latency));
        ASSERT_EQ(NetworkManager::Inst().SendQ().size(), 1u);
        EXPECT_EQ(NetworkManager::Inst().SendQ().back().packetType, 10031);
        NetworkManager::Inst().ResetSendQ();
    }
}

TEST_F(MatchLatencyTest, TheBuffAnswerAddsToTheUsersCardsAndSkipsUnknownOnes) {
    LoadCards({card_test::CardRow{101}});
    GameData::matchDataMgr = std::make_shared<Match::DataManager>(Match::GameMode::BasicMatch);
    // Card 7 +5 contact, card 99 (not on the user's team) +4 power; no gold, no cash.
    const std::vector<uint8_t> body = {0, 2, 7, 0, 0, 0, 1, 5, 99, 0, 0, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0};
    // Without the user's team the answer is a failure the pump reports.
    Net::PacketRead first(10094, body);
    EXPECT_THROW(protocol.OnRecv_A_BUY_BASIC_VERSUS_BUFF(first), engine::InvalidOperationException);

    auto team = std::make_shared<Match::TeamInfo>();
    team->myTeam = true;
    std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(7, 101);
    ASSERT_TRUE(card);
    team->players.push_back(card);
    GameData::matchDataMgr->teamMgr->AddTeam(team);
    // The card has not been in a match: its in-match layer comes with the buff.
    EXPECT_FALSE(card->addStatus());
    ScreenCalls::Reset();
    Net::PacketRead second(10094, body);
    protocol.OnRecv_A_BUY_BASIC_VERSUS_BUFF(second);
    ASSERT_TRUE(card->addStatus());
    int added = 0;
    for (int stat = 1; stat < 10; ++stat) added += card->addStatus()->Get(static_cast<PlayerStat>(stat));
    EXPECT_EQ(added, 5);
    EXPECT_EQ(ScreenCalls::All(), std::vector<std::string>{"MainTopUI.Refresh"});

    const struct {
        uint8_t code;
        const char* shown;
    } refused[] = {{1, "Toast 3000019"}, {2, "Toast 3000020"}, {5, nullptr}};
    for (const auto& c : refused) {
        ScreenCalls::Reset();
        Net::PacketRead reader(10094, std::vector<uint8_t>{c.code});
        protocol.OnRecv_A_BUY_BASIC_VERSUS_BUFF(reader);
        EXPECT_EQ(ScreenCalls::All(), c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{}) << int(c.code);
    }
    EXPECT_EQ(LogCount("[A_BUY_VERSUS_BUFF] Unknown serverCode : 5"), 1);
}

} // namespace
