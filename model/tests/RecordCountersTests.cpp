#include "engine/core/Log.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using B = BatterRecord::Type;
using P = PitcherRecord::Type;

// 4 for 10 with a double and a walk: 3 singles, 1 double, 1 walk, 6 outs; 2 RBI, 1 run.
BatterRecord FourForTen() {
    BatterRecord r(501, 1001, 2024);
    r.SetRecord(B::Game, 1);
    r.SetRecord(B::Bat, 11);
    r.SetRecord(B::Hit1, 3);
    r.SetRecord(B::Hit2, 1);
    r.SetRecord(B::Balls, 1);
    r.SetRecord(B::RBI, 2);
    r.SetRecord(B::Runs, 1);
    r.SetRecord(B::StrikeOut, 2);
    return r;
}

// 12 1/3 innings (37 outs) over two games: 4 earned runs, 10 hits, 3 walks, 2 hit batsmen, 9 strikeouts.
PitcherRecord ThirtySevenOuts() {
    PitcherRecord r(601, 2001, 2024);
    r.SetRecord(P::Game, 2);
    r.SetRecord(P::Outs, 37);
    r.SetRecord(P::Win, 1);
    r.SetRecord(P::Lose, 1);
    r.SetRecord(P::OpponentBat, 50);
    r.SetRecord(P::PHit, 10);
    r.SetRecord(P::ER, 4);
    r.SetRecord(P::Balls, 3);
    r.SetRecord(P::BallD, 2);
    r.SetRecord(P::PStrikeOut, 9);
    return r;
}

using RecordCounters = testing_support::EngineFixture;

TEST_F(RecordCounters, BatterDerivedValuesOfABoxScore) {
    BatterRecord r = FourForTen();
    EXPECT_EQ(r.AB(), 10);
    EXPECT_EQ(r.HIT(), 4);
    EXPECT_EQ(r.BSD(), 1);
    EXPECT_FLOAT_EQ(r.AVG(), 0.4f);
    EXPECT_FLOAT_EQ(r.OBP(), 5.0f / 11.0f);
    EXPECT_FLOAT_EQ(r.SLG(), 0.5f);
    EXPECT_FLOAT_EQ(r.OPS(), 5.0f / 11.0f + 0.5f);

    BatterRecord walks;
    walks.SetRecord(B::Bat, 2);
    walks.SetRecord(B::Balls, 2);
    walks.SetRecord(B::BallD, 1);
    EXPECT_EQ(walks.AB(), 0);
    EXPECT_EQ(walks.AVG(), 0.0f);
}

TEST_F(RecordCounters, PitcherDerivedValuesOfThirtySevenOuts) {
    PitcherRecord r = ThirtySevenOuts();
    EXPECT_EQ(r.InningString(), "12 1/3");
    EXPECT_FLOAT_EQ(r.Inning(), 37.0f / 3.0f);
    EXPECT_EQ(r.BSD(), 5);
    EXPECT_FLOAT_EQ(r.ERA(), 4.0f * 27.0f / 37.0f);
    EXPECT_FLOAT_EQ(r.OBA(), 0.2f);
    EXPECT_FLOAT_EQ(r.WHIP(), 13.0f / (37.0f / 3.0f));
    EXPECT_FLOAT_EQ(r.WinRate(), 0.5f);
    EXPECT_FLOAT_EQ(r.Kp9(), 9.0f / 37.0f * 27.0f);
    EXPECT_FLOAT_EQ(r.BBp9(), 3.0f / 37.0f * 27.0f);
    EXPECT_FLOAT_EQ(r.BBpK(), 1.0f / 3.0f);
}

