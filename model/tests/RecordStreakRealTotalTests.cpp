/*
 * Checks the number holders of a player: streaks that pair a run with its best, real-life season
 * values kept as floats, sums over a game and a season record, and a batter and pitcher pair
 * shared between copies. Most tests fill records by hand and need no tables. The last fixture
 * loads three tables and compares the records built from a card with the table row behind it.
 * Where a test looks for a log line, it clears the log first, so the text it finds comes from the
 * calls that follow.
 */
#include "engine/core/Log.h"
#include "model/GameTotalRecord.h"
#include "model/PlayerBase.h"
#include "model/RealRecord.h"
#include "model/StreakRecord.h"
#include "model/Utility.h"
#include "model/TotalRecord.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TeamListTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Value = StreakRecord::Value;
using S = StreakRecord::Type;
using B = BatterRecord::Type;
using P = PitcherRecord::Type;

using RecordStreak = testing_support::EngineFixture;

// A positive argument moves the run by one step, whatever its size: Renew(2) and then Renew(1)
// take 4 to 6, not to 7. The best stays at 5 until the run passes it, then rises with it to 6.
TEST_F(RecordStreak, RenewAndBreakMoveTheRunAndKeepTheBest) {
    Value v(3, 5);
    EXPECT_TRUE(v.Renew(1));
    EXPECT_EQ(v, Value(4, 5));
    EXPECT_TRUE(v.Renew(2));
    EXPECT_TRUE(v.Renew(1));
    EXPECT_EQ(v, Value(6, 6));
    EXPECT_FALSE(v.Renew(0));
    EXPECT_FALSE(v.Renew(-1));
    EXPECT_EQ(v, Value(6, 6));
    EXPECT_TRUE(v.Break());
    EXPECT_EQ(v, Value(0, 6));
    // Break reports whether there was a run to end. With the run already at 0 it answers false,
    // and the best is untouched both times.
    EXPECT_FALSE(v.Break());
    EXPECT_EQ(v, Value(0, 6));
    EXPECT_EQ(v.ToString(), "0, Max(6)");
    EXPECT_EQ(Value(7), Value(7, 7));
}

// The best fills the high 16 bits and the run the low 16, so run 2 with best 7 packs to 0x0007 and
// 0x0002. The comparison pair is picked so that the two orders disagree: 1 is below 2 by run,
// while 9 is above 3 by best.
TEST_F(RecordStreak, TheValueTravelsAsOneWordWithTheRunInTheLowHalf) {
    Value v(2, 7);
    EXPECT_EQ(v.packed(), 0x00070002u);
    EXPECT_EQ(Value::FromPacked(0x00070002u), v);
    EXPECT_LT(Value::CompareByOngoing(Value(1, 9), Value(2, 3)), 0);
    EXPECT_GT(Value::CompareByMaxinum(Value(1, 9), Value(2, 3)), 0);
}

TEST_F(RecordStreak, ClonesKeepOrDropTheBest) {
    StreakRecord r(11, 22, 33);
    r.SetRecord(S::Bat_Hit, Value(2, 7));
    // Passing true makes the best equal to the current run, so (2, 7) becomes (2, 2); passing
    // false keeps the 7. The ids are copied along.
    StreakRecord last = r.Clone(true);
    StreakRecord full = r.Clone(false);
    EXPECT_EQ(last.GetRecord(S::Bat_Hit), Value(2, 2));
    EXPECT_EQ(full.GetRecord(S::Bat_Hit), Value(2, 7));
    EXPECT_EQ(last.uniqueID, 11);
    EXPECT_EQ(last.cardTID, 22);
    EXPECT_EQ(last.teamTID, 33);
    EXPECT_EQ(last.recordType(), RecordType::Streak);
}

