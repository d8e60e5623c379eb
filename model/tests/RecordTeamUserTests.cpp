/*
 * Checks how a team collects its players' records and adds them up, how a user's totals turn into
 * values and texts, and how point lists look up a number. Team records are held by shared pointer,
 * so several tests compare pointers to tell a reused record from a clone. The team's own sums keep
 * negative values, while adding into a total or an existing record takes positive ones alone.
 * Streaks are held just for a team built as the user's side.
 */
#include "engine/core/Log.h"
#include "model/RecordPointList.h"
#include "model/TeamRecord.h"
#include "model/TeamTotalRecord.h"
#include "model/UserRecord.h"
#include "model/Utility.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;
using U = UserRecord::Type;

// The hit count doubles as a label: tests that insert several records with equal ids tell them
// apart by it. Team id 77 matches the teams built below.
std::shared_ptr<BatterRecord> Batter(int uID, int TID, int hits) {
    auto r = std::make_shared<BatterRecord>(uID, TID, 77);
    r->SetRecord(B::Hit1, hits);
    return r;
}

std::shared_ptr<PitcherRecord> Pitcher(int uID, int TID, int outs, int holds) {
    auto r = std::make_shared<PitcherRecord>(uID, TID, 77);
    r->SetRecord(P::Outs, outs);
    r->SetRecord(P::Hold, holds);
    return r;
}

using RecordTeam = testing_support::EngineFixture;

// An id of 0 means "any", and an id that is given has to match. Two zeros find nothing, even
// though a record with ids 0 and 0 is in the list.
TEST_F(RecordTeam, FindMatchesByTheIdsThatAreNotZero) {
    TeamRecord team(9, 77, true);
    team.InsertBatterRecord(Batter(0, 0, 1), false);
    team.InsertBatterRecord(Batter(5, 1234, 2), false);
    team.InsertBatterRecord(Batter(6, 1234, 3), false);
    EXPECT_EQ(team.FindBatterRecord(0, 0), nullptr);
    // Two records share card 1234, and the earlier one, with 2 hits, answers.
    EXPECT_EQ(team.FindBatterRecord(0, 1234)->GetRecord(B::Hit1), 2);
    EXPECT_EQ(team.FindBatterRecord(6, 0)->GetRecord(B::Hit1), 3);
    EXPECT_EQ(team.FindBatterRecord(6, 1234)->GetRecord(B::Hit1), 3);
    EXPECT_EQ(team.FindBatterRecord(5, 999), nullptr);
    // Removal follows the same first-match rule and takes one record, so the search then reaches
    // the second one, unique id 6.
    team.RemoveBatterRecord(0, 1234);
    EXPECT_EQ(team.FindBatterRecord(0, 1234)->uniqueID, 6);
}

TEST_F(RecordTeam, InsertWithTheOverlapCheckReplacesTheEarlierRecord) {
    TeamRecord team(9, 77, false);
    team.InsertBatterRecord(Batter(5, 1234, 1), false);
    team.InsertBatterRecord(Batter(5, 1234, 2), false);
    EXPECT_EQ(team.batterRecords.size(), 2u);
    // The overlap check removes the first record with the same ids and appends the new one. Hits
    // 1, 2 become 2, 3: the second duplicate stays, so the check does not clean up duplicates that
    // were inserted without it.
    team.InsertBatterRecord(Batter(5, 1234, 3), true);
    ASSERT_EQ(team.batterRecords.size(), 2u);
    EXPECT_EQ(team.batterRecords[0]->GetRecord(B::Hit1), 2);
    EXPECT_EQ(team.batterRecords[1]->GetRecord(B::Hit1), 3);
    engine::Log::Clear();
    team.InsertBatterRecord(nullptr, true);
    EXPECT_EQ(team.batterRecords.size(), 2u);
    EXPECT_TRUE(LogContains("TeamRecord.InsertBatterRecord : record is null"));
}

