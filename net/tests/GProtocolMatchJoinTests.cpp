// The match server's join, entry and result bodies byte by byte: the designated-hitter rule, the
// sorted change lists and situations, the dropped inning side, the play-pattern blocks of int16
// and of int32 values, and the refusal of bodies that break their layout.
#include "app/GameData.h"
#include "match/live/GameSituation.h"
#include "match/live/GameSituationInfo.h"
#include "match/loading/DataLoader.h"
#include "match/loading/DataManager.h"
#include "match/loading/GameLoader.h"
#include "match/live/GameScoreboard.h"
#include "match/records/GameResult.h"
#include "match/records/GameReward.h"
#include "model/UserPlayPattern.h"
#include "net/GProtocol.h"
#include "net/tests/CodecFixture.h"
#include "net/tests/MatchBodies.h"
#include "tables/TableManager.h"

#include <gtest/gtest.h>

namespace {

using codec_test::Bytes;
using codec_test::CodecTest;
using namespace codec_test::bodies;

// Checks the codec's match-server messages in both directions: what the writers queue, and what
// the readers make of prepared bodies. Reader wraps a body in a packet, a codec function reads it
// into loaders, a match set-up or plain lists, and the test then compares fields, the bytes left
// over and the logged lines. Message handlers catch a broken body, log it as refused and keep the
// earlier state, while a sub-reader called directly throws. The tables are loaded for every test,
// and the global match set-up is dropped afterwards, because one test relies on finding none.
class MatchJoinCodecTest : public CodecTest {
protected:
    void SetUp() override {
        CodecTest::SetUp();
        // The uniform sets looked up by the match entry come from these tables, so no test body
        // should run if loading them fails.
        ASSERT_TRUE(AppTables::Initialize());
    }
    void TearDown() override {
        // The set-up hangs on a global pointer and would otherwise outlive the test that created
        // it.
        GameData::matchDataMgr.reset();
        CodecTest::TearDown();
    }
};

TEST_F(MatchJoinCodecTest, TheJoinAndStatusWritersLayOutTheirBodies) {
    // The second argument has four different bytes, so a wrong byte order would show in the body.
    // The sub-mode travels as an int32, here 2.
    ASSERT_TRUE(Net::GProtocol::OnSend_R_USER_JOIN("DEV-7", 0x0A0B0C0D, Match::GameSubMode::RankingBattle_Network).isOK());
    EXPECT_EQ(sentId(), 10001);
    EXPECT_EQ(net().SendQ().back().serverType, SERVER_TYPE::ASERVER);
    EXPECT_EQ(sentBody(), Bytes().ascii("DEV-7").i32(0x0A0B0C0D).i32(2).out);
    // A lock belongs to a message id together with its server: the pending join blocks 10001 on
    // ASERVER and leaves the same id free on GSERVER.
    EXPECT_TRUE(Net::Packet::IsLock(10001, SERVER_TYPE::ASERVER));
    EXPECT_FALSE(Net::Packet::IsLock(10001, SERVER_TYPE::GSERVER));
    EXPECT_EQ(overlay(), 1);
    // The first join has not been answered yet, so this one is turned away with kLocked in the
    // client part of the result, even though its arguments differ.
    EXPECT_EQ(Net::GProtocol::OnSend_R_USER_JOIN("DEV-7", 1, Match::GameSubMode::Basic_AI).client(), Net::Result::kLocked);

    // The status notice takes no lock and raises nothing: two in a row both go.
    Net::GProtocol::Reset();
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Net::GProtocol::OnSend_N_MATCH_STATUS(Match::MatchStatus::ThrowEnd).isOK());
    EXPECT_EQ(sentId(), 10027);
    EXPECT_EQ(sentBody(), (std::vector<uint8_t>{13}));
    // The 1 is left from the join: Reset did not lower the overlay, and the two notices did not
    // raise it further.
    EXPECT_EQ(overlay(), 1);
    // The count covers the two notices alone; the join sent before Reset is no longer in the list.
    EXPECT_EQ(Net::GProtocol::sent().size(), 2u);
}