TEST_F(RecordCounters, SetAndAddKeepOnlyTheValuesTheyAccept) {
    BatterRecord batter;
    batter.SetRecord(B::Homerun, 3);
    batter.SetRecord(B::Homerun, 0);
    EXPECT_EQ(batter.GetRecord(B::Homerun), 3);
    batter.SetRecord(B::Homerun, -1);
    EXPECT_EQ(batter.GetRecord(B::Homerun), 3);
    batter.AddRecord(B::Homerun, -2);
    batter.AddRecord(B::Homerun, 0);
    EXPECT_EQ(batter.GetRecord(B::Homerun), 3);
    batter.AddRecord(B::Homerun, 2);
    EXPECT_EQ(batter.GetRecord(B::Homerun), 5);

    PitcherRecord pitcher;
    pitcher.SetRecord(P::Hold, 1);
    pitcher.SetRecord(P::Hold, 0); // a pitcher counter can be cleared
    EXPECT_EQ(pitcher.GetRecord(P::Hold), 0);
    pitcher.SetRecord(P::Hold, 2);
    pitcher.SetRecord(P::Hold, -1);
    EXPECT_EQ(pitcher.GetRecord(P::Hold), 2);
    pitcher.AddRecord(P::Hold, -2);
    EXPECT_EQ(pitcher.GetRecord(P::Hold), 2);
}

TEST_F(RecordCounters, AddSkipsNegativeCounters) {
    BatterRecord sum = FourForTen();
    BatterRecord other;
    other.Item(static_cast<int>(B::Hit1), -4);
    other.Item(static_cast<int>(B::Hit2), 2);
    sum.Add(other);
    EXPECT_EQ(sum.GetRecord(B::Hit1), 3);
    EXPECT_EQ(sum.GetRecord(B::Hit2), 3);

    PitcherRecord pitcher = ThirtySevenOuts();
    PitcherRecord more;
    more.Item(static_cast<int>(P::Outs), -3);
    more.Item(static_cast<int>(P::PError), 1); // slot 17 counts for a pitcher
    pitcher.Add(more);
    EXPECT_EQ(pitcher.GetRecord(P::Outs), 37);
    EXPECT_EQ(pitcher.GetRecord(P::PError), 1);
}

TEST_F(RecordCounters, IndexersCoverOnlyTheCounters) {
    BatterRecord batter;
    batter.SetRecord(static_cast<B>(15), 7); // carried slot
    EXPECT_EQ(batter.GetRecord(static_cast<B>(15)), 7);
    EXPECT_EQ(batter.Item(15), 0);
    batter.Item(14, -2); // the indexer stores any value
    EXPECT_EQ(batter.GetRecord(B::BError), -2);
    batter.Item(15, 9);
    batter.Item(-1, 9);
    EXPECT_EQ(batter.record[15], 7);
    EXPECT_EQ(batter.Item(-1), 0);

    PitcherRecord pitcher;
    pitcher.Item(17, 4);
    EXPECT_EQ(pitcher.Item(17), 4);
    pitcher.Item(18, 4);
    EXPECT_EQ(pitcher.Item(18), 0);
}

TEST_F(RecordCounters, TypesFromOutsideTheSlotsAreLoggedAndIgnored) {
    // Record types may come from the match server.
    for (int type : {18, 99, -1}) {
        engine::Log::Clear();
        BatterRecord batter = FourForTen();
        const BatterRecord before = batter;
        batter.SetRecord(static_cast<B>(type), 5);
        batter.AddRecord(static_cast<B>(type), 5);
        EXPECT_EQ(batter.GetRecord(static_cast<B>(type)), 0);
        EXPECT_EQ(batter.record, before.record);
        EXPECT_TRUE(LogContains("BatterRecord.SetRecord : type (" + std::to_string(type) + ") is out of range"));

        PitcherRecord pitcher = ThirtySevenOuts();
        const PitcherRecord pitcherBefore = pitcher;
        pitcher.SetRecord(static_cast<P>(type), 5);
        pitcher.AddRecord(static_cast<P>(type), 5);
        EXPECT_EQ(pitcher.GetRecord(static_cast<P>(type)), 0);
        EXPECT_EQ(pitcher.record, pitcherBefore.record);
        EXPECT_TRUE(LogContains("PitcherRecord.GetRecord : type (" + std::to_string(type) + ") is out of range"));
    }
}

