// The queue, pairing, ranking-battle and buff messages byte by byte: the writers' bodies and
// locks, the join answers that continue an unfinished match, the pairing that connects to the
// match server and joins there, the ranking list with the user's own entry, the reward and
// ticket events and the refusal of bodies that break their layout.
#include "app/GameData.h"
#include "app/GameGlobal.h"
#include "common/ScreenCalls.h"
#include "engine/core/Engine.h"
#include "engine/testing/LoopbackPeer.h"
#include "match/loading/DataManager.h"
#include "match/records/GameReward.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "net/GProtocol.h"
#include "net/tests/CodecFixture.h"
#include "net/tests/NetTestPeer.h"
#include "scenes/BasicModeMatchManager.h"
#include "scenes/MainTopUI.h"
#include "scenes/RankingBattleManager.h"
#include "scenes/RankingBattleMatchManager.h"
#include "tables/TableManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using codec_test::Bytes;
using codec_test::CodecTest;
using Match::E_GAME_MODE;
using Match::GameSubMode;
using BasicModeMatchManager = Vark::Orv3::GamePlay::BasicMode::BasicModeMatchManager;

// Brings the game's singletons to a known state around each test, because the handlers under test
// write to them instead of returning what they read.
class VersusCodecTest : public CodecTest {
protected:
    void SetUp() override {
        CodecTest::SetUp();
        // The tables are loaded ahead of the managers, and a failed load ends the set-up here
        // instead of letting every later check fail on missing rows.
        ASSERT_TRUE(AppTables::Initialize());
        UserInfo::Initialize();
        // Account 4242 is the local user. The ranking test looks for this id as the user's own
        // entry.
        UserInfo::Inst().SetAccountInfo(4242, "Gulls", 3, 82, 0);
        UserTeamManager::Inst().Initialize();
        ItemManager::Inst().Initialize();
        RankingBattleManager::Inst().Initialize();
        // After the reset the match mode is NetworkMatch, so a test that still finds NetworkMatch
        // knows that the handler applied no mode.
        GameData::Reset();
        RankingBattleMatchManager::Inst().matchDataMgr.reset();
        RankingBattleMatchManager::Inst().isContinue = false;
        // Cleared last, so that error lines logged by the set-up itself are not counted by
        // errorLines in a test.
        engine::Log::Clear();
    }
    void TearDown() override {
        GameData::Reset();
        RankingBattleMatchManager::Inst().matchDataMgr.reset();
        BasicModeMatchManager::Inst().matchDataMgr.reset();
        ItemManager::Inst().Destroy();
        UserInfo::Destroy();
        CodecTest::TearDown();
    }
    // Every packet queued since the last call, oldest first, and the queue emptied.
    static std::vector<NetworkSend> Taken() {
        // Copied out before the reset, since the reset empties the queue these elements live in.
        std::vector<NetworkSend> out(net().SendQ().begin(), net().SendQ().end());
        net().ResetSendQ();
        return out;
    }
    // Runs engine frames until the predicate holds, and returns false after five seconds. The
    // predicate is tested before the clock, so a condition that already holds runs no frame.
    static bool FramesUntil(const std::function<bool()>& predicate) {
        const auto start = std::chrono::steady_clock::now();
        while (!predicate()) {
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5)) return false;
            engine::Engine::Frame();
            // A short pause between frames keeps the loop from spinning at full load while it
            // waits for the socket's other end.
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return true;
    }
};