TEST_F(RecordStreak, OutOfRangeIndexesAndTypesChangeNothing) {
    StreakRecord r(1, 2, 3);
    // Index 9 is the last valid one. A write to 10 is dropped, and a read there gives a default
    // value instead of touching memory past the end.
    r.Item(9, Value(4, 4));
    r.Item(10, Value(5, 5));
    EXPECT_EQ(r.Item(9), Value(4, 4));
    EXPECT_EQ(r.Item(10), Value());
    engine::Log::Clear();
    r.SetRecord(static_cast<S>(10), Value(8, 8));
    EXPECT_EQ(r.GetRecord(static_cast<S>(10)), Value());
    EXPECT_TRUE(LogContains("StreakRecord.SetRecord : type (10) is out of range"));
    r.Reset();
    EXPECT_EQ(r.Item(9), Value());
}

using RecordReal = testing_support::EngineFixture;

// SetRecord skips zero and negative input, so those slots keep their initial 0. The indexer has no
// such filter, which is how a negative value can get into a record.
TEST_F(RecordReal, SetRecordKeepsOnlyPositiveValuesTheIndexerAny) {
    RealRecord r(1, 2, 3);
    r.SetRecord(PlayerBaseRecord::HOLD, 0.0f);
    r.SetRecord(PlayerBaseRecord::SAVE, -3.0f);
    r.SetRecord(PlayerBaseRecord::WIN, 12.0f);
    EXPECT_EQ(r.GetRecord(PlayerBaseRecord::HOLD), 0.0f);
    EXPECT_EQ(r.GetRecord(PlayerBaseRecord::SAVE), 0.0f);
    EXPECT_EQ(r.GetRecord(PlayerBaseRecord::WIN), 12.0f);
    // Index 17 is the HOLD slot, so the unfiltered -1 shows up again when read by type.
    r.Item(17, -1.0f);
    EXPECT_EQ(r.GetRecord(PlayerBaseRecord::HOLD), -1.0f);
    r.Item(20, 5.0f);
    EXPECT_EQ(r.Item(20), 0.0f);
    engine::Log::Clear();
    EXPECT_EQ(r.GetRecord(PlayerBaseRecord::Max), 0.0f);
    EXPECT_TRUE(LogContains("RealRecord.GetRecord : type (20) is out of range"));
}

// A fraction near .333 becomes 1/3 and one near .667 becomes 2/3. A whole part of 0 is left out
// when there is a fraction, as in "2/3", but plain zero still prints "0".
TEST_F(RecordReal, InningsTextFromDecimalInnings) {
    struct Case {
        float out;
        std::string text;
    };
    const std::vector<Case> cases = {{180.333f, "180 1/3"}, {0.667f, "2/3"},     {12.0f, "12"},
                                     {0.333f, "1/3"},       {45.667f, "45 2/3"}, {0.0f, "0"}};
    for (const Case& c : cases) {
        RealRecord r(0, 0, 0);
        r.SetRecord(PlayerBaseRecord::OUT, c.out);
        EXPECT_EQ(r.InningString(), c.text) << c.out;
        // Exact float equality is fine here because the value comes back as it was stored. The 0.0
        // case is skipped by SetRecord and matches the initial 0.
        EXPECT_EQ(r.Inning(), c.out);
    }
}

TEST_F(RecordReal, CloneCopiesIdsYearAndValuesButNotPositionOrOrder) {
    RealRecord r(1, 2, 3);
    r.SetBaseInfo(11, 2023);
    r.SetGamePlay(2);
    r.SetRecord(PlayerBaseRecord::ERA, 3.21f);
    EXPECT_TRUE(r.isPitcher());
    EXPECT_TRUE(r.isGamePlay());
    RealRecord clone = r.Clone();
    EXPECT_EQ(clone.uniqueID, 1);
    EXPECT_EQ(clone.cardTID, 2);
    EXPECT_EQ(clone.teamTID, 3);
    EXPECT_EQ(clone.year, 2023);
    EXPECT_EQ(clone.GetRecord(PlayerBaseRecord::ERA), 3.21f);
    EXPECT_EQ(clone.position, 0);
    EXPECT_EQ(clone.order, 0);
    // The clone's position is 0, so it no longer counts as a pitcher although its source does.
    // Code that needs the role after cloning has to set the base info again.
    EXPECT_FALSE(clone.isPitcher());
}