TEST_F(RecordCounters, ResetKeepsTheIdentity) {
    BatterRecord batter = FourForTen();
    batter.SetBaseInfo(6);
    batter.SetGamePlay(3, 1);
    batter.Reset();
    EXPECT_EQ(batter.uniqueID, 501);
    EXPECT_EQ(batter.cardTID, 1001);
    EXPECT_EQ(batter.position, 6);
    EXPECT_EQ(batter.lineup, 0);
    EXPECT_FALSE(batter.isGamePlay());
    EXPECT_EQ(batter.GetRecord(B::Bat), 0);

    PitcherRecord pitcher = ThirtySevenOuts();
    pitcher.SetGamePlay(2);
    pitcher.SetPitchCount(88);
    pitcher.Set_EnterInning(6);
    pitcher.Reset();
    EXPECT_EQ(pitcher.order, 2);
    EXPECT_EQ(pitcher.pitchCount, 88);
    EXPECT_EQ(pitcher.enterInning, 6);
    EXPECT_EQ(pitcher.GetRecord(P::Outs), 0);
}

TEST_F(RecordCounters, ClonesCopyTheIdentityAndCounters) {
    BatterRecord batter = FourForTen();
    batter.SetBaseInfo(8);
    batter.SetGamePlay(2, 3);
    batter.SetRecord(static_cast<B>(16), 5);
    BatterRecord batterClone = batter.Clone();
    EXPECT_EQ(batterClone.uniqueID, 501);
    EXPECT_EQ(batterClone.cardTID, 1001);
    EXPECT_EQ(batterClone.teamTID, 2024);
    EXPECT_EQ(batterClone.position, 8);
    EXPECT_EQ(batterClone.lineup, 2);
    EXPECT_EQ(batterClone.order, 3);
    EXPECT_EQ(batterClone.GetRecord(B::Hit1), 3);
    EXPECT_EQ(batterClone.record[16], 0);

    PitcherRecord pitcher = ThirtySevenOuts();
    pitcher.SetBaseInfo(10);
    pitcher.SetGamePlay(1);
    pitcher.SetPitchCount(101);
    pitcher.Set_EnterInning(1);
    PitcherRecord pitcherClone = pitcher.Clone();
    EXPECT_EQ(pitcherClone.uniqueID, 601);
    EXPECT_EQ(pitcherClone.cardTID, 2001);
    EXPECT_EQ(pitcherClone.position, 10);
    EXPECT_EQ(pitcherClone.order, 1);
    EXPECT_EQ(pitcherClone.pitchCount, 101);
    EXPECT_EQ(pitcherClone.enterInning, 0);
    EXPECT_EQ(pitcherClone.record, pitcher.record);
    EXPECT_EQ(pitcherClone.recordType(), RecordType::Pitcher);
}

// Sorting helpers: the card ids in the order a comparison puts them.
template <class R>
std::vector<int> Sorted(std::vector<R> records, int (*compare)(const R&, const R&)) {
    std::sort(records.begin(), records.end(), [&](const R& a, const R& b) { return compare(a, b) < 0; });
    std::vector<int> ids;
    for (const R& r : records) ids.push_back(r.cardTID);
    return ids;
}

BatterRecord Batter(int id, int bat, int hit1, int homerun = 0) {
    BatterRecord r(0, id, 0);
    r.SetRecord(B::Bat, bat);
    r.SetRecord(B::Hit1, hit1);
    r.SetRecord(B::Homerun, homerun);
    return r;
}

PitcherRecord Pitcher(int id, int outs, int er, int wins = 0) {
    PitcherRecord r(0, id, 0);
    r.SetRecord(P::Game, 1);
    r.SetRecord(P::Outs, outs);
    r.SetRecord(P::ER, er);
    r.SetRecord(P::Win, wins);
    return r;
}

