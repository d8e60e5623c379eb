// The shipped real-season lines: every line adds up (its rates come from its own counts, its
// innings are whole thirds) and every season reads like a real league's: batting and pitching
// totals agree, and averages, run production, pitching rates, handedness and the season's top
// (162-inning pitchers, 100-RBI regulars) sit in a real league's ranges.
#include "tables/PlayerBaseRecord.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerTBL.h"
#include "testing/TableFixture.h"

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using R = PlayerBaseRecord;

// Both ends belong to the range: ExpectIn tests with >= and <=, so a league average of exactly
// 0.240 or 0.260 passes.
struct Range {
    double lo, hi;
};

// The ranges a real league keeps over a season.
constexpr Range kLeagueAvg{0.240, 0.260};
// This is the plain mean of each regular's own average, so a man with 400 at-bats weighs as much
// as one with 600; the league average above comes from summed hits and at-bats instead.
constexpr Range kRegularAvg{0.255, 0.275};  // mean of the batters with 400 at-bats or more
constexpr double kRegularsOver300 = 0.15;   // most a share of them may hit .300 or better
constexpr Range kRbiPerHit{0.45, 0.55};
constexpr Range kRegularRbi{55.0, 80.0};
constexpr Range kRbiPerRun{0.90, 0.98};
constexpr Range kLeagueObp{0.300, 0.340};
constexpr Range kLeagueSlg{0.370, 0.440};
constexpr Range kLeftPitchers{0.25, 0.30};
constexpr Range kLeagueEra{3.8, 4.6};
constexpr Range kLeagueWhip{1.25, 1.40};
constexpr Range kOutsPerBattingOut{1.02, 1.09}; // sacrifices, caught stealing and double plays add outs
constexpr Range kEarnedPerRun{0.88, 0.96};
constexpr int kRegularAtBats = 400;
constexpr int kGames = 162;
// 3 * 162 = 486 outs. The limit is kept in outs so that it compares with Line::Outs() as whole
// numbers, with no thirds to round.
constexpr long kFullInningsOuts = 3 * kGames; // an inning for each of the club's games
constexpr long kBigRbi = 100;

bool IsPitcher(PlayerPosition p) {
    return p == PlayerPosition::P || p == PlayerPosition::SP || p == PlayerPosition::RP || p == PlayerPosition::CP;
}

bool IsLeft(PlayerPitcherHand hand) {
    return hand == PlayerPitcherHand::L_Over || hand == PlayerPitcherHand::L_Side || hand == PlayerPitcherHand::L_Under;
}

// One card's line with its counts as whole numbers.
struct Line {
    // Both pointers lead into the loaded tables, so a Line is good until TearDown destroys them.
    // They start null and must be set before any method is called.
    const PlayerData* card = nullptr;
    const std::array<float, 20>* values = nullptr;

    // The record kind's enum value is the index into the twenty stored floats, with no bounds
    // check.
    float Get(R kind) const { return (*values)[static_cast<size_t>(kind)]; }
    // Rounds to the nearest whole number, so a count that a float holds as 149.99998 still reads
    // as 150.
    long Count(R kind) const { return std::lround(Get(kind)); }
    // Outs pitched, read as the record's innings text reads them.
    long Outs() const { return static_cast<long>(Get(R::OUT) * 3.0f + 0.01); }
    // Goes back from whole outs instead of using the stored decimal: 130.667 * 3 + 0.01 is cut to
    // 392 outs, and 392 / 3 gives 130.6667 innings. The three-decimal rounding of the stored value
    // is gone by then.
    double Innings() const { return static_cast<double>(Outs()) / 3.0; }
    // Total bases and hits allowed, from the rates they were stored as.
    long TotalBases() const { return std::lround(Get(R::SLG) * static_cast<double>(Count(R::AB))); }
    // WHIP is walks plus hits per inning, so multiplying by the innings and taking off the walks
    // leaves the hits: 1.25 over 180 innings is 225, less 60 walks is 165 hits. The result stays a
    // fraction and carries the rounding of the stored WHIP.
    double HitsAllowed() const { return Get(R::WHIP) * Innings() - static_cast<double>(Count(R::P_Balls)); }
    // ERA counts earned runs per nine innings: 4.00 over 180 innings gives 4 * 180 / 9 = 80. Like
    // the hits allowed it is not rounded here, so callers must leave room for the stored rate's
    // rounding.
    double EarnedRuns() const { return Get(R::ERA) * Innings() / 9.0; }
};

// A season's sums.
struct Totals {
    long ab = 0, hits = 0, walks = 0, rbi = 0, runs = 0, totalBases = 0;
    long outs = 0, walksAllowed = 0, pitchers = 0, leftPitchers = 0, fullInningsPitchers = 0;
    double hitsAllowed = 0.0, earnedRuns = 0.0;
    // Points at elements of the fixture's batting vector. Adding to that vector while a Totals is
    // in use could move its elements and leave these pointers dangling.
    std::vector<const Line*> regulars;
};