using RecordTotal = testing_support::EngineFixture;

TEST_F(RecordTotal, SumsTheGameAndSeasonRecords) {
    BatterRecord game, season;
    game.SetRecord(B::Bat, 4);
    game.SetRecord(B::Hit1, 1);
    game.SetRecord(B::Hit2, 1);
    season.SetRecord(B::Bat, 100);
    season.SetRecord(B::Hit1, 20);
    season.SetRecord(B::Balls, 10);
    TotalRecord total(1, 2, 3);
    // A null season record counts as zeros, so the sums are those of the game alone: 2 hits in 4
    // at bats give 0.5.
    total.SetReocrd(&game, nullptr);
    EXPECT_EQ(total.GetRecord(B::Bat), 4);
    EXPECT_EQ(total.AB(), 4);
    EXPECT_FLOAT_EQ(total.AVG(), 0.5f);
    total.SetReocrd(&game, &season);
    EXPECT_EQ(total.GetRecord(B::Bat), 104);
    // Walks are taken off the plate appearances: 104 - 10 = 94. Hits are 1 + 1 + 20 = 22, and
    // slugging counts 21 singles and one double as 21 + 2 = 23 bases.
    EXPECT_EQ(total.AB(), 94);
    EXPECT_EQ(total.HIT(), 22);
    EXPECT_EQ(total.B_BSD(), 10);
    EXPECT_FLOAT_EQ(total.AVG(), 22.0f / 94.0f);
    EXPECT_FLOAT_EQ(total.SLG(), 23.0f / 94.0f);
    // The pitcher pair is empty.
    EXPECT_EQ(total.GetRecord(P::Outs), 0);
    EXPECT_EQ(total.InningString(), "0");
    EXPECT_EQ(total.recordType(), RecordType::Total);

    PitcherRecord today, year;
    today.SetRecord(P::Outs, 7);
    year.SetRecord(P::Outs, 30);
    year.SetRecord(P::ER, 4);
    year.SetRecord(P::Game, 3);
    total.SetRecord(&today, &year);
    // 7 + 30 outs make 37, which is 12 full innings and one out. The ERA scales 4 earned runs to
    // 27 outs, the length of nine innings.
    EXPECT_EQ(total.InningString(), "12 1/3");
    EXPECT_FLOAT_EQ(total.ERA(), 4.0f * 27.0f / 37.0f);
    total.Reset();
    EXPECT_EQ(total.GetRecord(B::Bat), 0);
    EXPECT_EQ(total.GetRecord(P::Outs), 0);
}

TEST_F(RecordTotal, ARealLifeRecordInTheGameSlotAnswersOnlyByItsOwnIndex) {
    BatterRecord season;
    season.SetRecord(B::Bat, 50);
    RealRecord real(0, 0, 0);
    real.SetRecord(PlayerBaseRecord::HOMERUN, 31.0f);
    PitcherRecord pitched;
    pitched.SetRecord(P::Win, 2);
    TotalRecord total(1, 2, 3);
    total.SetReocrd(nullptr, &season);
    // Putting a real-life record in the batter pair also drops the season record set just before.
    // From then on the batter types read 0, even Homerun, because the floats answer to their own
    // type alone. The pitcher pair is separate and keeps working.
    total.SetRecord(&real);
    total.SetRecord(&pitched, nullptr);
    EXPECT_EQ(total.batters.seasonRecord, nullptr);
    EXPECT_EQ(total.GetRecord(B::Bat), 0);
    EXPECT_EQ(total.GetRecord(B::Homerun), 0);
    EXPECT_EQ(total.GetRecord(PlayerBaseRecord::HOMERUN), 31.0f);
    EXPECT_EQ(total.GetRecord(P::Win), 2);
    // A batter record in the game slot displaces the real-life one, so the 31 home runs are gone.
    total.SetReocrd(&season, nullptr);
    EXPECT_EQ(total.GetRecord(PlayerBaseRecord::HOMERUN), 0.0f);
}