TEST_F(RecordCounters, BatterSortsBreakTiesAsDocumented) {
    // 1: .250 in 8, 2: .250 in 4, 3: .500 in 2.
    std::vector<BatterRecord> batters = {Batter(1, 8, 2), Batter(2, 4, 1), Batter(3, 2, 1)};
    EXPECT_EQ(Sorted(batters, &BatterRecord::CompareByAVG), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Sorted(batters, &BatterRecord::CompareByAB), (std::vector<int>{1, 2, 3}));

    // Equal home runs fall back to slugging, then to fewer at-bats.
    std::vector<BatterRecord> hitters = {Batter(1, 10, 0, 2), Batter(2, 4, 0, 2), Batter(3, 4, 0, 1),
                                         Batter(4, 4, 0, 2)};
    std::vector<int> byHomerun = Sorted(hitters, &BatterRecord::CompareByHomerun);
    EXPECT_EQ(byHomerun[2], 1);
    EXPECT_EQ(byHomerun[3], 3);
    EXPECT_EQ(BatterRecord::CompareByHomerun(hitters[1], hitters[3]), 0);
    EXPECT_GT(BatterRecord::CompareByHomerun(hitters[0], hitters[1]), 0);
    EXPECT_LT(BatterRecord::CompareByHomerun(hitters[0], hitters[2]), 0);

    BatterRecord a(0, 1, 0), b(0, 2, 0);
    a.SetRecord(B::StealSuccess, 3);
    a.SetRecord(B::StealTry, 5);
    b.SetRecord(B::StealSuccess, 3);
    b.SetRecord(B::StealTry, 3);
    EXPECT_GT(BatterRecord::CompareByStealSuccess(a, b), 0);

    std::vector<BatterRecord> lineup(4);
    const int slots[4][3] = {{1, 2, 2}, {2, 0, 1}, {3, 0, 2}, {4, 2, 1}};
    for (int i = 0; i < 4; ++i) {
        lineup[static_cast<size_t>(i)].cardTID = slots[i][0];
        lineup[static_cast<size_t>(i)].SetGamePlay(static_cast<uint8_t>(slots[i][1]),
                                                   static_cast<uint8_t>(slots[i][2]));
    }
    EXPECT_EQ(Sorted(lineup, &BatterRecord::CompareByLineupNo), (std::vector<int>{2, 3, 4, 1}));
}

TEST_F(RecordCounters, PitcherSortsBreakTiesAsDocumented) {
    // Equal ERA 3.00: the one with more outs first; lower ERA before both.
    std::vector<PitcherRecord> staff = {Pitcher(1, 27, 3), Pitcher(2, 54, 6), Pitcher(3, 27, 1)};
    EXPECT_EQ(Sorted(staff, &PitcherRecord::CompareByERA), (std::vector<int>{3, 2, 1}));

    std::vector<PitcherRecord> winners = {Pitcher(1, 20, 0, 2), Pitcher(2, 30, 0, 2), Pitcher(3, 10, 0, 3)};
    EXPECT_EQ(Sorted(winners, &PitcherRecord::CompareByWin), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Sorted(winners, &PitcherRecord::CompareByInning), (std::vector<int>{2, 1, 3}));
    // Plain counter sorts have no tie-break.
    EXPECT_EQ(PitcherRecord::CompareByGame(winners[0], winners[1]), 0);

    std::vector<PitcherRecord> order = {Pitcher(1, 0, 0), Pitcher(2, 0, 0), Pitcher(3, 0, 0)};
    order[0].SetGamePlay(3);
    order[1].SetGamePlay(1);
    order[2].SetGamePlay(2);
    EXPECT_EQ(Sorted(order, &PitcherRecord::CompareByPotision), (std::vector<int>{2, 3, 1}));
}

