// A new player's basic-mode match in the orv3 program against an orv3-server process, the program
// killed (SIGKILL) mid-match once the server kept a few plate appearances with an out, then
// started again on its data folder: the server offers the match to continue, the program loads the
// same match and goes on from where the server kept it, its reports are kept after the earlier
// ones, and the wallet and the match rows are neither doubled nor lost.
#include "server/match/ComputerMatch.h"
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testing_support::ProgramRun;
using testing_support::SqlScalar;
using Progress = Server::ComputerMatch::Progress;

// The computer's prompts of a basic match, tapped every two seconds from `from` on: the play
// selection's automatic play (and the comparison screen, which takes a touch anywhere), then the
// pitcher change's refusal.
std::string PromptTaps(int from, int to) {
    std::string taps;
    for (int t = from; t < to; t += 2)
        taps += std::to_string(t) + ".0 tap 800 110\n" + std::to_string(t) + ".5 tap 490 180\n";
    return taps;
}
// A new player: the main menu, its basic-mode entry, the ready page's start, the prompts.
const std::string kRoad = std::string(testing_support::kToMainMenu) + "15.0 tap 340 170\n21.0 tap 1100 40\n" + PromptTaps(23, 400);
// The same device again: the main menu, the basic-mode entry, the prompts.
const std::string kAgain = std::string(testing_support::kAgainToMainMenu) + "13.0 tap 340 170\n" + PromptTaps(17, 400);
constexpr const char* kSeconds = "400";
constexpr int kSeed = 71;

constexpr const char* kTurnEnd = "[INGAME][INGAME] : turn end : ";
constexpr const char* kTurnSent = "Send - N_MATCH_INGAME_TURNEND";
constexpr const char* kQueueAnswer = "OnRecv_A_VERSUS_ACTION_AI_Q_JOIN : ";
constexpr const char* kLoaded = "game loading success!";

size_t Count(const std::string& log, const std::string& fragment) {
    size_t n = 0;
    for (size_t pos = log.find(fragment); pos != std::string::npos; pos = log.find(fragment, pos + 1)) ++n;
    return n;
}

// The match id of "[LOADER] Match(N) data loading success!"; -1 without the line.
int LoadedMatch(const std::string& log) {
    std::smatch match;
    if (!std::regex_search(log, match, std::regex(R"(\[LOADER\] Match\((\d+)\) data loading success!)"))) return -1;
    return std::stoi(match[1]);
}

// Where the program's first turn end after `from` shows the match: inning, half (0 top), outs.
std::optional<std::tuple<int, int, int>> FirstTurnEnd(const std::string& log, size_t from = 0) {
    const size_t at = log.find(kTurnEnd, from);
    if (at == std::string::npos) return std::nullopt;
    std::smatch match;
    const std::string line = log.substr(at, log.find('\n', at) - at);
    if (!std::regex_search(line, match, std::regex(R"(inning (\d+) (\w+), runs \d+, count (\d+)-)"))) return std::nullopt;
    return std::make_tuple(std::stoi(match[1]), match[2] == "Top" ? 0 : 1, std::stoi(match[3]));
}

struct Wallet {
    int64_t gold = -1;
    int64_t cash = -1;
    int64_t goldenBalls = -1;
    int64_t box = -1;
    bool operator==(const Wallet&) const = default;
};

class ProgramBasicModeKill : public ::testing::Test {
protected:
    std::string dir;
    std::string serverLog;
    testing_support::ServerProgramRun server;
    int loginPort = 0;

    void SetUp() override {
        dir = ::testing::TempDir() + "orv3_basic_kill_" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        serverLog = dir + "/server.log";
        server = testing_support::StartServerProgram(dir + "/server", 600, serverLog);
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

    // The store as it stands, read beside the running server (its journal lets a reader in).
    sqlite3* Open() {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        sqlite3_busy_timeout(db, 2000);
        return db;
    }
    // The kept progress of the match; none without its row.
    std::optional<Progress> Kept(int match) {
        sqlite3* db = Open();
        if (!db) return std::nullopt;
        std::optional<Progress> kept;
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT progress FROM computer_matches WHERE match = " + std::to_string(match);
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
            kept = Progress::Load(std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(statement, 0)));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return kept;
    }
    Wallet StoredWallet(sqlite3* db) {
        return {SqlScalar(db, "SELECT gold FROM wallets WHERE account = 1"), SqlScalar(db, "SELECT cash FROM wallets WHERE account = 1"),
                SqlScalar(db, "SELECT golden_ball FROM wallets WHERE account = 1"),
                SqlScalar(db, "SELECT stored FROM goldenball_box WHERE account = 1")};
    }
    // The program's turn reports all kept by the server.
    bool AllKept(ProgramRun& run, int match, int before, int atLeast, int outs) {
        std::optional<Progress> kept;
        return run.WaitUntil([&] {
            const int sent = static_cast<int>(Count(run.Log(), kTurnSent));
            if (sent < atLeast) return false;
            if (!kept || kept->turns != before + sent) kept = Kept(match);
            return kept && kept->turns == before + sent && kept->outs >= outs;
        });
    }
};