// Sends each request twice. The first must be queued with the right id, server and body, and the
// second must be turned away by the lock the first one took. No answer arrives during the test, so
// the locks pile up and the overlay count grows by one with each case.
TEST_F(VersusCodecTest, EveryRequestWritesItsBodyUnderItsOwnLock) {
    struct Case {
        const char* what;
        std::function<Net::Result()> send;
        uint16_t id;
        SERVER_TYPE server;
        Bytes body;
    };
    // A game mode goes out as one byte, while the continue request writes its sub-mode as four.
    // The buff body is 14 bytes: the four-byte first argument, the mode byte, the count byte 2 and
    // two four-byte buff ids. Values such as 0x01020304 have differing bytes, so a swapped byte
    // order would show.
    const Case cases[] = {
        {"AI queue", [] { return Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(E_GAME_MODE::E_EVENT_RANKING_AI); }, 7301,
         SERVER_TYPE::GSERVER, Bytes().u8(1)},
        {"user queue", [] { return Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(E_GAME_MODE::E_EVENT_RANKING_NETWORK); },
         7305, SERVER_TYPE::GSERVER, Bytes().u8(2)},
        {"continue", [] { return Net::GProtocol::OnSend_R_VERSUS_ACTION_MATCH_CONTINUE(GameSubMode::RankingBattle_Network); },
         7309, SERVER_TYPE::GSERVER, Bytes().i32(2)},
        {"AI cancel", [] { return Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL(); }, 7303, SERVER_TYPE::GSERVER, Bytes()},
        {"user cancel", [] { return Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL(); }, 7307, SERVER_TYPE::GSERVER, Bytes()},
        {"ranking info", [] { return Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO(); }, 7311, SERVER_TYPE::GSERVER, Bytes()},
        {"buffs",
         [] { return Net::GProtocol::OnSend_R_BUY_VERSUS_BUFF(0x01020304, E_GAME_MODE::E_EVENT_RANKING_NETWORK, {5, 0x0600}); },
         10093, SERVER_TYPE::ASERVER, Bytes().i32(0x01020304).u8(2).u8(2).i32(5).i32(0x0600)},
    };
    int raised = 0;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.send().isOK()) << c.what;
        ++raised;
        EXPECT_EQ(sentId(), c.id) << c.what;
        // The queue is not emptied between cases, so the request just sent is the one at the back.
        EXPECT_EQ(net().SendQ().back().serverType, c.server) << c.what;
        EXPECT_EQ(sentBody(), c.body.out) << c.what;
        EXPECT_EQ(overlay(), raised) << c.what;
        // If a refused send raised the overlay too, a single answer could not bring it down again,
        // hence the second count check below.
        EXPECT_EQ(c.send().client(), Net::Result::kLocked) << c.what;
        EXPECT_EQ(overlay(), raised) << c.what;
    }
}

// The count is written as one byte, in which 256 would wrap to 0 while 256 ids followed. The
// refusal has to come before the lock, because a request that was never sent gets no answer to
// release it.
TEST_F(VersusCodecTest, MoreBuffsThanTheCountByteHoldsAreRefusedBeforeTheLock) {
    const std::vector<int32_t> many(256, 7);
    const Net::Result result = Net::GProtocol::OnSend_R_BUY_VERSUS_BUFF(1, E_GAME_MODE::E_BASIC_VERSUS, many);
    EXPECT_EQ(result.client(), Net::Result::kFailed);
    EXPECT_EQ(net().SendQCount(), 0u);
    EXPECT_FALSE(Net::Packet::IsLock(10093, SERVER_TYPE::ASERVER));
    EXPECT_EQ(overlay(), 0);
    EXPECT_EQ(errorLines("R_BUY_VERSUS_BUFF refused"), 1);
    // 255 still fit.
    EXPECT_TRUE(Net::GProtocol::OnSend_R_BUY_VERSUS_BUFF(1, E_GAME_MODE::E_BASIC_VERSUS, std::vector<int32_t>(255, 7)).isOK());
    // Four bytes of the first argument, one of mode, one of count and 255 ids of four bytes make
    // 1026.
    EXPECT_EQ(sentBody().size(), 4u + 2u + 255u * 4u);
}