TEST_F(MatchJoinCodecTest, AJoinAnswerReadsItsBodyOnlyOnSuccess) {
    Bytes full;
    // A complete answer has 2 + 8 * 4 + 3 = 37 bytes. Cutting it to 20 ends it inside the fifth
    // int32, after a result byte that already said success.
    full.u8(0).u8(1);
    for (int i = 0; i < 8; ++i) full.i32(i);
    full.u8(1).u8(2).u8(3);
    struct Case {
        const char* what;
        Bytes body;
        uint16_t server;
        uint16_t client;
        int failedLine;
        int refusedLine;
    };
    // The two kinds of failure stay apart. A refusal by the server puts its code into server(),
    // leaves client() at 0 and logs the return code; a short body leaves server() at 0, sets
    // client() to kFailed and logs a refusal.
    const Case cases[] = {
        {"refused with 4: nothing after the result", Bytes().u8(4), 4, 0, 1, 0},
        {"joined", full, 0, 0, 0, 0},
        {"joined, body short", full.first(20), 0, Net::Result::kFailed, 0, 1},
    };
    for (const Case& c : cases) {
        // Every pass has to take the lock again, so this assertion also fails if the answer of the
        // previous pass did not release it.
        ASSERT_TRUE(Net::GProtocol::OnSend_R_USER_JOIN("D", 1, Match::GameSubMode::Basic_AI).isOK()) << c.what;
        engine::Log::Clear();
        Net::PacketRead pr = Reader(c.body, 10002);
        const Net::Result result = Net::GProtocol::OnRecv_A_USER_JOIN(pr);
        EXPECT_EQ(result.server(), c.server) << c.what;
        EXPECT_EQ(result.client(), c.client) << c.what;
        EXPECT_EQ(errorLines("Failed OnRecv_A_USER_JOIN : Return Code 4"), c.failedLine) << c.what;
        EXPECT_EQ(errorLines("A_USER_JOIN refused"), c.refusedLine) << c.what;
        // Lock and overlay must go in all three outcomes; if a broken answer kept them, the player
        // could not try to join again.
        EXPECT_FALSE(Net::Packet::IsLock(10001, SERVER_TYPE::ASERVER)) << c.what;
        EXPECT_EQ(overlay(), 0) << c.what;
    }
}

