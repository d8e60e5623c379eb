// The versus run, built optimised (see the README): scripts/versus.sh starts orv3-server in the
// week against users with a lockstep for two programs, and two orv3 programs on their shipped
// scripts play the network ranking battle to its end. Played twice side by side: each run exits 0,
// both clients end the match with the same score, seen from their sides, as the match server
// has it; the server books one result and one reward per account; the second run gives the same
// match, summaries and logs as the first.
#include "engine/core/Fs.h"
#include "testing/ProgramRoad.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::SqlScalar;

const std::string& Dir() {
    static const std::string dir = ::testing::TempDir() + "orv3_whole_versus_" + std::to_string(::getpid());
    return dir;
}

// One client's ranking-battle line: "ranking battle against a user: won 3-1; rank points 1,000 ->
// 1,030; tickets 5 -> 4".
struct Battle {
    bool found = false;
    std::string outcome;
    int mine = 0, theirs = 0;
    int64_t pointsBefore = 0, pointsAfter = 0, ticketsBefore = 0, ticketsAfter = 0;
    int account = 0;
};

int64_t Number(const std::string& text) { return std::stoll(std::regex_replace(text, std::regex(","), "")); }

Battle BattleOf(const std::string& out) {
    Battle battle;
    std::smatch m;
    if (std::regex_search(out, m, std::regex(R"(orv3: account (\d+) created)"))) battle.account = std::stoi(m[1]);
    if (!std::regex_search(out, m,
                           std::regex(R"(orv3: ranking battle against a user: (won|lost|tied) (\d+)-(\d+); rank points ([\d,]+) -> ([\d,]+); tickets (\d+) -> (\d+))")))
        return battle;
    battle.found = true;
    battle.outcome = m[1];
    battle.mine = std::stoi(m[2]);
    battle.theirs = std::stoi(m[3]);
    battle.pointsBefore = Number(m[4]);
    battle.pointsAfter = Number(m[5]);
    battle.ticketsBefore = std::stoll(m[6]);
    battle.ticketsAfter = std::stoll(m[7]);
    return battle;
}

struct Played {
    int status = -1;
    std::string dir;
    std::array<std::string, 2> out, log;
    std::string server;  // the match server's game-over line
};

Played Play(const std::string& name) {
    Played run;
    run.dir = Dir() + "/" + name;
    const std::string build = std::filesystem::path(ORV3_PROGRAM).parent_path().string();
    const std::string command = std::string(ORV3_SOURCE_DIR) + "/scripts/versus.sh " + build + " " + run.dir + " > " +
                                Dir() + "/" + name + ".out 2> " + Dir() + "/" + name + ".err";
    const int code = std::system(command.c_str());
    run.status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    for (int seat = 0; seat < 2; ++seat) {
        const std::string client = run.dir + "/client" + std::to_string(seat);
        if (engine::Fs::FileExists(client + ".out")) run.out[seat] = engine::Fs::ReadAllText(client + ".out");
        if (engine::Fs::FileExists(client + ".log")) {
            // The run's own folder aside.
            std::string log = testing_support::MaskedRunLog(engine::Fs::ReadAllText(client + ".log"));
            for (size_t at = log.find(run.dir); at != std::string::npos; at = log.find(run.dir, at))
                log.replace(at, run.dir.size(), "<run>");
            run.log[seat] = std::move(log);
        }
    }
    if (engine::Fs::FileExists(run.dir + "/server.log")) {
        std::smatch m;
        const std::string log = engine::Fs::ReadAllText(run.dir + "/server.log");
        if (std::regex_search(log, m, std::regex(R"(\[RELAY\] game over in inning \d+ : away \d+, home \d+)"))) run.server = m[0];
    }
    return run;
}