// Both join answers start with a result byte, and 1 means that an unfinished match is to be
// continued. The handler then sends the continue request and sets up the match the sub-mode names.
// Sub-modes 0 and 1 are accepted from the AI queue, 2 from the user queue; others are logged as
// invalid, yet the continue request still goes out with the number received.
TEST_F(VersusCodecTest, JoinAnswersContinueAnUnfinishedMatchOfTheirSubModes) {
    struct Case {
        const char* what;
        bool aiQueue;
        Bytes body;
        // The continue request's sub-mode, none when not sent.
        std::optional<int> continued;
        // NetworkMatch is the value left by the reset, so here it stands for a case in which no
        // match was set up.
        Match::GameMode mode;
        int basicSetUps;
        int rankingSetUps;
        bool rankingContinue;
        int invalidLines;
        // Bytes the handler leaves unread. The user answer reads the sub-mode only when it
        // continues a match, so a queued answer with one attached leaves its 4 bytes.
        size_t left;
    };
    const Case cases[] = {
        {"AI queued: the mode is read all the same", true, Bytes().u8(0).i32(1), {}, Match::GameMode::NetworkMatch, 0, 0, false, 0, 0},
        {"AI continues the basic mode", true, Bytes().u8(1).i32(0), 0, Match::GameMode::BasicMatch, 1, 0, false, 0, 0},
        {"AI continues a ranking battle", true, Bytes().u8(1).i32(1), 1, Match::GameMode::RankingBattleMatch, 0, 1, true, 0, 0},
        {"AI with an unknown sub-mode", true, Bytes().u8(1).i32(7), 7, Match::GameMode::NetworkMatch, 0, 0, false, 1, 0},
        {"user queued: no mode follows", false, Bytes().u8(0).i32(2), {}, Match::GameMode::NetworkMatch, 0, 0, false, 0, 4},
        {"user continues", false, Bytes().u8(1).i32(2), 2, Match::GameMode::RankingBattleMatch, 0, 1, true, 0, 0},
        {"user with the AI's sub-mode", false, Bytes().u8(1).i32(1), 1, Match::GameMode::NetworkMatch, 0, 0, false, 1, 0},
        {"user refused", false, Bytes().u8(3), {}, Match::GameMode::NetworkMatch, 0, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        GameData::Reset();
        RankingBattleMatchManager::Inst().isContinue = false;
        BasicModeMatchManager::Inst().Clear();
        // The call counter runs on through all cases, so each one compares against the value it
        // started from.
        const int ranking = ScreenCalls::Count("RankingBattleMatchManager.Create_MatchDataManager");
        // A continue request sent by an earlier case is never answered here. Its lock would make
        // the next case's continue request fail as locked.
        Unlock();
        ASSERT_TRUE((c.aiQueue ? Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_JOIN(E_GAME_MODE::E_BASIC_VERSUS)
                               : Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(E_GAME_MODE::E_EVENT_RANKING_NETWORK))
                        .isOK());
        // Throws away the join request itself, so that the next Taken holds only what the answer
        // handler queued.
        Taken();
        engine::Log::Clear();
        Net::PacketRead pr = Reader(c.body);
        const Net::Result result = c.aiQueue ? Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_JOIN(pr)
                                             : Net::GProtocol::OnRecv_R_VERSUS_ACTION_Q_JOIN(pr);
        EXPECT_EQ(result.server(), c.body.out[0]) << c.what;
        EXPECT_EQ(pr.Remaining(), c.left) << c.what;
        // The lock of the join goes whatever the result byte says, including a refusal; otherwise
        // the player could not queue again.
        EXPECT_FALSE(Net::Packet::IsLock(c.aiQueue ? 7301 : 7305)) << c.what;
        const std::vector<NetworkSend> sent = Taken();
        if (c.continued) {
            ASSERT_EQ(sent.size(), 1u) << c.what;
            EXPECT_EQ(sent[0].packetType, 7309) << c.what;
            EXPECT_EQ(sent[0]._buff, Bytes().i32(*c.continued).out) << c.what;
        } else {
            EXPECT_TRUE(sent.empty()) << c.what;
        }
        EXPECT_EQ(GameData::matchMode, c.mode) << c.what;
        EXPECT_EQ(BasicModeMatchManager::Inst().matchDataMgr ? 1 : 0, c.basicSetUps) << c.what;
        EXPECT_EQ(ScreenCalls::Count("RankingBattleMatchManager.Create_MatchDataManager") - ranking, c.rankingSetUps) << c.what;
        EXPECT_EQ(RankingBattleMatchManager::Inst().isContinue, c.rankingContinue) << c.what;
        EXPECT_EQ(errorLines("Invalid GameSubMode"), c.invalidLines) << c.what;
    }
}

// The answer carries a two-byte result, the game number, an address and a port. The number goes
// into the current set-up and the address to the match server's link, and both happen only when
// the result is 0 and a set-up exists.
TEST_F(VersusCodecTest, AContinueAnswerPointsTheMatchLinkAtItsServer) {
    struct Case {
        const char* what;
        Bytes body;
        bool withSetUp;
        int gameNo;
        bool addressed;
    };
    const Case cases[] = {
        {"continued without a set-up", Bytes().i16(0).i32(918).ascii("127.0.0.9").i16(7777), false, 0, false},
        {"refused", Bytes().i16(3), true, 0, false},
        {"continued", Bytes().i16(0).i32(918).ascii("127.0.0.9").i16(7777), true, 918, true},
    };
    for (const Case& c : cases) {
        NetworkManager::Initialize(nullptr);
        GameData::matchDataMgr = c.withSetUp ? std::make_shared<Match::DataManager>(Match::GameMode::RankingBattleMatch) : nullptr;
        engine::Log::Clear();
        Net::PacketRead pr = Reader(c.body, 7310);
        // The answer comes in on the game server's link, while the address it carries is for the
        // other link, ASERVER.
        pr.serverType = static_cast<int32_t>(SERVER_TYPE::GSERVER);
        const Net::Result result = Net::GProtocol::OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE(pr);
        EXPECT_EQ(result.packetName(), "PROTOCOL_TYPE.A_VERSUS_ACTION_MATCH_CONTINUE") << c.what;
        // The result is written low byte first, so the first byte of the body is enough to tell 0
        // from 3.
        EXPECT_EQ(result.isOK(), c.body.out[0] == 0) << c.what;
        if (GameData::matchDataMgr) {
            EXPECT_EQ(GameData::matchDataMgr->setInfo->gameNo, c.gameNo) << c.what;
        }
        const NetworkManager::ConnectAddress* address = net().FindAddress(SERVER_TYPE::ASERVER);
        // An address entry may exist with other contents, so the check compares the values and not
        // just the presence of an entry.
        EXPECT_EQ(address && address->IPAddress == "127.0.0.9" && address->Port == 7777, c.addressed) << c.what;
        EXPECT_EQ(errorLines("Failed OnRecv_A_VERSUS_ACTION_MATCH_CONTINUE : Return Code 3"), c.body.out[0] == 3 ? 1 : 0)
            << c.what;
        // Ends whatever the addressed case may have begun on this link before the next case or
        // test uses it.
        net().Disconnect(SERVER_TYPE::ASERVER);
    }
}

// Plays the match server with a scripted local peer. The handler makes the set-up at once, but the
// game mode and the join request follow only after the connection is accepted, so the test checks
// the state before and after the frames run.
TEST_F(VersusCodecTest, APairingConnectsToTheMatchServerAndJoinsThere) {
    const std::string device = GameGlobal::GetDeviceID();
    // Eight bytes of frame header, a two-byte length with the device id's characters, then the
    // match id and the sub-mode at four bytes each.
    const size_t joinFrame = 8 + 2 + device.size() + 4 + 4;
    engine::Testing::LoopbackPeer peer;
    // The script takes the client's first frame of 41 bytes, accepts the connection, reads the
    // join request and then holds the link open.
    peer.Accept().Read(41).Send(net_test::ConnectResult(5, true)).Read(joinFrame).Stall(-1);
    ASSERT_TRUE(peer.Start());
    // Set to true beforehand so that the check below can prove the pairing cleared it.
    RankingBattleMatchManager::Inst().isContinue = true;
    int32_t matchID = 0;
    // The peer has to be started before this body is built, because the body carries the port it
    // listens on.
    Net::PacketRead pr = Reader(Bytes().i32(5150).i32(1).ascii("127.0.0.1").i16(peer.Port()));
    Net::GProtocol::OnRecv_E_MATCH_MATCHING(pr, matchID);
    EXPECT_EQ(matchID, 5150);
    ASSERT_TRUE(RankingBattleMatchManager::Inst().matchDataMgr);
    EXPECT_EQ(RankingBattleMatchManager::Inst().matchDataMgr->setInfo->gameNo, 5150);
    // A new pairing is a new match.
    EXPECT_FALSE(RankingBattleMatchManager::Inst().isContinue);
    // The mode triple waits for the connect.
    EXPECT_EQ(GameData::matchMode, Match::GameMode::NetworkMatch);

    // The connection advances only as frames run. Waiting for the full byte count ensures the join
    // frame is whole before it is split and compared.
    ASSERT_TRUE(FramesUntil([&] { return peer.Received().size() >= 41 + joinFrame; })) << peer.Failure();
    EXPECT_EQ(GameData::matchMode, Match::GameMode::RankingBattleMatch);
    EXPECT_EQ(GameData::matchSubMode, GameSubMode::RankingBattle_Simul);
    EXPECT_EQ(GameData::e_GAME_MODE, E_GAME_MODE::E_EVENT_RANKING_AI);
    const std::vector<net_test::Received> frames = net_test::Frames(peer.Received());
    // An assertion and not an expectation, since the lines after it index the second frame.
    ASSERT_GE(frames.size(), 2u);
    EXPECT_EQ(frames[1].id, 10001);
    // The device id, the match id and the sub-mode.
    EXPECT_EQ(frames[1].body, Bytes().ascii(device).i32(5150).i32(1).out);
    net().Disconnect(SERVER_TYPE::ASERVER);
}

// The sub-mode is judged after the id is handed out, so sub-mode 4 still yields match id 77, but
// no set-up and no address. A body that breaks its layout is different: it yields nothing, not
// even the id at its start.
TEST_F(VersusCodecTest, APairingOfAnUnknownSubModeHandsOutItsIdOnly) {
    int32_t matchID = 0;
    Net::PacketRead pr = Reader(Bytes().i32(77).i32(4).ascii("127.0.0.9").i16(9));
    Net::GProtocol::OnRecv_E_MATCH_MATCHING(pr, matchID);
    EXPECT_EQ(matchID, 77);
    EXPECT_EQ(errorLines("invalid GameSubMode type : 4"), 1);
    EXPECT_FALSE(RankingBattleMatchManager::Inst().matchDataMgr);
    const NetworkManager::ConnectAddress* address = net().FindAddress(SERVER_TYPE::ASERVER);
    EXPECT_FALSE(address && address->IPAddress == "127.0.0.9" && address->Port == 9);

    // A pairing with a high byte in its address is refused whole.
    Net::PacketRead bad = Reader(Bytes().i32(78).i32(1).ascii("127.0.0.\xC1").i16(9));
    // Without this, the 77 from the first pairing would still be in the variable and the check for
    // an untouched id would mean nothing.
    matchID = 0;
    Net::GProtocol::OnRecv_E_MATCH_MATCHING(bad, matchID);
    EXPECT_EQ(matchID, 0);
    EXPECT_FALSE(RankingBattleMatchManager::Inst().matchDataMgr);
    EXPECT_EQ(errorLines("E_MATCH_MATCHING refused"), 1);
}

// A ranking-battle info body: result, the event's fields, the user's rank and points, the listed
// users (account, club, nation, picture, name, points), one reward card, one item and one
// currency.
Bytes RankingInfo(int result, int rank, int points, const std::vector<std::pair<int, int>>& listed) {
    Bytes b;
    // The ranking test finds 31 again as the event id, 4 as the season, 1800 as the match timer's
    // seconds, 2 as the play type and 5 as the winning streak.
    b.u8(result).i32(31).i32(4).i32(3600).i32(1800).i32(600).i32(300).u8(2).i32(5);
    b.i32(rank).i32(points).i32(7200).u8(1).i32(77).i32(1).i32(6);
    // The count is one byte, so a list passed in here must stay within 255 users.
    b.u8(static_cast<int>(listed.size()));
    for (const auto& [account, pts] : listed) b.i32(account).u8(3).u8(82).i32(2).text("U" + std::to_string(account)).i32(pts);
    // After the card's own id and its table id come rank 2, level 5 and the lock flag, in that
    // order.
    b.u8(1).i32(9001).i32(2401001).u8(2).u8(5).u8(1);
    b.u8(1).i32(0).i32(1).i32(40).i32(0);
    // Currency type 3 is read back as GoldenBall, and its amount takes eight bytes.
    b.u8(1).u8(3).i64(25);
    return b;
}

// Ranks of listed users are worked out from their points, and equal points share a rank: 900, 800
// and 800 give 1, 2 and 2. The local user is added at the end with the rank the server sent,
// unless the list already holds that account, in which case no second entry appears.
TEST_F(VersusCodecTest, TheRankingListKeepsTheUsersOwnRankAndEntryOnce) {
    RankingBattleManager& rb = RankingBattleManager::Inst();
    struct Case {
        const char* what;
        Bytes body;
        // Account ids in list order with their ranks.
        std::vector<std::pair<int, int>> ranked;
    };
    const Case cases[] = {
        {"nobody listed: the rank as sent", RankingInfo(0, 1500, 90, {}), {{4242, 1500}}},
        {"failed answers still update", RankingInfo(3, 12, 90, {}), {{4242, 12}}},
        {"listed below the top", RankingInfo(0, 1500, 90, {{1, 900}, {2, 800}, {3, 800}}),
         {{1, 1}, {2, 2}, {3, 2}, {4242, 1500}}},
        {"the user among the listed", RankingInfo(0, 2, 850, {{1, 900}, {4242, 850}, {3, 800}}),
         {{1, 1}, {4242, 2}, {3, 3}}},
    };
    for (const Case& c : cases) {
        // Each answer needs its own request, which raises the overlay that the handler must bring
        // back to 0.
        ASSERT_TRUE(Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO().isOK()) << c.what;
        Net::PacketRead pr = Reader(c.body);
        const Net::Result result = Net::GProtocol::OnRecv_A_RANKING_BATTLE_INFO(pr);
        EXPECT_EQ(result.server(), c.body.out[0]) << c.what;
        EXPECT_EQ(pr.Remaining(), 0u) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
        std::vector<std::pair<int, int>> ranked;
        for (const auto& entry : *rb.lstRanking) ranked.emplace_back(entry->account.accountID, entry->ranking);
        EXPECT_EQ(ranked, c.ranked) << c.what;
        ASSERT_TRUE(rb.userRanking) << c.what;
        EXPECT_TRUE(rb.userRanking->isUser) << c.what;
    }
    // These fields are the same in every body above, so the checks hold for the last answer
    // applied.
    EXPECT_EQ(rb.eventUID, 31);
    EXPECT_EQ(rb.seasonNo, 4);
    EXPECT_EQ(rb.btPlayType, 2);
    EXPECT_EQ(rb.streakWin, 5);
    EXPECT_TRUE(rb.isContinue());
    ASSERT_TRUE(rb.ticketInfo);
    EXPECT_EQ(rb.ticketInfo->ticketTID, 77);
    EXPECT_EQ(rb.ticketInfo->ticketCount, 6);
    // The timer runs in real time, so two seconds of slack cover the time the test itself takes.
    EXPECT_NEAR(rb.matchTimer.totalSeconds(), 1800, 2);
    ASSERT_TRUE(rb.lstRewardPlayer);
    ASSERT_EQ(rb.lstRewardPlayer->size(), 1u);
    EXPECT_EQ(rb.lstRewardPlayer->at(0).cardTID, 2401001);
    EXPECT_TRUE(rb.lstRewardPlayer->at(0).isCardLock);
    ASSERT_TRUE(rb.lstRewardMoney);
    EXPECT_EQ(rb.lstRewardMoney->at(0).type, MoneyType::GoldenBall);
    EXPECT_EQ(rb.lstRewardMoney->at(0).value, 25);
    // The reward card is in the inventory, locked, with its level and rank.
    const Roster::Card card = UserTeamManager::Inst().roster->FindCard(9001);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->isLock);
    EXPECT_EQ(card->playerLevel(), 5);
    EXPECT_EQ(card->playerRank(), 2);

    // A name running past the body: the model is as the last answer left it.
    ASSERT_TRUE(Net::GProtocol::OnSend_R_RANKING_BATTLE_INFO().isOK());
    // The first 60 bytes are 55 of event fields, the user count and the four-byte account id 8, so
    // the entry breaks off after its id.
    Net::PacketRead bad = Reader(RankingInfo(0, 1, 1, {{8, 1}}).first(60));
    EXPECT_EQ(Net::GProtocol::OnRecv_A_RANKING_BATTLE_INFO(bad).client(), Net::Result::kFailed);
    // Three entries and rank 2 come from the last good case. Applying any of the broken body would
    // have shown account 8 or rank 1.
    EXPECT_EQ(rb.lstRanking->size(), 3u);
    EXPECT_EQ(rb.userRanking->ranking, 2);
    EXPECT_EQ(overlay(), 0);
}