TEST_F(RecordTeam, MakeAndAddReuseTheRecordOfTheCard) {
    TeamRecord team(9, 77, false);
    auto made = team.MakeBatterRecord(5, 1234, 77);
    EXPECT_EQ(team.MakeBatterRecord(5, 1234, 77), made);
    EXPECT_EQ(team.batterRecords.size(), 1u);

    BatterRecord today(5, 1234, 77);
    today.SetRecord(B::Hit1, 2);
    // The indexer stores the -1 as given. AddBatterRecord then skips it, which leaves Runs at 0 in
    // the kept record.
    today.Item(static_cast<int>(B::Runs), -1);
    // The card already has a record, so the numbers are added to it and the same pointer comes
    // back.
    EXPECT_EQ(team.AddBatterRecord(today), made);
    EXPECT_EQ(made->GetRecord(B::Hit1), 2);
    EXPECT_EQ(made->GetRecord(B::Runs), 0);

    BatterRecord other(8, 4321, 77);
    other.SetRecord(B::Hit2, 1);
    auto added = team.AddBatterRecord(other);
    EXPECT_NE(added.get(), &other); // a clone is kept
    EXPECT_EQ(added->GetRecord(B::Hit2), 1);
    EXPECT_EQ(team.batterRecords.size(), 2u);

    PitcherRecord relief(3, 300, 77);
    relief.SetRecord(P::Outs, 3);
    // The first call stores a clone with 3 outs and the second adds 3 more to it. Had the first
    // call kept the argument itself, the second would be adding a record to itself.
    team.AddPitcherRecord(relief);
    team.AddPitcherRecord(relief);
    EXPECT_EQ(team.FindPitcherRecord(3, 300)->GetRecord(P::Outs), 6);
}

TEST_F(RecordTeam, TeamSumsCountEveryValue) {
    TeamRecord team(9, 77, false);
    // A team without records still gives a sum that carries the team's ids, a card id of 0 and all
    // values at their defaults.
    PitcherRecord empty = team.GetTeamPitcherRecord();
    EXPECT_EQ(empty.uniqueID, 9);
    EXPECT_EQ(empty.cardTID, 0);
    EXPECT_EQ(empty.teamTID, 77);
    EXPECT_EQ(empty.record, PitcherRecord().record);

    team.InsertBatterRecord(Batter(1, 10, 2), false);
    team.InsertBatterRecord(Batter(2, 20, 3), false);
    // A negative value is planted through the indexer, to show that the team sum keeps it while
    // the running total below drops it.
    team.batterRecords[1]->Item(static_cast<int>(B::BError), -1);
    team.InsertPitcherRecord(Pitcher(3, 30, 18, 0), false);
    team.InsertPitcherRecord(Pitcher(4, 40, 3, 1), false);
    team.pitcherRecords[1]->Item(static_cast<int>(P::PError), 2);
    BatterRecord batters = team.GetTeamBatterRecord();
    EXPECT_EQ(batters.GetRecord(B::Hit1), 5);
    EXPECT_EQ(batters.GetRecord(B::BError), -1);
    PitcherRecord pitchers = team.GetTeamPitcherRecord();
    EXPECT_EQ(pitchers.GetRecord(P::Outs), 21);
    EXPECT_EQ(pitchers.GetRecord(P::PError), 2);

    TeamTotalRecord total(9, 77);
    total.Add(team);
    // Adding the same team twice doubles the numbers: hits 5 + 5 = 10 and outs 21 + 21 = 42. The
    // total does not check whether a team was added before.
    total.Add(team);
    EXPECT_EQ(total.batterRecords.uniqueID, 9);
    EXPECT_EQ(total.batterRecords.GetRecord(B::Hit1), 10);
    EXPECT_EQ(total.batterRecords.GetRecord(B::BError), 0); // only positive values are added
    EXPECT_EQ(total.pitcherRecords.GetRecord(P::Outs), 42);
    total.Reset();
    EXPECT_EQ(total.pitcherRecords.GetRecord(P::Outs), 0);
    // Reset clears the numbers but keeps the ids, so the total can be filled again for the same
    // team.
    EXPECT_EQ(total.pitcherRecords.teamTID, 77);
}

// The flag picks between sharing the team's own records and cloning them. A change made through a
// shared entry reaches the team; one made to a clone does not.
TEST_F(RecordTeam, GatherSharesOrClones) {
    TeamRecord team(9, 77, true);
    team.InsertBatterRecord(Batter(1, 10, 2), false);
    TeamRecord::List<BatterRecord> shared, cloned;
    team.GatherBatterRecord(shared, false);
    team.GatherBatterRecord(cloned, true);
    EXPECT_EQ(shared[0], team.batterRecords[0]);
    EXPECT_NE(cloned[0], team.batterRecords[0]);
    EXPECT_EQ(cloned[0]->GetRecord(B::Hit1), 2);

    std::optional<TeamRecord::IRecordList> lineup;
    EXPECT_TRUE(team.GatherBatterLineupRecord(lineup));
    ASSERT_EQ(lineup->size(), 1u);
    EXPECT_EQ((*lineup)[0]->recordType(), RecordType::Batter);
    // False means nothing was gathered, yet the list exists and is empty: the batter entry from
    // the call before is gone. Callers can walk the list without testing the result.
    EXPECT_FALSE(team.GatherPitcherLineupRecord(lineup));
    ASSERT_TRUE(lineup.has_value());
    EXPECT_TRUE(lineup->empty());

    team.InsertPitcherRecord(Pitcher(3, 30, 9, 1), false);
    team.InsertPitcherRecord(Pitcher(4, 40, 3, 0), false);
    team.InsertPitcherRecord(Pitcher(5, 50, 3, 2), false);
    // The answer holds card ids, not unique ids, in list order. Card 40 has no holds and is left
    // out.
    EXPECT_EQ(team.GatherHoldPitcherIDs(), (std::vector<int32_t>{30, 50}));
    std::vector<int32_t> ids = {1};
    // This overload appends, so the 1 that was there stays in front.
    team.GatherHoldPitcherIDs(ids);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 30, 50}));
}

