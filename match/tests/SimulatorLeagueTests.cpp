// A season of simulated matches between the shipped clubs, measured against the ranges of a real
// major league, and the strongest club against the weakest.
#include "match/live/GameSituation.h"
#include "match/records/PlayerRecorder.h"
#include "model/Utility.h"
#include "testing/LeagueTally.h"
#include "testing/SimulatedGameFixture.h"

#include <cstdio>
#include <set>
#include <utility>
#include <vector>

namespace {

// The league line and the pitchers each side used.
struct LeagueTotals : testing_support::LeagueTally {
    double pitchersUsed = 0;
    double pinchHitters = 0;
};

class SimulatorLeagueTest : public match_test::SimulatedGameTest {
protected:
    // Every ordered pair of clubs once, then again until the count is reached, each with its own
    // seed.
    LeagueTotals PlaySeason(int matches) {
        LeagueTotals totals;
        for (int n = 0; n < matches; ++n) {
            const auto [away, home] = testing_support::LeaguePairing(n);
            StartGame(away, home, 1000u + static_cast<uint64_t>(n));
            if (testing::Test::HasFatalFailure()) return totals;
            PlayGame();
            EXPECT_TRUE(info().IsGameEnd()) << "match " << n;
            totals.games += 1;
            const double before = totals.runs;
            totals.Add(*gm->gameRecorder->awayTeam);
            totals.Add(*gm->gameRecorder->homeTeam);
            EXPECT_EQ(totals.runs - before, info().awayScore() + info().homeScore()) << "match " << n;
            int pitchers = 0;
            for (const auto* team : {gm->awayTeam.get(), gm->homeTeam.get()})
                for (const auto& p : team->pitchers)
                    if (p && p->pitcherRec() && p->pitcherRec()->GetRecord(PitcherRecord::Type::OpponentBat) > 0) ++pitchers;
            totals.pitchersUsed += pitchers;
            // A pinch hitter leaves the bench (slots 9 to 13) for the slot of the batter he bats for.
            for (const auto& entry : gm->gameSituation->lstInfo) {
                if (entry->situation == Match::GameSituationType::CHANGE_IN) {
                    totals.pinchHitters += 1;
                    EXPECT_LE(entry->index, 8) << "match " << n;
                } else if (entry->situation == Match::GameSituationType::CHANGE_OUT) {
                    EXPECT_GE(entry->index, 9) << "match " << n;
                    EXPECT_LE(entry->index, 13) << "match " << n;
                }
            }
        }
        return totals;
    }

    static int TeamPower(int club) {
        auto info = std::make_shared<Match::TeamInfo>();
        if (const auto* lineup = TeamCreateLineupTBL::GetData(club)) info->players = *lineup;
        return Manage::Utility::GetTeamPower(info.get());
    }
};

} // namespace

// The leagues' pairing: every ordered pair of different clubs once, then the same order again.
TEST(LeaguePairing, MeetsEveryOrderedPairOnceThenAgain) {
    using testing_support::kLeagueClubs;
    using testing_support::LeaguePairing;
    const int round = kLeagueClubs * (kLeagueClubs - 1);
    std::set<std::pair<int, int>> met;
    for (int n = 0; n < round; ++n) {
        const auto [away, home] = LeaguePairing(n);
        EXPECT_NE(away, home) << "match " << n;
        EXPECT_TRUE(away >= 1 && away <= kLeagueClubs && home >= 1 && home <= kLeagueClubs) << "match " << n;
        EXPECT_TRUE(met.insert({away, home}).second) << "match " << n << " repeats " << away << " at " << home;
    }
    EXPECT_EQ(static_cast<int>(met.size()), round);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(LeaguePairing(round + n).away, LeaguePairing(n).away);
        EXPECT_EQ(LeaguePairing(round + n).home, LeaguePairing(n).home);
    }
}

TEST_F(SimulatorLeagueTest, SeasonLandsInsideMajorLeagueRanges) {
    const LeagueTotals t = PlaySeason(1050);
    ASSERT_GT(t.ab, 0);
    // The batting line: the simulator's fielding and hit mix are not held to a season's.
    for (const testing_support::LeagueRange& range : testing_support::kRealRanges) {
        if (range.kind != testing_support::LeagueRange::Kind::Batting) continue;
        const double value = range.value(t);
        std::printf("%-34s %.4f  [%.3f, %.3f]\n", range.name, value, range.low, range.high);
        EXPECT_GE(value, range.low) << range.name;
        EXPECT_LE(value, range.high) << range.name;
    }
    std::printf("steal attempts per game %.3f, pitchers per side %.2f, pinch hitters per side %.3f\n",
                t.stealTry / t.games, t.pitchersUsed / (2 * t.games), t.pinchHitters / (2 * t.games));
    // The computer's pinch-hit rules come into play.
    EXPECT_GT(t.pinchHitters, 0);
}

TEST_F(SimulatorLeagueTest, StrongestClubBeatsTheWeakest) {
    std::vector<std::pair<int, int>> power;
    for (int club = 1; club <= testing_support::kLeagueClubs; ++club) power.emplace_back(TeamPower(club), club);
    std::sort(power.begin(), power.end());
    const int weakest = power.front().second;
    const int strongest = power.back().second;
    ASSERT_LT(power.front().first, power.back().first);

    int wins = 0;
    const int matches = 500;
    for (int n = 0; n < matches; ++n) {
        const bool strongAway = n % 2 == 0;
        StartGame(strongAway ? strongest : weakest, strongAway ? weakest : strongest, 5000u + static_cast<uint64_t>(n));
        ASSERT_FALSE(HasFatalFailure());
        PlayGame();
        const int away = info().awayScore(), home = info().homeScore();
        if (strongAway ? away > home : home > away) ++wins;
    }
    std::printf("club %d (power %d) beat club %d (power %d) in %d of %d\n", strongest, power.back().first, weakest,
                power.front().first, wins, matches);
    EXPECT_GE(wins, matches * 60 / 100);
}