TEST_F(MatchJoinCodecTest, WithoutADesignatedHitterTheStartingPitcherBatsNinth) {
    Bytes body;
    // The arguments after the uid are pitching position and index, then batting position and
    // index. Players 1 and 2 are both pitchers who bat at 10 and 9 and differ in their pitching
    // index, 2 and 0, which is what the starter number is matched against.
    body.u8(3).append(EntryPlayer(1, 1, 2, 10, 9)).append(EntryPlayer(2, 1, 0, 10, 9)).append(EntryPlayer(3, 10, 5, 4, 3));
    struct Case {
        bool isWithDH;
        int starter;
        // The batting position and index of each of the three players.
        std::array<std::pair<PlayerPosition, int>, 3> batting;
    };
    // Without a designated hitter, starter 2 picks player 1 and starter 0 picks player 2; the one
    // picked becomes P with batting index 8, the ninth place counted from 0. The other pitcher
    // keeps SP and 9. With a designated hitter nobody is changed, even though starter 2 would
    // match.
    const Case cases[] = {
        {false, 2, {{{PlayerPosition::P, 8}, {PlayerPosition::SP, 9}, {PlayerPosition::SB, 3}}}},
        {false, 0, {{{PlayerPosition::SP, 9}, {PlayerPosition::P, 8}, {PlayerPosition::SB, 3}}}},
        {true, 2, {{{PlayerPosition::SP, 9}, {PlayerPosition::SP, 9}, {PlayerPosition::SB, 3}}}},
    };
    for (const Case& c : cases) {
        Net::PacketRead pr = Reader(body);
        const std::vector<Match::xPlayerData> players =
            Net::GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(pr, c.isWithDH, c.starter);
        ASSERT_EQ(players.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(players[i].batter_pos, c.batting[i].first) << c.isWithDH << c.starter << i;
            EXPECT_EQ(players[i].batter_idx, c.batting[i].second) << c.isWithDH << c.starter << i;
        }
        EXPECT_EQ(pr.Remaining(), 0u);
    }
    // Read once more with a designated hitter, so that the fields of the first player are seen as
    // they were sent.
    Net::PacketRead pr = Reader(body);
    const Match::xPlayerData first = Net::GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER_PLAYER_DATA(pr, true, 0)[0];
    EXPECT_EQ(first.uniqueID, 1);
    EXPECT_EQ(first.cardTID, 100000001);
    EXPECT_EQ(first.useStamina, 12);
    EXPECT_EQ(first.condition, ConditionState::Good);
    // A negative value shows that the field is read as signed.
    EXPECT_EQ(first.nStaminaValue, -5);
    EXPECT_EQ(first.pitcher_pos, PlayerPosition::P);
    EXPECT_EQ(first.pitcher_idx, 2);
    EXPECT_EQ(first.cardRank, 4);
    EXPECT_EQ(first.cardLv, 7);
    ASSERT_EQ(first.addStats.count(0), 1u);
    EXPECT_EQ(first.addStats.at(0).Get(0), 40);
    // The first and last of the ten values are checked, so a list that is shifted or one short
    // would be noticed.
    EXPECT_EQ(first.addStats.at(0).Get(9), 49);
}