// The body holds a result and then two groups of cards, items and currencies: the reward and the
// bonus. They land in the set-up of the ranking battle, and reward cards also enter the roster.
TEST_F(VersusCodecTest, TheMatchRewardGoesToTheRankingBattlesSetUp) {
    Bytes body;
    body.u8(0);
    body.u8(1).i32(9100).i32(2401002).u8(1).u8(3).u8(0);
    body.u8(2).i32(0).i32(1).i32(10).i32(0).i32(0).i32(2).i32(20).i32(0);
    body.u8(1).u8(0).i64(500);
    body.u8(0);
    body.u8(1).i32(0).i32(3).i32(30).i32(0);
    body.u8(1).u8(1).i64(7);

    // No set-up exists yet, so the well-formed body has nowhere to go and only an error line
    // results.
    Net::PacketRead orphan = Reader(body);
    Net::GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(orphan);
    EXPECT_EQ(errorLines("without a ranking battle match"), 1);

    auto setUp = RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode::RankingBattleMatch,
                                                                   GameSubMode::RankingBattle_Network);
    Net::PacketRead pr = Reader(body);
    Net::GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(pr);
    EXPECT_EQ(pr.Remaining(), 0u);
    const Match::GameReward& reward = *setUp->gameReward;
    ASSERT_TRUE(reward.rewardItem);
    EXPECT_EQ(reward.rewardItem->count(), 2);
    ASSERT_TRUE(reward.bonusRewardItem);
    EXPECT_EQ(reward.bonusRewardItem->count(), 1);
    EXPECT_TRUE(UserTeamManager::Inst().roster->FindCard(9100));

    // A currency outside its members: nothing of the body is applied.
    Bytes bad = body;
    // Index 47 is the type byte of the first currency: one result byte, a card count, a card of 11
    // bytes, an item count, two items of 16 bytes and a currency count come before it.
    bad.out[1 + 1 + 11 + 1 + 32 + 1] = 9;
    // A new set-up starts without rewards, so the items stored by the accepted body cannot be
    // mistaken for these.
    auto fresh = RankingBattleMatchManager::Create_MatchDataManager(Match::GameMode::RankingBattleMatch,
                                                                   GameSubMode::RankingBattle_Network);
    Net::PacketRead refused = Reader(bad);
    Net::GProtocol::OnRecv_E_EVENT_VERSUS_REWARD(refused);
    EXPECT_EQ(errorLines("E_EVENT_VERSUS_REWARD refused"), 1);
    EXPECT_FALSE(fresh->gameReward->rewardItem);
}

