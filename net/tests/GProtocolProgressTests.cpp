// The game server's progress writers as queued on the game link, the inning-change request's
// lock and overlay and its answer, and the quit notice.
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameScoreboard.h"
#include "match/records/GameRecorder.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "testing/EngineFixture.h"
#include "ui/WaitingUI.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Net::GProtocol;
using Net::PacketWriter;
using Bytes = std::vector<uint8_t>;

class GProtocolProgressTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        NetworkManager::Initialize(nullptr);
        NetworkManager::Inst().ResetSendQ();
        Net::Packet::UnlockAll();
        gm.gameInfo->gameScore = std::make_shared<Match::GameScoreboard>();
        gm.gameInfo->gameScore->Reset(1, 9, 12);
        gm.gameRecorder = std::make_unique<Match::GameRecorder>(&gm);
        gm.gameRecorder->awayTeam = std::make_unique<Match::TeamRecorder>();
        gm.gameRecorder->homeTeam = std::make_unique<Match::TeamRecorder>();
        Match::Instance::gameMgr = &gm;
        engine::Ref<engine::Object> overlay = engine::Object::Create("Waiting");
        WaitingUI::main = overlay->AddComponent<WaitingUI>();
    }
    void TearDown() override {
        Match::Instance::gameMgr = nullptr;
        WaitingUI::main = {};
        Net::Packet::UnlockAll();
        NetworkManager::Inst().ResetSendQ();
        EngineFixture::TearDown();
    }
    // The one packet queued since the last call: game server, no cipher; its body.
    static Bytes Queued(uint16_t id) {
        const auto& queue = NetworkManager::Inst().SendQ();
        EXPECT_EQ(queue.size(), 1u);
        if (queue.size() != 1) return {};
        const NetworkSend packet = queue.front();
        NetworkManager::Inst().ResetSendQ();
        EXPECT_EQ(packet.packetType, id);
        EXPECT_EQ(packet.serverType, SERVER_TYPE::GSERVER);
        EXPECT_EQ(packet.eENC, PACKET_ENCRYPT_TYPE::pET_NONE);
        return packet._buff;
    }
    static int Lines(const std::string& text) {
        int n = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries()) n += entry.text.find(text) != std::string::npos;
        return n;
    }
    Match::GameManager gm;
};

// The tail both progress reports end with, for a keeper with nothing kept and no teams: the
// three empty runners, no decision pitchers, no pattern, no situations, no staminas.
Bytes EmptyTail() {
    PacketWriter pw;
    for (int i = 0; i < 9; ++i) pw.Serialize(static_cast<int32_t>(0));
    for (int i = 0; i < 5; ++i) pw.Serialize(static_cast<uint8_t>(0));
    return pw.TakeBody();
}

TEST_F(GProtocolProgressTest, TheWritersQueueTheirBodiesUnderTheCallersId) {
    gm.gameRecorder->homeTeam->holdCondition = 0x01020304;
    gm.gameInfo->gameScore->SetInningScore(1, Match::InningType::Top, 2);
    gm.gameInfo->gameScore->SetInningScore(3, Match::InningType::Bottom, 1);
    const Match::GameKeeper& keeper = *gm.gameKeeper;
    // inning, half, half-inning runs, two zeros, five empty record lists.
    PacketWriter head;
    head.Serialize(static_cast<uint8_t>(keeper.playInning()));
    head.Serialize(static_cast<uint8_t>(keeper.playInningType()));
    head.Serialize(static_cast<int16_t>(keeper.playInningScore()));
    for (int i = 0; i < 7; ++i) head.Serialize(static_cast<uint8_t>(0));
    Bytes turnEnd = head.TakeBody();
    // pitch count, batter index, outs, strikes, balls.
    for (int i = 0; i < 8; ++i) turnEnd.push_back(0);
    const Bytes tail = EmptyTail();
    turnEnd.insert(turnEnd.end(), tail.begin(), tail.end());

    Bytes skipped(48, 0);
    skipped[0] = 2;    // top of the first
    skipped[28] = 1;   // bottom of the third: 12 + 2 scores in
    skipped.insert(skipped.end(), {0, 0, 0, 0, 0, 0, 0});  // two zeros, five empty record lists
    skipped.push_back(static_cast<uint8_t>(keeper.playInning()));
    skipped.push_back(static_cast<uint8_t>(keeper.playInningType()));
    skipped.insert(skipped.end(), {static_cast<uint8_t>(keeper.playInningScore()), 0});
    for (int i = 0; i < 8 + 2 + 3; ++i) skipped.push_back(0);
    skipped.insert(skipped.end(), tail.begin(), tail.end());

    struct Case {
        const char* what;
        uint16_t id;
        std::function<Net::Result()> send;
        Bytes body;
    };
    const Case cases[] = {
        {"play type", 7801, [] { return GProtocol::OnSend_N_INGAME_PLAYTYPE_CHANGE(7801, 3); }, {3}},
        {"hold condition of home", 7802, [] { return GProtocol::OnSend_N_INGAME_HOLDCONDITION(7802, FieldType::Home); },
         {1, 4, 3, 2, 1}},
        {"hold condition of away", 7802, [] { return GProtocol::OnSend_N_INGAME_HOLDCONDITION(7802, FieldType::Away); },
         {0, 0, 0, 0, 0}},
        {"turn end", 7803, [] { return GProtocol::OnSend_N_INGAME_TURNEND(7803); }, turnEnd},
        {"highlight skipped", 7804, [] { return GProtocol::OnSend_N_INGAME_HIGHLIGHT_SKIPPED(7804); }, skipped},
        {"quit", 7017, [] { return GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT(); }, {}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.send().isOK()) << c.what;
        EXPECT_EQ(Queued(c.id), c.body) << c.what;
    }
    EXPECT_TRUE(Net::Packet::List(SERVER_TYPE::GSERVER).empty());
}