TEST_F(MatchJoinCodecTest, AMatchEntryFillsBothLoaders) {
    Net::PacketRead pr = Reader(MatchEntry());
    // One body fills two targets: the loader takes the stadium, the weather and both teams with
    // their players, while the game loader takes the state of play, with its inning, changes,
    // records and situations.
    Match::DataLoader loader;
    Match::GameLoader game;
    EXPECT_EQ(Net::GProtocol::OnRead_E_NETWORKMATCH_MATCH_ENTER(pr, loader, game), 2);
    EXPECT_EQ(pr.Remaining(), 0u);
    EXPECT_EQ(game.playType, Match::PlayType::Quick);
    EXPECT_EQ(loader.stadiumTID, 3);
    EXPECT_EQ(loader.weatherTID, 4);
    EXPECT_EQ(loader.timeTID, 5);
    EXPECT_EQ(game.playInningType, Match::InningType::Bottom);
    EXPECT_EQ(game.playInning, 6);

    const Match::xTeamLoadData& away = loader.awayTeamData;
    EXPECT_EQ(away.userID, 11);
    EXPECT_EQ(away.teamName, "Away Gulls");
    EXPECT_EQ(away.teamGroupNo, 1);
    EXPECT_EQ(away.teamUniformTID, 202401);
    EXPECT_EQ(away.countryCode, 82);
    EXPECT_EQ(away.userStatus, 1);
    EXPECT_EQ(away.rank, 1500);
    EXPECT_EQ(away.rankPoint, 2300);
    EXPECT_EQ(away.userTierGrade, 2);
    EXPECT_EQ(away.userTierLv, 5);
    // The kits come from the uniform set; a set without a row leaves them at 0.
    EXPECT_EQ(away.homeUniformTID, 2024011);
    EXPECT_EQ(away.awayUniformTID, 2024012);
    EXPECT_EQ(loader.homeTeamData.homeUniformTID, 0);
    EXPECT_EQ(loader.homeTeamData.starter, 2);

    // The home club plays without a designated hitter: its starter (index 2) bats ninth, on
    // both sides.
    EXPECT_FALSE(loader.isWithDH);
    EXPECT_EQ(loader.homeTeamData.players[0].batter_pos, PlayerPosition::P);
    EXPECT_EQ(loader.homeTeamData.players[0].batter_idx, 8);
    EXPECT_EQ(loader.awayTeamData.players[0].batter_pos, PlayerPosition::P);
    // The designated-hitter rule touches the starter alone; the next player keeps the batting
    // index from the body.
    EXPECT_EQ(loader.awayTeamData.players[1].batter_idx, 1);

    std::vector<int> order;
    for (const Match::xChangeData& change : game.awayTeamInfo.changeDatas) order.push_back(change.seqNO);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The list comes out in sequence order, and the inning and cards of change 1 are checked to
    // show that whole entries were moved and not just their numbers.
    EXPECT_EQ(game.awayTeamInfo.changeDatas[0].inning, 2);
    EXPECT_EQ(game.awayTeamInfo.changeDatas[0].outCardTID, 201);
    EXPECT_EQ(game.awayTeamInfo.changeDatas[0].inCardTID, 301);
    EXPECT_TRUE(game.homeTeamInfo.changeDatas.empty());
    // Batters before pitchers, away before home.
    EXPECT_EQ(game.awayTeamInfo.batterRecords.size(), 1u);
    ASSERT_EQ(game.awayTeamInfo.pitcherRecords.size(), 2u);
    EXPECT_EQ(game.awayTeamInfo.pitcherRecords[1].cardTID, 2001);
    EXPECT_EQ(game.awayTeamInfo.pitcherRecords[1].recordType, 1);
    EXPECT_EQ(game.awayTeamInfo.pitcherRecords[1].recordValue, 11);
    // The four record lists hold 1, 2, 3 and 0 entries, so reading them in a wrong order, by side
    // or by role, would give a wrong size.
    EXPECT_EQ(game.homeTeamInfo.batterRecords.size(), 3u);
    EXPECT_TRUE(game.homeTeamInfo.pitcherRecords.empty());

    ASSERT_TRUE(game.gameSituation);
    ASSERT_EQ(game.gameSituation->count(), 3);
    // The situations are sorted by sequence as well, so Item(0) is the one numbered 1, whatever
    // its place in the body.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(game.gameSituation->Item(i)->sequence, i + 1);
    const Match::GameSituationInfo& info = *game.gameSituation->Item(0);
    EXPECT_EQ(info.cardTID, 501);
    EXPECT_EQ(info.inning, 1);
    EXPECT_EQ(info.inningType, Match::InningType::Bottom);
    EXPECT_EQ(info.situation, Match::GameSituationType::HR);
    EXPECT_EQ(info.position, PlayerPosition::CF);
    EXPECT_EQ(info.overall, 77);
}

TEST_F(MatchJoinCodecTest, AnEntryKeepsItsGameLoaderOnlyWhenTheSetUpTookIt) {
    // No set-up: read, logged, nothing kept.
    Net::PacketRead none = Reader(MatchEntry());
    Net::GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(none, true);
    EXPECT_EQ(errorLines("without a match set-up"), 1);

    // The cards of the entry are not in the tables: the set-up refuses the match data and the
    // game loader it had stays.
    GameData::matchDataMgr = std::make_shared<Match::DataManager>(Match::GameMode::RankingBattleMatch);
    // A known loader is put in place beforehand; comparing pointers later then shows whether an
    // entry replaced it.
    auto earlier = std::make_shared<Match::GameLoader>();
    GameData::matchDataMgr->gameLoader = earlier;
    // Play type 7 is not a valid one. It costs one log line of its own, separate from the refusal
    // line that a broken body gets.
    Net::PacketRead pr = Reader(MatchEntry(7));
    Net::GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(pr, true);
    EXPECT_EQ(errorLines("Invalid GameType : 7"), 1);
    EXPECT_EQ(GameData::matchDataMgr->gameLoader, earlier);
    EXPECT_EQ(GameData::matchDataMgr->moduleType, Match::PlayModuleType::Max);

    const Bytes entry = MatchEntry();
    struct Case {
        const char* what;
        Bytes body;
    };
    Bytes badCondition = entry;
    // The first away player's condition byte: the header (41), both teams (43 and two bytes a
    // character of the name) and the count.
    const size_t firstPlayer = 41 + (43 + 20) + (43 + 18) + 1;
    badCondition.out[firstPlayer + 10] = 9;
    // The bodies break late, in the middle and early. The first loses its last 5 bytes, after
    // nearly everything has been read; in the last one 0xD800 opens a surrogate pair that 0x41
    // cannot close.
    const Case cases[] = {
        {"cut in the situations", entry.first(entry.out.size() - 5)},
        {"condition outside its members", badCondition},
        {"name with an unpaired half", Bytes().append(entry.first(41)).i32(11).units({0xD800, 0x41})},
    };
    for (const Case& c : cases) {
        // Cleared in every pass, so that the 1 expected below counts the line of this case alone.
        engine::Log::Clear();
        Net::PacketRead bad = Reader(c.body);
        Net::GProtocol::OnRecv_E_NETWORKMATCH_MATCH_ENTER(bad, true);
        EXPECT_EQ(errorLines("E_NETWORKMATCH_MATCH_ENTER refused"), 1) << c.what;
        EXPECT_EQ(GameData::matchDataMgr->gameLoader, earlier) << c.what;
    }
}

