// Two leagues of 200 whole physical matches each between the shipped clubs, computer against
// computer, each at the home club's stadium, bat like a major league. The first plays matches
// 0-199 of the pairing under seeds 7000-7199, the second matches 200-399 under seeds 7200-7399.
// The matches are played in shards (one test each, so they run side by side), each shard
// writing its tally to a file; a league's line test sums its shards' tallies and holds the line
// to the ranges of a real season, each measure printed with its standard error. Built optimised,
// outside the sanitizer suite: see the README for how to run it.
#include "engine/core/Format.h"
#include "match/live/GameSituation.h"
#include "match/loading/SetUpCheck.h"
#include "testing/LeagueTally.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#ifndef ORV3_LEAGUE_DIR
#define ORV3_LEAGUE_DIR "physical-league"
#endif
#ifndef ORV3_LEAGUE_SHARDS
#define ORV3_LEAGUE_SHARDS 20
#endif

namespace {

using flow_test::GameStateType;
using flow_test::PlayModuleType;
using testing_support::LeagueTally;

constexpr int kMatches = 200;
constexpr int kLeagues = 2;
// Shards a league.
constexpr int kShards = ORV3_LEAGUE_SHARDS;

std::string ShardFile(int shard) { return std::string(ORV3_LEAGUE_DIR) + "/shard-" + std::to_string(shard) + ".txt"; }

// One counter a line: its name and value.
std::string ToText(const LeagueTally& tally) {
    std::string text;
    for (const LeagueTally::Counter& c : LeagueTally::kCounters)
        text += std::string(c.name) + " " + std::to_string(static_cast<long long>(tally.*c.value)) + "\n";
    return text;
}

// False when a counter is missing, unknown or not a number.
bool FromText(const std::string& text, LeagueTally& tally) {
    std::istringstream in(text);
    std::string name;
    long long value = 0;
    int read = 0;
    while (in >> name >> value) {
        bool known = false;
        for (const LeagueTally::Counter& c : LeagueTally::kCounters) {
            if (name != c.name) continue;
            tally.*c.value = static_cast<double>(value);
            known = true;
        }
        if (!known) return false;
        ++read;
    }
    return in.eof() && read == static_cast<int>(std::size(LeagueTally::kCounters));
}

class LeagueShard : public flow_test::PhysicalMatch, public testing::WithParamInterface<int> {};

// Plays the shard's matches (every kShards-th of its league), checks each one ends soundly, and
// writes the shard's tally; a shard with a failure writes none.
TEST_P(LeagueShard, PlaysItsMatches) {
    const int shard = GetParam();
    const int first = shard / kShards * kMatches + shard % kShards;
    const std::string file = ShardFile(shard);
    std::filesystem::create_directories(ORV3_LEAGUE_DIR);
    std::filesystem::remove(file);
    LeagueTally tally;
    for (int n = first; n < first - shard % kShards + kMatches; n += kShards) {
        const auto [away, home] = testing_support::LeaguePairing(n);
        SCOPED_TRACE(testing::Message() << "match " << n << ", clubs " << away << " at " << home);
        // Each match from a fresh start, so its result does not depend on the shard it is in.
        if (n != first) Restart();
        stadiumTID = Match::SetUpCheck::HomeStadiumOf(home);
        std::optional<testing_support::LeagueWatch> watch;
        Play(PlayModuleType::SingleView, 7000u + static_cast<uint64_t>(n), away, home, [&](GameStateType, float) {
            if (!watch) watch.emplace(*gm, tally);
            watch->AfterFrame();
        });
        ExpectEveryPlayEnded();
        tally.Add(*gm->gameRecorder->awayTeam);
        tally.Add(*gm->gameRecorder->homeTeam);
        tally.Add(*gm->gameSituation);
        tally.games += 1;
        std::printf("match %d: clubs %d at %d, %d-%d in %d innings\n", n, away, home, info().awayScore(),
                    info().homeScore(), info().inning());
        EndMatch();
        if (HasFailure()) return;
    }
    std::ofstream(file) << ToText(tally);
}

INSTANTIATE_TEST_SUITE_P(PhysicalLeague, LeagueShard, testing::Range(0, kLeagues * kShards));

// A league's shards' tallies summed: its line lands in the ranges of a real season (the ones the
// simulator's league meets), the fielding, the hit mix, the batted balls and the pitches in
// theirs. Each measure is printed with its standard error, the shards' jackknife (the line
// without each shard in turn). Each tally is used once: it is removed as it is read.
class LeagueLine : public testing::TestWithParam<int> {};

TEST_P(LeagueLine, LandsInRealRanges) {
    const int league = GetParam();
    LeagueTally line;
    std::vector<LeagueTally> shards;
    for (int shard = league * kShards; shard < (league + 1) * kShards; ++shard) {
        const std::string file = ShardFile(shard);
        std::ifstream in(file);
        ASSERT_TRUE(in) << file << " is missing: the shard's matches were not played or one failed";
        std::stringstream text;
        text << in.rdbuf();
        LeagueTally tally;
        ASSERT_TRUE(FromText(text.str(), tally)) << file << " is not a tally:\n" << text.str();
        line.Add(tally);
        shards.push_back(tally);
        std::filesystem::remove(file);
    }
    ASSERT_EQ(line.games, kMatches);
    ASSERT_GT(line.ab, 0);
    std::string text = engine::Format("league {0}: {1} matches (seeds {2}-{3}), {4} plate appearances, {5} steal attempts\n",
                                      league + 1, line.games, 7000 + league * kMatches, 7000 + (league + 1) * kMatches - 1,
                                      line.pa, line.stealTry);
    // The jackknife over the shards: the line without each shard in turn.
    std::vector<LeagueTally> rests(shards.size());
    for (size_t i = 0; i < shards.size(); ++i)
        for (size_t j = 0; j < shards.size(); ++j)
            if (j != i) rests[i].Add(shards[j]);
    for (const testing_support::LeagueRange& r : testing_support::kRealRanges) {
        const double value = r.value(line);
        double mean = 0;
        std::vector<double> without;
        for (const LeagueTally& rest : rests) {
            without.push_back(r.value(rest));
            mean += without.back() / static_cast<double>(rests.size());
        }
        double spread = 0;
        for (const double v : without) spread += (v - mean) * (v - mean);
        const double k = static_cast<double>(rests.size());
        const double error = std::sqrt((k - 1) / k * spread);
        char row[160];
        std::snprintf(row, sizeof(row), "%-34s %.4f +- %.4f  [%.4f, %.4f]%s\n", r.name, value, error, r.low, r.high,
                      r.Holds(value) ? "" : r.held ? "  outside" : "  outside (not yet held)");
        text += row;
        if (!r.held) continue;
        EXPECT_GE(value, r.low) << r.name;
        EXPECT_LE(value, r.high) << r.name;
    }
    // The pitches and batted balls behind the ranges, shown.
    const double fair = line.FairBalls();
    char detail[400];
    std::snprintf(detail, sizeof(detail),
                  "pitches %.2f a plate appearance, hit batters %.4f: swings at pitches in the zone %.3f, contact of swings %.3f, fouls of "
                  "contact %.3f\nfair balls %.0f: grounders %.3f, liners %.3f, flies %.3f, pop-ups %.3f; pulled %.3f, up "
                  "the middle %.3f, the other way %.3f\n",
                  line.pitches / line.pa, line.hbp / line.pa, line.zoneSwings / line.zone, line.contacts / line.swings,
                  line.fouls / line.contacts, fair, line.grounders / fair, line.liners / fair, line.flies / fair,
                  line.popups / fair, line.pulled / fair, line.middle / fair, line.opposite / fair);
    text += detail;
    // The line is kept beside the shards' tallies for the test script to show.
    std::printf("%s", text.c_str());
    std::ofstream(std::string(ORV3_LEAGUE_DIR) + "/line-" + std::to_string(league + 1) + ".txt") << text;
}

INSTANTIATE_TEST_SUITE_P(PhysicalLeague, LeagueLine, testing::Range(0, kLeagues));

} // namespace