// Sorts each shipped card's record into a batting or a pitching line before every test. The tests
// then check the lines one by one or through the sums that Seasons() builds from them.
class ShippedSeasonRecordTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
        ASSERT_TRUE(PlayerBaseRecordTBL::Inst().Initialize());
        // Both tables must be loaded before this loop, since it walks the cards and looks up each
        // one's record by the same cardTID. A card without a record is a fatal failure, and
        // GoogleTest then skips the test body.
        for (const auto& [cardTID, card] : PlayerTBL::GetDicData()) {
            const PlayerBaseRecordData* row = PlayerBaseRecordTBL::GetData(cardTID);
            ASSERT_NE(row, nullptr) << cardTID;
            Line line{&card, &row->baseRecord};
            (IsPitcher(card.mainposition) ? pitching : batting).push_back(line);
        }
        // An empty list would let the loops of the per-line tests pass without checking anything.
        ASSERT_FALSE(batting.empty());
        ASSERT_FALSE(pitching.empty());
    }
    void TearDown() override {
        PlayerBaseRecordTBL::Inst().Destroy();
        PlayerTBL::Inst().Destroy();
        TableFixture::TearDown();
    }

    // Builds the sums anew on each call, keyed by the card's year. A year appears as soon as one
    // batter or pitcher has it, so a year with batters alone has zero outs and pitchers; the rates
    // then come out as 0 / 0, which fails the range checks.
    std::map<int, Totals> Seasons() const {
        std::map<int, Totals> seasons;
        for (const Line& line : batting) {
            Totals& t = seasons[line.card->year];
            t.ab += line.Count(R::AB);
            t.hits += line.Count(R::HIT);
            t.walks += line.Count(R::Balls);
            t.rbi += line.Count(R::RBI);
            t.runs += line.Count(R::Runs);
            t.totalBases += line.TotalBases();
            // The limit is inclusive: 400 at-bats make a regular, 399 do not, though both count in
            // the league sums.
            if (line.Count(R::AB) >= kRegularAtBats) t.regulars.push_back(&line);
        }
        for (const Line& line : pitching) {
            Totals& t = seasons[line.card->year];
            t.outs += line.Outs();
            t.walksAllowed += line.Count(R::P_Balls);
            t.hitsAllowed += line.HitsAllowed();
            t.earnedRuns += line.EarnedRuns();
            ++t.pitchers;
            if (IsLeft(line.card->throwhand)) ++t.leftPitchers;
            if (line.Outs() >= kFullInningsOuts) ++t.fullInningsPitchers;
        }
        return seasons;
    }

    static void ExpectIn(double value, Range range, const std::string& what) {
        EXPECT_GE(value, range.lo) << what;
        EXPECT_LE(value, range.hi) << what;
    }
    // A rate stored to three decimals against the counts it comes from.
    static void ExpectRate(float stored, long numerator, long denominator, const char* what) {
        // Half a unit of the third decimal is the most that rounding can move a rate, and the 1e-6
        // covers float storage. 150 hits in 550 at-bats are 0.272727, stored as 0.273, which is
        // off by 0.00027 and passes.
        EXPECT_NEAR(stored, static_cast<double>(numerator) / static_cast<double>(denominator), 0.0005 + 1e-6) << what;
    }

    std::vector<Line> batting, pitching;
};

TEST_F(ShippedSeasonRecordTest, EveryBattingLineAddsUp) {
    for (const Line& line : batting) {
        SCOPED_TRACE(line.card->cardTID);
        long ab = line.Count(R::AB), h = line.Count(R::HIT), hr = line.Count(R::HOMERUN), bb = line.Count(R::Balls);
        // The rates below divide by the at-bats, so a line without any ends the test here instead
        // of dividing by zero.
        ASSERT_GT(ab, 0);
        EXPECT_LE(h, ab);
        EXPECT_LE(hr, h);
        ExpectRate(line.Get(R::AVG), h, ab, "AVG");
        // On-base percentage is taken from hits and walks alone; hit batsmen and sacrifice flies
        // play no part in the shipped records.
        ExpectRate(line.Get(R::OBP), h + bb, ab + bb, "OBP");
        // SLG holds whole total bases: singles, doubles, triples and home runs that make the hits.
        long tb = line.TotalBases();
        // The stored rate may be off by 0.0005 per at-bat. At 550 at-bats that is 0.275 bases,
        // plus 0.001 of slack: still under half a base, so a total that is not near a whole number
        // can be told apart.
        EXPECT_NEAR(line.Get(R::SLG) * static_cast<double>(ab), static_cast<double>(tb),
                    0.0005 * static_cast<double>(ab) + 0.001);
        // Each hit is worth at least one base and a home run three more. With 150 hits and 20 home
        // runs the floor is 210; if the other 130 hits were all triples the ceiling would be 210 +
        // 260 = 470.
        EXPECT_GE(tb, h + 3 * hr) << "doubles or triples below none";
        EXPECT_LE(tb, h + 3 * hr + 2 * (h - hr)) << "more extra bases than hits";
        // A home run always drives in and scores its own batter, so neither RBI nor runs can be
        // below the home runs.
        EXPECT_GE(line.Count(R::RBI), hr);
        EXPECT_GE(line.Count(R::Runs), hr);
        // Allows one steal at most for each time the batter reached base by a walk or by a hit
        // that was not a home run.
        EXPECT_LE(line.Count(R::SB), h - hr + bb);
        // A batter's pitching slots must be exactly zero. This list and the one in the pitching
        // test share no kind, and together they name twenty.
        for (R kind : {R::ERA, R::GAME, R::OUT, R::WIN, R::LOSE, R::SAVE, R::SO, R::HOLD, R::P_Balls, R::WHIP})
            EXPECT_EQ(line.Get(kind), 0.0f) << engine::EnumName(kind);
    }
}