// Every comparison reads its own key and applies its own tie-break (or none).
TEST_F(RecordCounters, EveryBatterComparisonReadsItsKeyAndTieBreak) {
    enum class Tie { None, FewerAB, SLG, FewerStealTry };
    struct Case {
        const char* name;
        int (*compare)(const BatterRecord&, const BatterRecord&);
        B key; // the counter that raises the key by itself
        Tie tie;
    };
    const std::vector<Case> cases = {
        {"Game", &BatterRecord::CompareByGame, B::Game, Tie::None},
        {"Bat", &BatterRecord::CompareByBat, B::Bat, Tie::None},
        {"SacrificeHit", &BatterRecord::CompareBySacrificeHit, B::SacrificeHit, Tie::None},
        {"Hit1", &BatterRecord::CompareByHit1, B::Hit1, Tie::None},
        {"Hit2", &BatterRecord::CompareByHit2, B::Hit2, Tie::None},
        {"Hit3", &BatterRecord::CompareByHit3, B::Hit3, Tie::None},
        {"StrikeOut", &BatterRecord::CompareByStrikeOut, B::StrikeOut, Tie::None},
        {"StealTry", &BatterRecord::CompareByStealTry, B::StealTry, Tie::None},
        {"AB", &BatterRecord::CompareByAB, B::Bat, Tie::None},
        {"Homerun", &BatterRecord::CompareByHomerun, B::Homerun, Tie::SLG},
        {"SLG", &BatterRecord::CompareBySLG, B::Hit2, Tie::FewerAB},
        {"AVG", &BatterRecord::CompareByAVG, B::Hit1, Tie::FewerAB},
        {"OBP", &BatterRecord::CompareByOBP, B::Balls, Tie::FewerAB},
        {"OPS", &BatterRecord::CompareByOPS, B::Hit3, Tie::FewerAB},
        {"HIT", &BatterRecord::CompareByHIT, B::Hit1, Tie::FewerAB},
        {"RBI", &BatterRecord::CompareByRBI, B::RBI, Tie::FewerAB},
        {"Runs", &BatterRecord::CompareByRuns, B::Runs, Tie::FewerAB},
        {"Balls", &BatterRecord::CompareByBalls, B::Balls, Tie::FewerAB},
        {"BallD", &BatterRecord::CompareByBallD, B::BallD, Tie::FewerAB},
        {"StealSuccess", &BatterRecord::CompareByStealSuccess, B::StealSuccess, Tie::FewerStealTry},
    };
    for (const Case& c : cases) {
        // The key alone: 4 plate appearances each, one more of the key counter on the left.
        BatterRecord more, less;
        more.SetRecord(B::Bat, 4);
        less.SetRecord(B::Bat, 4);
        more.AddRecord(c.key, 1);
        EXPECT_LT(c.compare(more, less), 0) << c.name;
        EXPECT_GT(c.compare(less, more), 0) << c.name;

        // Equal keys (no hits, no walks), different at-bats and steal tries.
        BatterRecord longer, shorter;
        longer.SetRecord(B::Bat, 10);
        shorter.SetRecord(B::Bat, 5);
        longer.SetRecord(B::StealTry, 4);
        shorter.SetRecord(B::StealTry, 2);
        switch (c.tie) {
        case Tie::None:
            if (c.key != B::Bat && c.key != B::StealTry) {
                EXPECT_EQ(c.compare(longer, shorter), 0) << c.name;
            }
            break;
        case Tie::FewerAB: EXPECT_GT(c.compare(longer, shorter), 0) << c.name; break;
        case Tie::FewerStealTry: EXPECT_GT(c.compare(longer, shorter), 0) << c.name; break;
        case Tie::SLG: {
            // Equal home runs: the higher slugging first, at equal slugging the fewer at-bats.
            BatterRecord power = shorter;
            power.SetRecord(B::Hit2, 1);
            EXPECT_LT(c.compare(power, shorter), 0) << c.name;
            EXPECT_GT(c.compare(longer, shorter), 0) << c.name;
            break;
        }
        }
    }

    BatterRecord home(0, 0, 5), away(0, 0, 9);
    EXPECT_LT(BatterRecord::CompareByTeam(home, away), 0);
    EXPECT_EQ(BatterRecord::CompareByTeam(home, home), 0);
}

