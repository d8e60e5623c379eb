// Two orv3 programs, two new devices with their own data folders, signed in at one orv3-server in
// the week its ranking battle is played against users: each makes a club, enters the ranking
// battle from the main menu's mode button and presses play; the server pairs the two on one
// match, both load it from the match server's entry and press start, and the match server starts
// it for both: the first batter's admission, the pitch prepared and thrown.
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>

namespace {

using testing_support::ProgramRun;
using testing_support::SqlScalar;

// The server's clock a little into its second week: the ranking battle against users.
constexpr double kUsersWeek = 7 * 86400.0 + 1000;

// After the main menu: its mode button (the ranking battle), the lobby's play button, the ready
// page's start button.
const std::string kRoad = std::string(testing_support::kToMainMenu) + "15.0 tap 940 160\n18.0 tap 1070 60\n25.0 tap 1120 60\n";
constexpr const char* kRoadSeconds = "120";

// The lines each program writes on its way, in this order.
struct Step {
    const char* what;
    const char* line;
};
const Step kSteps[] = {
    {"the lobby's event information", "RECV Packet >> A_RANKING_BATTLE_INFO !!"},
    {"the queue joined", "RECV Packet >> A_VERSUS_ACTION_Q_JOIN !!"},
    {"the pairing", "RECV Packet >> E_MATCH_MATCHING !!"},
    {"the match against a user", "Match.GameMode change! (NetworkMatch > RankingBattleMatch-RankingBattle_Network)"},
    {"the match server's join", "[ RankingBattle ] RECV Packet >> A_USER_JOIN !!"},
    {"the match's entry", "[ RankingBattle ] RECV Packet >> E_NETWORKMATCH_MATCH_ENTER !!"},
    {"the match loaded", "game loading success!"},
    {"the start", "Recv - E_MATCH_STATUS"},
    {"the first batter", "Recv - E_MATCH_BATTER_ADMISSION"},
    {"the pitch prepared", "Recv - E_MATCH_PREPARE2THROW"},
    {"the pitch", "Recv - E_MATCH_THROW"},
};

// The match id of "[LOADER] Match(N) data loading success!"; -1 without the line.
int LoadedMatch(const std::string& log) {
    std::smatch match;
    if (!std::regex_search(log, match, std::regex(R"(\[LOADER\] Match\((\d+)\) data loading success!)"))) return -1;
    return std::stoi(match[1]);
}

class ProgramRankingBattle : public ::testing::Test {
protected:
    std::string dir;
    testing_support::ServerProgramRun server;
    int loginPort = 0;

    void SetUp() override {
        dir = ::testing::TempDir() + "orv3_ranking_battle_" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // A first start writes the schema; the clock is then set to the week against users.
        server = testing_support::StartServerProgram(dir + "/server", 60, dir + "/schema.log");
        ASSERT_GT(server.pid, 0);
        ASSERT_TRUE(testing_support::StopServerProgram(server.pid));
        server.pid = -1;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2((dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const std::string clock = "INSERT INTO meta(key, value) VALUES('clock', " + std::to_string(kUsersWeek) +
                                  ") ON CONFLICT(key) DO UPDATE SET value = excluded.value";
        const int written = sqlite3_exec(db, clock.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ASSERT_EQ(written, SQLITE_OK);

        server = testing_support::StartServerProgram(dir + "/server", 600, dir + "/server.log");
        ASSERT_GT(server.pid, 0);
        ASSERT_EQ(std::sscanf(server.firstLine.c_str(), "orv3-server ports %d", &loginPort), 1) << server.firstLine;
    }
    void TearDown() override {
        StopServer();
        std::filesystem::remove_all(dir);
    }
    void StopServer() {
        if (server.pid <= 0) return;
        EXPECT_TRUE(testing_support::StopServerProgram(server.pid));
        server.pid = -1;
    }
};

TEST_F(ProgramRankingBattle, TwoNewPlayersArePairedOnOneMatchAndBothReachItsFirstPitch) {
    std::array<std::unique_ptr<ProgramRun>, 2> runs;
    for (size_t i = 0; i < runs.size(); ++i) {
        const std::string data = dir + "/client" + std::to_string(i);
        runs[i] = std::make_unique<ProgramRun>(
            testing_support::ProgramArgs(loginPort, data, 61 + static_cast<int>(i), kRoad, kRoadSeconds, false),
            data + ".out.txt");
        ASSERT_GT(runs[i]->Pid(), 0);
    }
    // Each program's lines in order; the two wait for each other from the pairing on.
    std::array<size_t, 2> at{0, 0};
    for (const Step& step : kSteps) {
        for (size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(std::string("program ") + std::to_string(i) + ": " + step.what);
            ASSERT_TRUE(runs[i]->WaitForLine(step.line, at[i])) << runs[i]->Log();
            at[i] = runs[i]->Log().find(step.line, at[i]);
        }
    }
    const int match = LoadedMatch(runs[0]->Log());
    EXPECT_GT(match, 0);
    EXPECT_EQ(LoadedMatch(runs[1]->Log()), match) << "both load the same match";
    for (auto& run : runs) {
        ASSERT_TRUE(run->Signal(SIGKILL));
        run->Finish();
    }
    StopServer();

    // The server's store: two accounts paired on one match of the event against users, still played.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM accounts"), 2);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM matches"), 1);
    const std::string row = " FROM matches WHERE id = " + std::to_string(match);
    EXPECT_EQ(SqlScalar(db, "SELECT event" + row), 2);
    EXPECT_EQ(SqlScalar(db, "SELECT sub_mode" + row), 2);
    EXPECT_EQ(SqlScalar(db, "SELECT away + home" + row), 3) << "accounts 1 and 2";
    EXPECT_EQ(SqlScalar(db, "SELECT away * home" + row), 2);
    EXPECT_EQ(SqlScalar(db, "SELECT status" + row), 0);
    sqlite3_close(db);
}

} // namespace