// The ticket with table id 1 is kept in two places, the event's ticket info and the item
// inventory, each starting at 5. The server sends the remaining count, not the number spent, so a
// value of 4 is stored as it is and not subtracted.
TEST_F(VersusCodecTest, ASpentTicketLeavesTheCountTheServerSends) {
    RankingBattleManager& rb = RankingBattleManager::Inst();
    rb.SetTicketInfo(1, 2, 5);
    ASSERT_TRUE(ItemManager::Inst().AddItem(600, 1, 5, 0, 0, 0));
    const int refreshes = ScreenCalls::Count("MainTopUI.Refresh");
    struct Case {
        int ticketTID;
        int value;
        int eventCount;
        int itemCount;
    };
    // The value is the tickets left: both counts take it; another ticket leaves the event's.
    for (const Case& c : {Case{1, 4, 4, 4}, Case{1, 0, 0, 0}, Case{2, 9, 0, 0}}) {
        Net::PacketRead pr = Reader(Bytes().i32(-1).i32(c.ticketTID).i32(c.value));
        EXPECT_TRUE(Net::GProtocol::OnRecv_E_VERSUS_USE_EVENT_TICKET(pr).isOK());
        EXPECT_EQ(rb.ticketInfo->ticketCount, c.eventCount) << c.ticketTID << " " << c.value;
        // An item whose count falls to 0 is no longer owned.
        const ItemManager::ItemPtr owned = ItemManager::Inst().GetItemByTID(1);
        EXPECT_EQ(owned ? owned->itemCount() : 0, c.itemCount) << c.ticketTID << " " << c.value;
    }
    // One refresh for each accepted answer, including the one about ticket 2 that left the event's
    // count alone.
    EXPECT_EQ(ScreenCalls::Count("MainTopUI.Refresh") - refreshes, 3);
    EXPECT_EQ(rb.ticketInfo->ticketCost, 2);
    // Eight bytes where twelve are needed. The answer fails before the refresh, so the count below
    // stays at 3.
    Net::PacketRead shortBody = Reader(Bytes().i32(-1).i32(1));
    EXPECT_EQ(Net::GProtocol::OnRecv_E_VERSUS_USE_EVENT_TICKET(shortBody).client(), Net::Result::kFailed);
    EXPECT_EQ(ScreenCalls::Count("MainTopUI.Refresh") - refreshes, 3);
}