TEST_F(MatchJoinCodecTest, AGameResultFillsTheSetUpAndDropsAnUnknownInningSide) {
    // The handler gets its set-up as an argument, so a local one is enough and the global pointer
    // stays empty.
    Match::DataManager dataMgr(Match::GameMode::RankingBattleMatch);
    // The rules the match entry gave.
    dataMgr.setInfo->endInning = 9;
    dataMgr.setInfo->extendedInning = 12;
    Net::PacketRead pr = Reader(GameResult());
    Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(pr, dataMgr);
    EXPECT_EQ(pr.Remaining(), 0u);
    // Counts the results read to the end; a refused one leaves it at 0, as the test on cut bodies
    // checks.
    EXPECT_EQ(dataMgr.resultsRead, 1);
    ASSERT_TRUE(dataMgr.gameReward);
    EXPECT_EQ(dataMgr.gameReward->rankPoint, 35);
    EXPECT_EQ(dataMgr.gameReward->goldenBalls, 4);
    EXPECT_EQ(dataMgr.gameReward->streakWinBonusPoint, 12);
    EXPECT_EQ(dataMgr.gameReward->streakWin, 3);
    const Match::GameResult& result = *dataMgr.gameResult;
    EXPECT_EQ(result.finishInning, 9);
    EXPECT_EQ(result.finishInningType, Match::InningType::Bottom);
    EXPECT_EQ(result.winPitcherTID, 101);
    EXPECT_EQ(result.losePitcherTID, 202);
    EXPECT_EQ(result.mvpPlayerTID, 101);
    ASSERT_TRUE(result.gameScore);
    // Side 0 away, side 1 home; the score of side 2 is dropped.
    EXPECT_EQ(result.gameScore->GetInningScore(1, true), 2);
    EXPECT_EQ(result.gameScore->GetInningScore(1, false), 1);
    // Neither club may have a score in inning 2, which shows that nothing was booked there under a
    // wrong side.
    EXPECT_EQ(result.gameScore->GetInningScore(2, true) + result.gameScore->GetInningScore(2, false), 0);
}

