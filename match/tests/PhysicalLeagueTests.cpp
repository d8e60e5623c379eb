// A league of 200 whole physical matches between the shipped clubs, computer against computer,
// bats like a major league. The matches are played in shards (one test each, so they run side
// by side), each shard writing its tally to a file; the line test sums the shards' tallies and
// holds the league line to the ranges of a real season. Built optimised, outside the sanitizer
// suite: see the README for how to run it.
#include "engine/core/Format.h"
#include "match/live/GameSituation.h"
#include "testing/LeagueTally.h"
#include "testing/PhysicalMatchFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#ifndef ORV3_LEAGUE_DIR
#define ORV3_LEAGUE_DIR "physical-league"
#endif
#ifndef ORV3_LEAGUE_SHARDS
#define ORV3_LEAGUE_SHARDS 20
#endif

namespace {

using flow_test::PlayModuleType;
using testing_support::LeagueTally;

constexpr int kMatches = 200;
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

// Plays the shard's matches (every kShards-th of the league), checks each one ends soundly, and
// writes the shard's tally; a shard with a failure writes none.
TEST_P(LeagueShard, PlaysItsMatches) {
    const int shard = GetParam();
    const std::string file = ShardFile(shard);
    std::filesystem::create_directories(ORV3_LEAGUE_DIR);
    std::filesystem::remove(file);
    LeagueTally tally;
    for (int n = shard; n < kMatches; n += kShards) {
        const auto [away, home] = testing_support::LeaguePairing(n);
        SCOPED_TRACE(testing::Message() << "match " << n << ", clubs " << away << " at " << home);
        // Each match from a fresh start, so its result does not depend on the shard it is in.
        if (n != shard) Restart();
        Play(PlayModuleType::SingleView, 7000u + static_cast<uint64_t>(n), away, home);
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

INSTANTIATE_TEST_SUITE_P(PhysicalLeague, LeagueShard, testing::Range(0, kShards));

// The shards' tallies summed: the league line lands in the ranges of a real season (the ones the
// simulator's league meets), errors and double plays per team per game in theirs. Each tally is
// used once: it is removed as it is read.
TEST(PhysicalLeague, LineLandsInRealRanges) {
    LeagueTally line;
    for (int shard = 0; shard < kShards; ++shard) {
        const std::string file = ShardFile(shard);
        std::ifstream in(file);
        ASSERT_TRUE(in) << file << " is missing: the shard's matches were not played or one failed";
        std::stringstream text;
        text << in.rdbuf();
        LeagueTally tally;
        ASSERT_TRUE(FromText(text.str(), tally)) << file << " is not a tally:\n" << text.str();
        line.Add(tally);
        std::filesystem::remove(file);
    }
    ASSERT_EQ(line.games, kMatches);
    ASSERT_GT(line.ab, 0);
    std::string text = engine::Format("{0} matches, {1} plate appearances, {2} steal attempts\n", line.games, line.pa,
                                      line.stealTry);
    char doubles[80];
    std::snprintf(doubles, sizeof(doubles), "doubles per plate appearance %.4f\n", line.DoubleRate());
    text += doubles;
    for (const testing_support::LeagueRange& r : testing_support::kRealRanges) {
        const double value = r.value(line);
        char row[120];
        std::snprintf(row, sizeof(row), "%-34s %.4f  [%.3f, %.3f]%s\n", r.name, value, r.low, r.high,
                      r.Holds(value) ? "" : "  outside");
        text += row;
        EXPECT_GE(value, r.low) << r.name;
        EXPECT_LE(value, r.high) << r.name;
    }
    // The line is kept beside the shards' tallies for the test script to show.
    std::printf("%s", text.c_str());
    std::ofstream(std::string(ORV3_LEAGUE_DIR) + "/line.txt") << text;
}

} // namespace