// A bought answer lists buff id, stat and value, then the gold and cash to take off. Buff 7
// appears twice with stat 1, so its values 2 and 3 add up to 5, while buff 8 keeps 4 on stat 9.
// The wallet goes from 1000 to 900 gold and from 50 to 40 cash.
TEST_F(VersusCodecTest, ABuffAnswerAddsRepeatedStatsAndPaysFromTheWallet) {
    UserInfo::Inst().SetMoney(MoneyType::Gold, 1000);
    UserInfo::Inst().SetMoney(MoneyType::Cash, 50);
    struct Case {
        const char* what;
        Bytes body;
        // A refusal by the server leaves the client code at 0; only a broken body sets kFailed.
        uint16_t client;
        bool handedOut;
        int64_t gold;
        int64_t cash;
    };
    const Case cases[] = {
        {"refused by the server", Bytes().u8(2), 0, false, 1000, 50},
        {"stat outside its members", Bytes().u8(0).u8(1).i32(7).u8(10).u8(1).i32(1).i32(1), Net::Result::kFailed, false, 1000, 50},
        {"bought", Bytes().u8(0).u8(3).i32(7).u8(1).u8(2).i32(7).u8(1).u8(3).i32(8).u8(9).u8(4).i32(100).i32(10), 0, true, 900, 40},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Net::GProtocol::OnSend_R_BUY_VERSUS_BUFF(1, E_GAME_MODE::E_BASIC_VERSUS, {1}).isOK()) << c.what;
        // Starts out non-null, so a null pointer afterwards shows that the handler dropped it.
        auto dic = std::make_unique<Net::GProtocol::BuffStats>();
        Net::PacketRead pr = Reader(c.body);
        const Net::Result result = Net::GProtocol::OnRecv_A_BUY_VERSUS_BUFF(pr, dic);
        EXPECT_EQ(result.packetName(), "A_BUY_VERSUS_BUFF") << c.what;
        EXPECT_EQ(result.client(), c.client) << c.what;
        EXPECT_EQ(static_cast<bool>(dic), c.handedOut) << c.what;
        // Even a body that fails its layout releases the lock, or the player could not try to buy
        // again.
        EXPECT_FALSE(Net::Packet::IsLock(10093, SERVER_TYPE::ASERVER)) << c.what;
        EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), c.gold) << c.what;
        EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), c.cash) << c.what;
        if (!dic) continue;
        ASSERT_EQ(dic->size(), 2u);
        EXPECT_EQ(dic->at(7).key, PlayerBase::Status::AddInGame);
        EXPECT_EQ(dic->at(7).Get(1), 5);
        EXPECT_EQ(dic->at(8).Get(9), 4);
    }
}