TEST_F(RecordTeam, StreaksExistOnlyOnTheUsersSide) {
    TeamRecord opponent(9, 77, false);
    EXPECT_EQ(opponent.MakeStreakRecord(1, 10, 77), nullptr);
    EXPECT_EQ(opponent.CopyStreakRecord(StreakRecord(1, 10, 77), true), nullptr);
    // The optional starts with a list inside, so the check below proves that the call empties it.
    // This differs from the pitcher case, which leaves an empty list.
    std::optional<TeamRecord::IRecordList> records = TeamRecord::IRecordList{};
    EXPECT_FALSE(opponent.GatherStreakLineupRecord(records));
    EXPECT_FALSE(records.has_value());
    // Reset has to work on a team that holds no streaks.
    opponent.Reset();

    TeamRecord user(9, 77, true);
    StreakRecord streak(1, 10, 77);
    streak.SetRecord(StreakRecord::Type::Game_Hit, StreakRecord::Value(3, 8));
    // True drops the old best, so (3, 8) is kept as (3, 3). The second call finds the record of
    // the same card and overwrites it in place with the full value, best 8 included.
    auto kept = user.CopyStreakRecord(streak, true);
    EXPECT_EQ(kept->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(3, 3));
    EXPECT_EQ(user.CopyStreakRecord(streak, false), kept);
    EXPECT_EQ(kept->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(3, 8));
    TeamRecord::List<StreakRecord> clones;
    // Here true asks for clones, and the best survives. It is not the same flag as in
    // CopyStreakRecord.
    user.GatherStreakRecord(clones, true);
    EXPECT_EQ(clones[0]->GetRecord(StreakRecord::Type::Game_Hit), StreakRecord::Value(3, 8));
    EXPECT_TRUE(user.GatherStreakLineupRecord(records));
    EXPECT_EQ(records->size(), 1u);
    user.Reset();
    EXPECT_EQ(user.FindStreakRecord(1, 10), nullptr);
}

using RecordUser = testing_support::EngineFixture;

// The rate is wins over games played, rounded to thousandths when read. No games gives 0 instead
// of a division by zero.
TEST_F(RecordUser, WinRateIsRecomputedAndRoundedHalfToEven) {
    struct Case {
        float wins, losses, rate;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, 0, 0.0f, ".000"},                                                      // 0/0
        {0, 5, 0.0f, ".000"},      {2, 1, 0.667f, ".667"}, {1, 7, 0.125f, ".125"}, // exactly 125
        {1, 1999, 0.0f, ".000"},                                                   // 0.5 thousandths goes to the even 0
        {3, 1997, 0.002f, ".002"},                                                 // 1.5 thousandths goes to the even 2
        {5, 0, 1.0f, "1.000"},
    };
    for (const Case& c : cases) {
        UserRecord r;
        r.SetValue(U::TotalWin, c.wins);
        r.SetValue(U::TotalLose, c.losses);
        // Set after the wins and losses, so a rate that was merely stored would come back as 0.9.
        r.SetValue(U::WinRate, 0.9f); // a stale value is replaced
        EXPECT_FLOAT_EQ(r.GetValue(U::WinRate), c.rate) << c.wins << "-" << c.losses;
        // Index 2 of the list is the win rate, and it must hold the recomputed value as well.
        EXPECT_FLOAT_EQ(r.GetRecords()[2], c.rate);
        EXPECT_EQ(r.GetValueToString(U::WinRate), c.text);
    }
}