TEST_F(ProgramBasicModeKill, TheMatchLeftByTheKilledProgramIsContinuedFromWhatTheServerKept) {
    const std::string data = dir + "/client";
    int match = -1;
    Wallet wallet;
    Progress before;
    {
        ProgramRun run(testing_support::ProgramArgs(loginPort, data, kSeed, kRoad, kSeconds, false), data + ".road.txt");
        ASSERT_GT(run.Pid(), 0);
        ASSERT_TRUE(run.WaitForLine("[SCENE] MainMenuScene enter!")) << run.Log();
        {
            sqlite3* db = Open();
            ASSERT_TRUE(db);
            wallet = StoredWallet(db);
            sqlite3_close(db);
        }
        ASSERT_TRUE(run.WaitForLine(kLoaded)) << run.Log();
        EXPECT_NE(run.Log().find(std::string(kQueueAnswer) + "0"), std::string::npos) << "a new match";
        match = LoadedMatch(run.Log());
        ASSERT_GT(match, 0);
        // A few plate appearances with an out kept, none on its way: the kill.
        ASSERT_TRUE(AllKept(run, match, 0, 4, 1)) << run.Log();
        ASSERT_TRUE(run.Signal(SIGKILL));
        EXPECT_EQ(run.Finish(), 128 + SIGKILL);
        before = Kept(match).value_or(Progress{});
        EXPECT_EQ(before.turns, static_cast<int>(Count(run.Log(), kTurnSent)));
        EXPECT_FALSE(before.ended);
    }

    std::string again;
    {
        ProgramRun run(testing_support::ProgramArgs(loginPort, data, kSeed, kAgain, kSeconds, false), data + ".again.txt");
        ASSERT_GT(run.Pid(), 0);
        ASSERT_TRUE(run.WaitForLine(kLoaded)) << run.Log();
        EXPECT_NE(run.Log().find(std::string(kQueueAnswer) + "1"), std::string::npos) << "the match continued\n" << run.Log();
        EXPECT_EQ(LoadedMatch(run.Log()), match) << "the same match";
        // Its reports kept after the earlier ones.
        ASSERT_TRUE(AllKept(run, match, before.turns, 3, 0)) << run.Log();
        ASSERT_TRUE(run.Signal(SIGKILL));
        run.Finish();
        again = run.Log();
    }
    EXPECT_EQ(again.find("A_ACCOUNT_CREATE"), std::string::npos) << "a second account\n" << again;
    // The first plate appearance after the restart is played where the server kept the match, not
    // from a new game's first out.
    const auto shown = FirstTurnEnd(again);
    ASSERT_TRUE(shown) << again;
    EXPECT_GE(*shown, std::make_tuple(int{before.inning}, int{before.half}, int{before.outs})) << again;
    StopServer();

    sqlite3* db = Open();
    ASSERT_TRUE(db);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM accounts"), 1);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM matches"), 1) << "one match, continued";
    EXPECT_EQ(SqlScalar(db, "SELECT status FROM matches WHERE id = " + std::to_string(match)), 0) << "still played";
    EXPECT_EQ(StoredWallet(db), wallet) << "the wallet and the box untouched before the end";
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM ranking_points WHERE account = 1 AND points != 0"), 0);
    sqlite3_close(db);
    const Progress after = Kept(match).value_or(Progress{});
    EXPECT_EQ(after.turns, before.turns + static_cast<int>(Count(again, kTurnSent)));
    EXPECT_FALSE(after.ended);
    EXPECT_GE(std::make_tuple(after.inning, after.half, after.outs), std::make_tuple(before.inning, before.half, before.outs));
    EXPECT_EQ(Count(engine::Fs::ReadAllText(serverLog), "refused"), 0u) << engine::Fs::ReadAllText(serverLog);
}

} // namespace