TEST_F(MatchJoinCodecTest, TheResultSubReadersKeepTheirOrder) {
    // Each inning score lands on its side; side 2 is dropped. Read through the sub-readers the
    // result uses, in its order.
    Bytes scores = GameResult();
    Net::PacketRead pr = Reader(scores);
    // The sub-readers have no offset of their own and go on from where the packet stands, so the
    // part before them must be used up exactly: 8 bytes, an int16 count and three scores of 4
    // bytes, 22 in all.
    for (int i = 0; i < 8; ++i) pr.ReadByte();
    ASSERT_EQ(pr.ReadInt16(), 3);
    std::vector<int> sides;
    for (int i = 0; i < 3; ++i) {
        pr.ReadByte();
        sides.push_back(pr.ReadByte());
        pr.ReadInt16();
    }
    // The raw body does contain a side 2, so its absence from the finished scoreboard comes from
    // the handler and not from the test data.
    EXPECT_EQ(sides, (std::vector<int>{0, 1, 2}));
    const std::vector<Match::xPlayerData> away = Net::GProtocol::OnRead_E_MATCH_GAME_RESULT_P_LIST(pr);
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].uniqueID, 0);
    EXPECT_EQ(away[0].cardTID, 101);
    EXPECT_EQ(away[0].batter_pos, PlayerPosition::SP);
    EXPECT_EQ(away[0].batter_idx, 8);
    // The second list is empty but still has its count in the body; it has to be read before the
    // changes, or they would start at the wrong byte.
    EXPECT_TRUE(Net::GProtocol::OnRead_E_MATCH_GAME_RESULT_P_LIST(pr).empty());
    EXPECT_EQ(Net::GProtocol::OnRead_E_MATCH_PLAYER_CHANGE_LIST(pr)[0].seqNO, 1);

    Net::PacketRead streak = Reader(Bytes().u8(1).i32(77).u8(4).i16(3).i16(0xFFFF));
    const std::vector<Match::xStreakRecord> records = Net::GProtocol::OnRead_E_MATCH_PLAYER_STREAK_RECORD(streak);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].cardTID, 77);
    EXPECT_EQ(records[0].recordType, 4);
    EXPECT_EQ(records[0].recordValue.ongoing, 3);
    // 0xFFFF has to come out as 65535; a signed int16 would turn it into -1.
    EXPECT_EQ(records[0].recordValue.maximum, 0xFFFF);

    // An empty situation count still gives a (sorted) log.
    Net::PacketRead empty = Reader(Bytes().u8(0));
    const std::shared_ptr<Match::GameSituation> none = Net::GProtocol::OnRead_E_MATCH_GAME_SITUATION(empty);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->count(), 0);
}

TEST_F(MatchJoinCodecTest, AGameResultRefusedLeavesTheRewardAsItWas) {
    Match::DataManager dataMgr(Match::GameMode::RankingBattleMatch);
    // Preset to 9, so that a handler which wrote the 35 of the body before checking the rest would
    // be caught.
    dataMgr.gameReward->Set_RankPoint(9);
    const Bytes full = GameResult();
    // The cuts leave nothing, then the 8 leading bytes and the score count without a single score,
    // then everything except the last byte. The last one matters most, as a reader that stored
    // while reading would have filled almost everything by then.
    for (size_t cut : {size_t{0}, size_t{10}, full.out.size() - 1}) {
        engine::Log::Clear();
        Net::PacketRead pr = Reader(full.first(cut));
        Net::GProtocol::OnRecv_E_MATCH_GAME_RESULT(pr, dataMgr);
        EXPECT_EQ(errorLines("E_MATCH_GAME_RESULT refused"), 1) << cut;
        EXPECT_EQ(dataMgr.gameReward->rankPoint, 9) << cut;
        EXPECT_EQ(dataMgr.resultsRead, 0) << cut;
    }
}