// Two joins' worth of cancels and one join give three locks and an overlay of 3. The server's own
// cancel event changes neither, the two cancel answers release one each, and the join's lock is
// what remains at the end.
TEST_F(VersusCodecTest, CancelAnswersReleaseTheirLocksButTheServersCancelReleasesNone) {
    ASSERT_TRUE(Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_JOIN(E_GAME_MODE::E_EVENT_RANKING_NETWORK).isOK());
    ASSERT_TRUE(Net::GProtocol::OnSend_R_VERSUS_ACTION_AI_Q_CANCEL().isOK());
    ASSERT_TRUE(Net::GProtocol::OnSend_R_VERSUS_ACTION_Q_CANCEL().isOK());
    Net::PacketRead event = Reader(Bytes().u8(0));
    EXPECT_TRUE(Net::GProtocol::OnRecv_E_VERSUS_Q_JOIN_CANCEL(event).isOK());
    EXPECT_TRUE(Net::Packet::IsLock(7305));
    EXPECT_EQ(overlay(), 3);
    Net::PacketRead ai = Reader(Bytes().u8(0));
    EXPECT_TRUE(Net::GProtocol::OnRecv_A_VERSUS_ACTION_AI_Q_CANCEL(ai).isOK());
    Net::PacketRead user = Reader(Bytes().u8(5));
    // Result 5 is not a success, but the answer still releases the lock of its request.
    EXPECT_EQ(Net::GProtocol::OnRecv_A_VERSUS_ACTION_Q_CANCEL(user).server(), 5);
    EXPECT_FALSE(Net::Packet::IsLock(7303));
    EXPECT_FALSE(Net::Packet::IsLock(7307));
    EXPECT_EQ(overlay(), 1);
    // A body without even the result byte fails on the client side.
    Net::PacketRead empty = Reader(Bytes());
    EXPECT_EQ(Net::GProtocol::OnRecv_E_VERSUS_Q_JOIN_CANCEL(empty).client(), Net::Result::kFailed);
}

} // namespace