// Both runs side by side, once for the tests; the folder stays after a failure, for its logs.
const std::array<Played, 2>& Runs() {
    static const std::array<Played, 2> runs = [] {
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        std::array<Played, 2> played;
        std::thread second([&] { played[1] = Play("second"); });
        played[0] = Play("first");
        second.join();
        return played;
    }();
    return runs;
}

[[maybe_unused]] ::testing::Environment* const kRemoveRuns =
    ::testing::AddGlobalTestEnvironment(new testing_support::RemoveRunsWhenPassed(Dir(), "versus runs"));

TEST(WholeVersus, BothClientsEndTheMatchWithOneScoreAndTheServerBooksItOncePerAccount) {
    const Played& run = Runs()[0];
    ASSERT_EQ(run.status, 0) << engine::Fs::ReadAllText(Dir() + "/first.err");
    const Battle away = BattleOf(run.out[0]), home = BattleOf(run.out[1]);
    ASSERT_TRUE(away.found) << run.out[0];
    ASSERT_TRUE(home.found) << run.out[1];
    // The first device queued first and plays away.
    EXPECT_EQ(away.account, 1);
    EXPECT_EQ(home.account, 2);
    EXPECT_EQ(away.mine, home.theirs);
    EXPECT_EQ(away.theirs, home.mine);
    const std::string opposite = away.outcome == "won" ? "lost" : away.outcome == "lost" ? "won" : "tied";
    EXPECT_EQ(home.outcome, opposite);
    std::smatch score;
    ASSERT_TRUE(std::regex_search(run.server, score, std::regex(R"(inning (\d+) : away (\d+), home (\d+))"))) << run.server;
    EXPECT_GE(std::stoi(score[1]), 9) << "nine innings at least";
    EXPECT_EQ(std::stoi(score[2]), away.mine) << "the match server's score";
    EXPECT_EQ(std::stoi(score[3]), home.mine) << "the match server's score";
    for (const Battle* battle : {&away, &home}) {
        EXPECT_EQ(battle->ticketsAfter, battle->ticketsBefore - 1) << battle->account;
        EXPECT_EQ(battle->pointsBefore, 1000) << battle->account;
    }
    const int64_t awayGain = away.pointsAfter - away.pointsBefore, homeGain = home.pointsAfter - home.pointsBefore;
    if (away.outcome == "tied")
        EXPECT_EQ(awayGain, homeGain);
    else
        EXPECT_NE(awayGain > homeGain, away.outcome == "lost") << "the winner gains more";

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((run.dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM accounts"), 2);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM matches"), 1);
    EXPECT_EQ(SqlScalar(db, "SELECT status FROM matches WHERE away = 1 AND home = 2 AND event = 2"), 1) << "ended";
    // One reward each: the points the summary says, in one row of the event against users.
    for (const Battle* battle : {&away, &home}) {
        const std::string account = std::to_string(battle->account);
        EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM ranking_points WHERE account = " + account), 1) << account;
        EXPECT_EQ(SqlScalar(db, "SELECT points FROM ranking_points WHERE account = " + account), battle->pointsAfter)
            << account;
        EXPECT_EQ(SqlScalar(db, "SELECT streak FROM ranking_state WHERE account = " + account),
                  battle->outcome == "won" ? 1 : 0)
            << account;
    }
    sqlite3_close(db);
}

TEST(WholeVersus, TheSameSeedsAndScriptsGiveTheSameMatchAgain) {
    const Played& first = Runs()[0];
    const Played& second = Runs()[1];
    ASSERT_EQ(second.status, 0) << engine::Fs::ReadAllText(Dir() + "/second.err");
    EXPECT_FALSE(first.server.empty());
    EXPECT_EQ(second.server, first.server);
    for (int seat = 0; seat < 2; ++seat) {
        EXPECT_EQ(second.out[seat], first.out[seat]) << "client " << seat;
        EXPECT_TRUE(second.log[seat] == first.log[seat])
            << "client " << seat << ": " << testing_support::FirstDifference(first.log[seat], second.log[seat]);
    }
}

} // namespace