TEST_F(RecordCounters, EveryPitcherComparisonReadsItsKeyAndTieBreak) {
    struct Case {
        const char* name;
        int (*compare)(const PitcherRecord&, const PitcherRecord&);
        P key;            // the counter that moves the key by itself
        bool lowerFirst;  // rates sort ascending
        bool moreOuts;    // the tie-break
    };
    const std::vector<Case> cases = {
        {"Game", &PitcherRecord::CompareByGame, P::Game, false, false},
        {"Outs", &PitcherRecord::CompareByOuts, P::Outs, false, false},
        {"Lose", &PitcherRecord::CompareByLose, P::Lose, false, false},
        {"OpponentBat", &PitcherRecord::CompareByOpponentBat, P::OpponentBat, false, false},
        {"SacrificeHit", &PitcherRecord::CompareBySacrificeHit, P::SacrificeHit, false, false},
        {"PHit", &PitcherRecord::CompareByPHit, P::PHit, false, false},
        {"PHomerun", &PitcherRecord::CompareByPHomerun, P::PHomerun, false, false},
        {"PRuns", &PitcherRecord::CompareByPRuns, P::ER, false, false},
        {"Balls", &PitcherRecord::CompareByBalls, P::Balls, false, false},
        {"BallD", &PitcherRecord::CompareByBallD, P::BallD, false, false},
        {"Inning", &PitcherRecord::CompareByInning, P::Outs, false, false},
        {"BSD", &PitcherRecord::CompareByBSD, P::BallD, false, false},
        {"Win", &PitcherRecord::CompareByWin, P::Win, false, true},
        {"Hold", &PitcherRecord::CompareByHold, P::Hold, false, true},
        {"Save", &PitcherRecord::CompareBySave, P::Save, false, true},
        {"PStrikeOut", &PitcherRecord::CompareByPStrikeOut, P::PStrikeOut, false, true},
        {"QS", &PitcherRecord::CompareByQS, P::QS, false, true},
        {"CG", &PitcherRecord::CompareByCG, P::CG, false, true},
        {"SHO", &PitcherRecord::CompareBySHO, P::SHO, false, true},
        {"ERA", &PitcherRecord::CompareByERA, P::ER, true, true},
        {"OBA", &PitcherRecord::CompareByOBA, P::PHit, true, true},
        {"WHIP", &PitcherRecord::CompareByWHIP, P::Balls, true, true},
    };
    for (const Case& c : cases) {
        // The key alone: one game, 9 outs and 10 batters faced each, one more of the key on the left.
        PitcherRecord more, less;
        for (PitcherRecord* r : {&more, &less}) {
            r->SetRecord(P::Game, 1);
            r->SetRecord(P::Outs, 9);
            r->SetRecord(P::OpponentBat, 10);
        }
        more.AddRecord(c.key, 1);
        if (c.lowerFirst) {
            EXPECT_GT(c.compare(more, less), 0) << c.name;
            EXPECT_LT(c.compare(less, more), 0) << c.name;
        } else {
            EXPECT_LT(c.compare(more, less), 0) << c.name;
            EXPECT_GT(c.compare(less, more), 0) << c.name;
        }

        // Equal keys (nothing allowed), different outs.
        if (c.key == P::Outs) continue;
        PitcherRecord longer, shorter;
        longer.SetRecord(P::Outs, 9);
        shorter.SetRecord(P::Outs, 3);
        if (c.moreOuts) {
            EXPECT_LT(c.compare(longer, shorter), 0) << c.name;
        } else {
            EXPECT_EQ(c.compare(longer, shorter), 0) << c.name;
        }
    }

    PitcherRecord home(0, 0, 5), away(0, 0, 9);
    EXPECT_LT(PitcherRecord::CompareByTeam(home, away), 0);
}

} // namespace