TEST_F(GProtocolProgressTest, WithoutAMatchTheReportsFailAndQueueNothing) {
    Match::Instance::gameMgr = nullptr;
    engine::Log::Clear();
    EXPECT_FALSE(GProtocol::OnSend_N_INGAME_TURNEND(7803).isOK());
    EXPECT_FALSE(GProtocol::OnSend_N_INGAME_HIGHLIGHT_SKIPPED(7804).isOK());
    EXPECT_FALSE(GProtocol::OnSend_R_INGAME_INNING_CHANGE(7811).isOK());
    EXPECT_EQ(Lines("!!!--ERROR--!!!"), 3);
    EXPECT_TRUE(NetworkManager::Inst().SendQ().empty());
    EXPECT_FALSE(Net::Packet::IsLock(7811));
}

// The request holds its id and the overlay until its answer; the answer frees both and the
// keeper's hold, and only logs an inning that differs from the keeper's.
TEST_F(GProtocolProgressTest, TheInningChangeIsLockedUntilItsAnswer) {
    const Match::GameKeeper& keeper = *gm.gameKeeper;
    const uint8_t half = static_cast<uint8_t>(keeper.playInningType());
    const uint8_t inning = static_cast<uint8_t>(keeper.playInning());
    EXPECT_TRUE(GProtocol::OnSend_R_INGAME_INNING_CHANGE(7811).isOK());
    EXPECT_EQ(Queued(7811), (Bytes{half, inning}));
    EXPECT_EQ(GProtocol::OnSend_R_INGAME_INNING_CHANGE(7811).client(), Net::Result::kLocked);
    EXPECT_TRUE(NetworkManager::Inst().SendQ().empty());
    EXPECT_EQ(WaitingUI::main->activeCount, 1);

    struct Case {
        Bytes body;
        bool ok;
        int logged;
    };
    const Case cases[] = {
        {{0, 0, half, inning}, true, 0},
        {{0, 0, half, static_cast<uint8_t>(inning + 1)}, true, 1},
        {{3, 0}, false, 0},
    };
    for (const Case& c : cases) {
        if (!Net::Packet::IsLock(7811)) {
            ASSERT_TRUE(GProtocol::OnSend_R_INGAME_INNING_CHANGE(7811).isOK());
            NetworkManager::Inst().ResetSendQ();
        }
        engine::Log::Clear();
        Net::PacketRead reader(7812, c.body);
        EXPECT_EQ(GProtocol::OnRead_A_INGAME_INNING_CHANGE(7811, reader).isOK(), c.ok);
        EXPECT_FALSE(Net::Packet::IsLock(7811));
        EXPECT_EQ(WaitingUI::main->activeCount, 0);
        EXPECT_EQ(Lines("[INGAME] Protocol Type : 7811 error!"), c.logged);
    }
    // No match: the answer's result carries client code 1001.
    Match::Instance::gameMgr = nullptr;
    Net::PacketRead reader(7812, Bytes{0, 0});
    EXPECT_EQ(GProtocol::OnRead_A_INGAME_INNING_CHANGE(7811, reader).client(), 1001);
}

} // namespace