TEST_F(MatchJoinCodecTest, PlayPatternBlocksOfInt16AndOfInt32GiveTheSamePattern) {
    struct Case {
        const char* what;
        bool wide;
        // Both readers have the same signature, so one loop can run them; the width of the block
        // is the one thing that differs.
        void (*read)(Net::PacketRead&, std::shared_ptr<UserPlayPattern>&);
    };
    const Case cases[] = {
        {"match server block, int16", false, &Net::GProtocol::OnRead_A_MATCH_PLAYPATTERN},
        {"user pattern, int32", true, &Net::GProtocol::OnRead_USER_PLAYPATTERN},
    };
    for (const Case& c : cases) {
        // Starts null in each pass, so the pattern checked below was made by the reader and not
        // left over from the other width.
        std::shared_ptr<UserPlayPattern> upp;
        Net::PacketRead pr = Reader(PatternBlock(c.wide));
        c.read(pr, upp);
        EXPECT_EQ(pr.Remaining(), 0u) << c.what;
        ASSERT_TRUE(upp) << c.what;
        const UserPlayPattern::LocationHotCold& zone = upp->GetHotColdData(true, false);
        EXPECT_EQ(zone.total[8], 80) << c.what;
        EXPECT_EQ(zone.count[8], 8) << c.what;
        EXPECT_EQ(zone.count[3], 3) << c.what;
        EXPECT_EQ(upp->directionHitBall()[1].direction, (std::array<int, 3>{4, 5, 6})) << c.what;
        EXPECT_EQ(upp->directionHitBall()[0].direction, (std::array<int, 3>{7, 8, 9})) << c.what;
    }
    // Read with the other width, a block runs past its end.
    std::shared_ptr<UserPlayPattern> upp;
    Net::PacketRead narrow = Reader(PatternBlock(false));
    // Called directly, the sub-reader lets the exception out instead of logging a refusal. The
    // pointer must still be null afterwards, so a half-read pattern never reaches the caller.
    EXPECT_ANY_THROW(Net::GProtocol::OnRead_USER_PLAYPATTERN(narrow, upp));
    EXPECT_FALSE(upp);

    // A direction index the pattern has no entry for is skipped with a line.
    Net::PacketRead path = Reader(Bytes().u8(5).i32(1).i32(2).i32(3));
    auto existing = std::make_shared<UserPlayPattern>();
    std::shared_ptr<UserPlayPattern> kept = existing;
    Net::GProtocol::OnRead_USER_PLAYPATTERN_PATH(path, kept);
    // The pointers are compared, not the contents: a pattern that already exists is kept and
    // filled, not replaced by a new one.
    EXPECT_EQ(kept, existing);
    EXPECT_EQ(errorLines("direction index 5"), 1);
}

TEST_F(MatchJoinCodecTest, TheUnusedPlayerListsReadTheirLayouts) {
    // An entry here has 17 bytes, two int32 values and nine single bytes, with the stamina
    // directly behind the ids.
    Net::PacketRead join = Reader(Bytes().u8(1).i32(5).i32(6).u8(7).u8(0).u8(1).u8(1).u8(2).u8(3).u8(4).u8(0).u8(0));
    const std::vector<Match::xPlayerData> joined = Net::GProtocol::OnRead_A_USER_JOIN_P_LIST(join, 0);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(join.Remaining(), 0u);
    EXPECT_EQ(joined[0].uniqueID, 5);
    EXPECT_EQ(joined[0].cardTID, 6);
    EXPECT_EQ(joined[0].useStamina, 7);
    EXPECT_EQ(joined[0].condition, ConditionState::Bad);
    EXPECT_EQ(joined[0].pitcher_pos, PlayerPosition::P);
    EXPECT_EQ(joined[0].batter_idx, 4);

    // This layout needs 20 bytes for an entry: another int32 and a byte come before the stamina,
    // so the two lists cannot share one entry reader. The zero left over in each packet confirms
    // the widths.
    Net::PacketRead quick = Reader(Bytes().u8(1).i32(5).i32(6).i32(-1).u8(0).u8(9).u8(0).u8(4).u8(2).u8(1).u8(3).u8(2));
    const std::vector<Match::xPlayerData> listed = Net::GProtocol::OnRead_A_MATCH_PLAYER_LIST_QUICK(quick);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(quick.Remaining(), 0u);
    EXPECT_EQ(listed[0].useStamina, 9);
    EXPECT_EQ(listed[0].condition, ConditionState::Best);
    EXPECT_EQ(listed[0].pitcher_pos, PlayerPosition::C);
    EXPECT_EQ(listed[0].batter_pos, PlayerPosition::FB);
    EXPECT_EQ(listed[0].batter_idx, 2);
}

} // namespace