TEST_F(ShippedSeasonRecordTest, EveryPitchingLineAddsUp) {
    for (const Line& line : pitching) {
        SCOPED_TRACE(line.card->cardTID);
        long outs = line.Outs(), games = line.Count(R::GAME);
        ASSERT_GT(outs, 0);
        ASSERT_GT(games, 0);
        // Decimal innings of whole thirds: 130.667 is 130 2/3.
        EXPECT_NEAR(line.Get(R::OUT), static_cast<double>(outs) / 3.0, 0.001);
        // ERA and WHIP hold whole earned runs and hits over those innings.
        double er = line.EarnedRuns();
        // The tolerance follows from an ERA stored to two decimals: it may be off by 0.005, which
        // over 180 innings is 0.005 * 180 / 9 = 0.1 runs.
        EXPECT_NEAR(er, std::round(er), 0.005 * line.Innings() / 9.0 + 0.001);
        double hits = line.HitsAllowed();
        // A pitcher with no hits allowed can come out slightly below zero, because the stored WHIP
        // was rounded down before the walks were subtracted.
        EXPECT_GE(hits, -0.005 * line.Innings());
        // An earned run needs a runner who got on by a hit or a walk; the extra one absorbs
        // rounding on both sides.
        EXPECT_LE(std::round(er), std::round(hits) + line.Count(R::P_Balls) + 1);
        // A pitcher gets at most one of these four decisions in a game, so their sum cannot pass
        // his games.
        EXPECT_LE(line.Count(R::WIN) + line.Count(R::LOSE) + line.Count(R::SAVE) + line.Count(R::HOLD), games);
        double perGame = line.Innings() / static_cast<double>(games);
        // Only SP is held to a starter's limits. Every other pitching position, the plain P
        // included, falls to the relief limits below.
        if (line.card->mainposition == PlayerPosition::SP) {
            EXPECT_LE(games, 40);
            EXPECT_LE(line.Innings(), 240.0);
            EXPECT_LE(perGame, 7.5);
        } else {
            EXPECT_LE(games, 90);
            EXPECT_LE(line.Innings(), 120.0);
            EXPECT_GE(perGame, 0.5);
            EXPECT_LE(perGame, 2.5);
        }
        for (R kind : {R::AB, R::AVG, R::HIT, R::RBI, R::HOMERUN, R::SB, R::Balls, R::Runs, R::OBP, R::SLG})
            EXPECT_EQ(line.Get(kind), 0.0f) << engine::EnumName(kind);
    }
}

TEST_F(ShippedSeasonRecordTest, EverySeasonBatsLikeARealLeague) {
    for (const auto& [year, t] : Seasons()) {
        SCOPED_TRACE(year);
        ExpectIn(static_cast<double>(t.hits) / static_cast<double>(t.ab), kLeagueAvg, "league AVG");
        ExpectIn(static_cast<double>(t.hits + t.walks) / static_cast<double>(t.ab + t.walks), kLeagueObp, "league OBP");
        ExpectIn(static_cast<double>(t.totalBases) / static_cast<double>(t.ab), kLeagueSlg, "league SLG");
        ExpectIn(static_cast<double>(t.rbi) / static_cast<double>(t.hits), kRbiPerHit, "RBI per hit");
        ExpectIn(static_cast<double>(t.rbi) / static_cast<double>(t.runs), kRbiPerRun, "RBI per run");
        ASSERT_FALSE(t.regulars.empty());
        double avg = 0.0, rbi = 0.0;
        int over300 = 0;
        for (const Line* line : t.regulars) {
            // Worked out from the counts, not from the stored AVG, so that rounding lifts nobody
            // to .300: 155 for 517 is 0.2998, stored as 0.300, and is not counted.
            double a = static_cast<double>(line->Count(R::HIT)) / static_cast<double>(line->Count(R::AB));
            avg += a;
            rbi += static_cast<double>(line->Count(R::RBI));
            if (a >= 0.3) ++over300;
        }
        double n = static_cast<double>(t.regulars.size());
        ExpectIn(avg / n, kRegularAvg, "regulars' mean AVG");
        ExpectIn(rbi / n, kRegularRbi, "regulars' mean RBI");
        EXPECT_LE(over300 / n, kRegularsOver300) << "regulars at .300 or better";
    }
}