TEST_F(RecordUser, ValueTexts) {
    UserRecord r;
    r.SetValue(U::B_Avg, 0.3125f);
    r.SetValue(U::P_ERA, 2.5f);
    r.SetValue(U::Homerun, 41.9f);
    r.SetValue(U::StrikeOut, 12345.0f);
    // The average 0.3125 is an exact tie and goes up to .313, not to the even .312 that the win
    // rate's rounding would give.
    EXPECT_EQ(r.GetValueToString(U::B_Avg), ".313");
    EXPECT_EQ(r.GetValueToString(U::P_ERA), "2.50");
    // Counts are cut to whole numbers, not rounded: 41.9 prints as 41.
    EXPECT_EQ(r.GetValueToString(U::Homerun), "41");
    EXPECT_EQ(r.GetValueToString(U::StrikeOut), "12345");
    EXPECT_EQ(r.GetValueToString(U::Max), "");
    EXPECT_EQ(r.GetValue(static_cast<U>(-1)), 0.0f);
    engine::Log::Clear();
    r.SetValue(static_cast<U>(14), 1.0f);
    EXPECT_TRUE(LogContains("UserRecord.SetValue : type (14) is out of range"));
}

TEST_F(RecordUser, NamesColoursAndPanelSlots) {
    EXPECT_EQ(UserRecord::GetTypeString(U::TotalWin), Manage::Utility::GetString(2200023));
    EXPECT_EQ(UserRecord::GetTypeString(U::B_Avg), Manage::Utility::GetString(2200034));
    EXPECT_EQ(UserRecord::GetTypeString(U::Rank1stCnt), Manage::Utility::GetString(2200118));
    EXPECT_EQ(UserRecord::GetTypeString(U::P_ERA), Manage::Utility::GetString(2200119));
    EXPECT_EQ(UserRecord::GetTypeString(U::Max), "");
    EXPECT_EQ(UserRecord::GetGameTypeString(2), Manage::Utility::GetString(2200103));
    // A game type without a name of its own falls back to the text with id 0.
    EXPECT_EQ(UserRecord::GetGameTypeString(3), Manage::Utility::GetString(0));

    struct Colour {
        int type, r, g, b;
    };
    for (const Colour& c : std::vector<Colour>{{0, 0, 63, 163}, {1, 139, 10, 13}, {2, 139, 10, 13}, {7, 132, 59, 6}}) {
        UIColor colour = UserRecord::GetGameTypeColor(c.type);
        EXPECT_EQ(colour.r, c.r);
        EXPECT_EQ(colour.g, c.g);
        EXPECT_EQ(colour.b, c.b);
        EXPECT_EQ(colour.a, 255);
    }

    // The first argument is the game type and the second the panel slot. Slot 3 depends on the
    // type: 1 and 2 show Rank1stCnt, 0 shows MaxWin. Max stands for "nothing to show" and is the
    // answer for type 5 and for slots outside the range, such as -1 and 12.
    EXPECT_EQ(UserRecord::SwitchGameRecord(2, 3), U::Rank1stCnt);
    EXPECT_EQ(UserRecord::SwitchGameRecord(1, 3), U::Rank1stCnt);
    EXPECT_EQ(UserRecord::SwitchGameRecord(0, 3), U::MaxWin);
    EXPECT_EQ(UserRecord::SwitchGameRecord(5, 3), U::Max);
    EXPECT_EQ(UserRecord::SwitchGameRecord(0, 7), U::P_ERA);
    EXPECT_EQ(UserRecord::SwitchGameRecord(0, 11), U::B_Avg);
    EXPECT_EQ(UserRecord::SwitchGameRecord(0, 12), U::Max);
    EXPECT_EQ(UserRecord::SwitchGameRecord(0, -1), U::Max);
}

TEST(RecordPoints, IntRangesIncludeTheUpperBoundFloatRangesDoNot) {
    Int32RecordPointList ints;
    ints.Add({0, 10, 5});
    ints.Add({5, 20, 7});
    EXPECT_EQ(ints.Count(), 2);
    // The ranges 0 to 10 and 5 to 20 overlap, and the one added first wins, so 10 scores 5. At 11
    // the first range no longer fits and the second gives 7. A number in no range scores 0.
    EXPECT_EQ(ints.GetPoint(10), 5);
    EXPECT_EQ(ints.GetPoint(11), 7);
    EXPECT_EQ(ints.GetPoint(21), 0);

    FloatRecordPointList floats;
    floats.Add({0.0f, 10.0f, 5});
    EXPECT_EQ(floats.GetPoint(9.99f), 5);
    // The upper bound is outside a float range, so neighbours can share a border: once the range
    // from 10 to 20 is added, 10 belongs to it and to no other.
    EXPECT_EQ(floats.GetPoint(10.0f), 0);
    floats.Add({10.0f, 20.0f, 6});
    EXPECT_EQ(floats.GetPoint(10.0f), 6);
    floats.Clear();
    EXPECT_EQ(floats.Count(), 0);
    EXPECT_EQ(floats.GetPoint(1.0f), 0);
}

} // namespace