using RecordGameTotal = testing_support::EngineFixture;

TEST_F(RecordGameTotal, CopiesShareTheRecords) {
    GameTotalRecord none(5, 6);
    EXPECT_EQ(none.batterRecord, nullptr);
    none.Reset(); // nothing to reset

    GameTotalRecord owner(5, 6);
    owner.batterRecord = std::make_shared<BatterRecord>();
    owner.pitcherRecord = std::make_shared<PitcherRecord>();
    owner.SetBaseInfo(12);
    EXPECT_TRUE(owner.isPitcher());
    // Clone copies the shared pointers, not the numbers. A write through the copy is seen by the
    // owner, and the owner's Reset zeroes the values in place, so the copy reads 0 too.
    GameTotalRecord copy = owner.Clone();
    EXPECT_EQ(copy.uniqueID, 5);
    EXPECT_EQ(copy.cardTID, 6);
    EXPECT_EQ(copy.batterRecord, owner.batterRecord);
    copy.pitcherRecord->SetRecord(P::Win, 3);
    EXPECT_EQ(owner.pitcherRecord->GetRecord(P::Win), 3);
    owner.Reset();
    EXPECT_EQ(copy.pitcherRecord->GetRecord(P::Win), 0);
}

// The card records built from the shipped tables.
class RecordCardTables : public testing_support::TableFixture {
protected:
    // If a table fails to load, the fatal assertion skips the test body, but GoogleTest still runs
    // TearDown, so Destroy must cope with a table that never loaded.
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerBaseRecordTBL::Inst().Initialize());
        ASSERT_TRUE(TeamListTBL::Inst().Initialize());
    }
    void TearDown() override {
        TeamListTBL::Inst().Destroy();
        PlayerBaseRecordTBL::Inst().Destroy();
        PlayerTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

// Rows without a matching player card are skipped, and the walk ends after 40 compared cards to
// bound the run time. The unique id is 7000 plus the running count, so it differs from card to
// card.
TEST_F(RecordCardTables, ACardsRealRecordHoldsItsRealSeasonRow) {
    int checked = 0;
    for (const auto& [cardTID, row] : PlayerBaseRecordTBL::Inst().dicData) {
        if (!PlayerTBL::GetData(cardTID)) continue;
        PlayerBase card(7000 + checked, cardTID);
        RealRecord real(card);
        EXPECT_EQ(real.uniqueID, 7000 + checked);
        EXPECT_EQ(real.cardTID, cardTID);
        EXPECT_EQ(real.year, card.year());
        EXPECT_EQ(real.position, static_cast<uint8_t>(card.mainPosition()));
        EXPECT_EQ(real.teamTID, Manage::Utility::GetTeamTIDFromTeamGroupTID(card.teamGroupTID()));
        EXPECT_NE(real.teamTID, 0);
        for (int i = 0; i < 20; ++i) {
            float value = row.baseRecord[static_cast<size_t>(i)];
            // The expected value repeats the positive-only rule: a row value of zero or below must
            // read as 0.
            EXPECT_EQ(real.Item(i), value > 0.0f ? value : 0.0f) << cardTID << " value " << i;
        }
        GameTotalRecord total(card);
        EXPECT_EQ(total.uniqueID, 7000 + checked);
        EXPECT_EQ(total.cardTID, cardTID);
        EXPECT_EQ(total.isPitcher(), real.isPitcher());
        ASSERT_NE(total.batterRecord, nullptr);
        ASSERT_NE(total.pitcherRecord, nullptr);
        EXPECT_EQ(total.batterRecord->cardTID, 0);
        if (++checked == 40) break;
    }
    // Without this count the test would pass even if the tables were empty or no row had a card.
    EXPECT_EQ(checked, 40);
}

} // namespace