TEST_F(ShippedSeasonRecordTest, EverySeasonPitchesLikeARealLeague) {
    for (const auto& [year, t] : Seasons()) {
        SCOPED_TRACE(year);
        double innings = static_cast<double>(t.outs) / 3.0;
        ExpectIn(9.0 * t.earnedRuns / innings, kLeagueEra, "league ERA");
        // The hits were obtained by subtracting the walks from WHIP, so the walks go back in
        // before dividing by the season's innings.
        ExpectIn((t.hitsAllowed + static_cast<double>(t.walksAllowed)) / innings, kLeagueWhip, "league WHIP");
        ExpectIn(static_cast<double>(t.leftPitchers) / static_cast<double>(t.pitchers), kLeftPitchers,
                 "left-handed pitchers");
    }
}

// The top of a real season: about 45 pitchers reach 162 innings, and only a few regulars drive
// in 100 runs.
struct SeasonTop {
    const char* what;
    Range range;
    // A lambda without captures converts to this plain function pointer, which is what lets the
    // table below be constexpr.
    double (*figure)(const Totals&);
};
// The two figures differ in kind: the first is a number of pitchers, the second a share of the
// regulars, so 0.04 to 0.08 means 4 to 8 in every hundred.
constexpr SeasonTop kSeasonTops[] = {
    {"pitchers of 162 innings", {40.0, 55.0},
     [](const Totals& t) { return static_cast<double>(t.fullInningsPitchers); }},
    {"regulars of 100 RBI", {0.04, 0.08},
     [](const Totals& t) {
         long big = 0;
         for (const Line* line : t.regulars)
             if (line->Count(R::RBI) >= kBigRbi) ++big;
         return static_cast<double>(big) / static_cast<double>(t.regulars.size());
     }},
};

TEST_F(ShippedSeasonRecordTest, EverySeasonHasARealLeaguesTop) {
    for (const auto& [year, t] : Seasons()) {
        SCOPED_TRACE(year);
        // The RBI share divides by the number of regulars, so this must hold before the figures
        // are taken.
        ASSERT_FALSE(t.regulars.empty());
        for (const SeasonTop& top : kSeasonTops) ExpectIn(top.figure(t), top.range, top.what);
    }
}

TEST_F(ShippedSeasonRecordTest, BattingAndPitchingTotalsOfASeasonAgree) {
    for (const auto& [year, t] : Seasons()) {
        SCOPED_TRACE(year);
        // Walks are stored as counts on both sides and must match exactly. Hits allowed are worked
        // back from rounded WHIP values, so the next check lets them differ by one percent: 400 in
        // a season of 40000 hits.
        EXPECT_EQ(t.walksAllowed, t.walks);
        EXPECT_NEAR(t.hitsAllowed, static_cast<double>(t.hits), 0.01 * static_cast<double>(t.hits));
        ExpectIn(static_cast<double>(t.outs) / static_cast<double>(t.ab - t.hits), kOutsPerBattingOut,
                 "outs pitched per batting out");
        ExpectIn(t.earnedRuns / static_cast<double>(t.runs), kEarnedPerRun, "earned runs per run");
    }
    // Every club's pitchers took its 162 decisions; the league's wins are its losses.
    std::map<int, long> wins, losses, saves;
    // Decisions are summed by teamTID alone, without the year, so the 162 below holds only if a
    // teamTID stands for one club in one season.
    for (const Line& line : pitching) {
        wins[line.card->teamTID] += line.Count(R::WIN);
        losses[line.card->teamTID] += line.Count(R::LOSE);
        saves[line.card->teamTID] += line.Count(R::SAVE);
    }
    long allWins = 0, allLosses = 0;
    for (const auto& [team, w] : wins) {
        SCOPED_TRACE(team);
        // The three maps were filled together and have the same keys, so looking up losses[team]
        // adds nothing. Wins and losses must make up all 162 games, which leaves no room for ties.
        EXPECT_EQ(w + losses[team], kGames);
        // A save is given only in a won game, and at most one per game.
        EXPECT_LE(saves[team], w);
        allWins += w;
        allLosses += losses[team];
    }
    EXPECT_EQ(allWins, allLosses);
}

} // namespace
