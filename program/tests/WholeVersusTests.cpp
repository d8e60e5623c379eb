// The versus run, built optimised (see the README): scripts/versus.sh starts orv3-server in the
// week against users with a lockstep for two programs, and two orv3 programs on their shipped
// scripts play the network ranking battle to its end. Played twice side by side: each run exits 0,
// both clients end the match with the same score, seen from their sides, as the match server
// has it; the server books one result and one reward per account; the second run gives the same
// match, summaries and logs as the first.
// Beside them the same match with the home device killed (SIGKILL) once three innings are played
// and started again on its folder: the server hands its side to the other client, takes it back
// on its join (the continue), and the match goes on to its end with one result and one reward per
// account. Its step link runs through the test, which kills it in place of the first go of a
// simulated second after its log shows three innings played, so the kill, and its return in the
// next round (the lockstep waits for a seat whose link closed), land in the same round every run.
// And once with the home device's links through a fault relay that drops the match's start event
// on its way: the server sends the late side to watch, its client leaves for the main menu, and the
// match ends with one result per account.
#include "engine/core/Fs.h"
#include "testing/FaultRelay.h"
#include "testing/ProgramRoad.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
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

// The match server's game-over line; empty without one.
std::string GameOverLine(const std::string& serverLog) {
    std::smatch m;
    return std::regex_search(serverLog, m, std::regex(R"(\[RELAY\] game over in inning \d+ : away \d+, home \d+)"))
               ? m[0].str()
               : std::string();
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
        run.server = GameOverLine(engine::Fs::ReadAllText(run.dir + "/server.log"));
    }
    return run;
}

// ---- the run with the home device killed and started again ----

// Starts the program with its standard output and error in those files; -1 when it cannot.
pid_t Spawn(const std::vector<std::string>& args, const std::string& out, const std::string& err) {
    std::vector<char*> argv;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (o < 0 || e < 0) _exit(126);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// The exit status, or 128 + the signal that ended it.
int Reap(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// One line of a step link, waiting at most two minutes; false when it closed or nothing came.
bool StepLine(int fd, std::string& buffer, std::string& line) {
    for (;;) {
        if (const size_t end = buffer.find('\n'); end != std::string::npos) {
            line = buffer.substr(0, end + 1);
            buffer.erase(0, end + 1);
            return true;
        }
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 120000) <= 0) return false;
        char chunk[4096];
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
    }
}

bool SendLine(int fd, const std::string& line) { return send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size()); }

int Listener(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(fd, 1) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&at), &length) != 0) {
        if (fd >= 0) close(fd);
        return -1;
    }
    port = ntohs(at.sin_port);
    return fd;
}

int Connect(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_port = htons(static_cast<uint16_t>(port));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) return fd;
    if (fd >= 0) close(fd);
    return -1;
}

size_t Count(const std::string& text, const std::string& fragment) {
    size_t n = 0;
    for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

constexpr const char* kInningChange = "Recv - E_MATCH_INNING_CHANGE";
// Three innings: six half-inning changes.
constexpr size_t kKillAfterChanges = 6;
constexpr int kWeek = 7 * 86400 + 1000;

// A file of a run's folder; empty when it is not there.
std::string ReadIn(const std::string& dir, const std::string& file) {
    return engine::Fs::FileExists(dir + "/" + file) ? engine::Fs::ReadAllText(dir + "/" + file) : std::string();
}

// The main menu's mode button (the ranking battle), the lobby's play button, the ready page's start.
constexpr const char* kToRankingBattle = "15.0 tap 940 160\n18.0 tap 1070 60\n25.0 tap 1120 60\n";

// An orv3-server in the week against users with a lockstep for two programs, in the folder, and
// the ports it announced (step 0 when it did not start).
struct LockstepServer {
    pid_t pid = -1;
    int login = 0, game = 0, match = 0, step = 0;
};

LockstepServer StartLockstepServer(const std::string& d) {
    LockstepServer server;
    const std::string build = std::filesystem::path(ORV3_PROGRAM).parent_path().string();
    server.pid = Spawn({build + "/orv3-server", "--data", d + "/server", "--clock", std::to_string(kWeek), "--lockstep", "2"},
                       d + "/server.out", d + "/server.log");
    for (int i = 0; i < 400 && server.pid > 0 && server.step == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        if (!engine::Fs::FileExists(d + "/server.out")) continue;
        std::sscanf(engine::Fs::ReadAllText(d + "/server.out").c_str(),
                    "orv3-server ports %d,%d,%d on %*s data %*s lockstep port %d", &server.login, &server.game,
                    &server.match, &server.step);
    }
    return server;
}

void StopServer(const LockstepServer& server) {
    if (server.pid <= 0) return;
    kill(server.pid, SIGTERM);
    Reap(server.pid);
}

// A seat's program on its folder under d, its output and log named `as`.
pid_t SpawnSeat(const std::string& d, int seat, int loginPort, int stepPort, const std::string& input, const std::string& as) {
    return Spawn({ORV3_PROGRAM, "--server", "127.0.0.1:" + std::to_string(loginPort), "--lockstep", std::to_string(stepPort),
                  "--seat", std::to_string(seat), "--data-dir", d + "/client" + std::to_string(seat), "--seed",
                  std::to_string(61 + seat), "--lang", "en", "--screen", "1280x720", "--input", input, "--log", "-"},
                 d + "/" + as + ".out", d + "/" + as + ".log");
}

struct Returned {
    std::string failure;  // empty when the run went as planned
    std::string dir;
    long long killRound = 0;  // the go the killed program never got
    std::array<int, 2> status{-1, -1};  // seat 0, the home device started again
    std::string awayOut, homeFirstOut, homeOut, homeFirstLog, homeLog, serverLog, server;
};

// Plays the shipped seats with the home device's step link through the test: on the first go of a
// simulated second after its log shows three innings played, it is killed instead of going, its
// link closed, and it is started again on its folder with the road of a known device to the
// ready page's start (the continue), to the match's end.
Returned PlayReturning(const std::string& name) {
    Returned run;
    run.dir = Dir() + "/" + name;
    std::filesystem::create_directories(run.dir);
    const std::string d = run.dir;
    const LockstepServer server = StartLockstepServer(d);
    const int step = server.step;
    const std::string inputs = std::string(ORV3_SOURCE_DIR) + "/resources/Input/Versus";
    int proxyPort = 0;
    const int proxy = Listener(proxyPort);
    pid_t away = -1, home = -1;
    if (server.pid > 0 && step > 0 && proxy >= 0) {
        away = SpawnSeat(d, 0, server.login, step, inputs + "0.input", "client0");
        home = SpawnSeat(d, 1, server.login, proxyPort, inputs + "1.input", "client1.first");
    }
    // The home device's step link, line for line, until the kill.
    int program = -1, host = -1;
    if (home > 0) {
        pollfd p{proxy, POLLIN, 0};
        if (poll(&p, 1, 30000) == 1) program = accept4(proxy, nullptr, nullptr, SOCK_CLOEXEC);
        host = Connect(step);
    }
    std::string fromProgram, fromHost, line;
    bool killed = false;
    if (program >= 0 && host >= 0 && StepLine(program, fromProgram, line) && SendLine(host, line)) {
        while (StepLine(host, fromHost, line)) {
            long long round = 0;
            if (std::sscanf(line.c_str(), "go %lld", &round) == 1 && round % 60 == 0) {
                // Its log is whole up to the frame it reported last.
                if (Count(engine::Fs::ReadAllText(d + "/client1.first.log"), kInningChange) >= kKillAfterChanges) {
                    kill(home, SIGKILL);
                    Reap(home);
                    killed = true;
                    run.killRound = round;
                    break;
                }
            }
            if (!SendLine(program, line) || !StepLine(program, fromProgram, line) || !SendLine(host, line)) break;
            if (line.rfind("bye", 0) == 0) break;
        }
    }
    if (program >= 0) close(program);
    if (host >= 0) close(host);
    if (proxy >= 0) close(proxy);
    if (!killed) {
        run.failure = "the home device was not killed (server " + std::to_string(server.pid) + ", step port " +
                      std::to_string(step) + ")";
        if (home > 0) {
            kill(home, SIGKILL);
            Reap(home);
        }
    } else {
        // A known device's road, on the clock of the program started again; it stops half a minute
        // after the other one.
        const long long end = 3400 - run.killRound / 60 + 30;
        engine::Fs::WriteAllText(d + "/again.input", std::string(testing_support::kAgainToMainMenu) + kToRankingBattle +
                                                         std::to_string(end) + ".0 up 9\n");
        home = SpawnSeat(d, 1, server.login, step, d + "/again.input", "client1");
        run.status[1] = Reap(home);
    }
    run.status[0] = Reap(away);
    StopServer(server);
    run.awayOut = ReadIn(d, "client0.out");
    run.homeFirstOut = ReadIn(d, "client1.first.out");
    run.homeOut = ReadIn(d, "client1.out");
    run.homeFirstLog = ReadIn(d, "client1.first.log");
    run.homeLog = ReadIn(d, "client1.log");
    run.serverLog = ReadIn(d, "server.log");
    run.server = GameOverLine(run.serverLog);
    return run;
}

// Both runs side by side, and the run with the home device started again beside them, once for
// the tests; the folder stays after a failure, for its logs.
struct AllRuns {
    std::array<Played, 2> played;
    Returned returned;
};

const AllRuns& All() {
    static const AllRuns all = [] {
        std::filesystem::remove_all(Dir());
        std::filesystem::create_directories(Dir());
        AllRuns runs;
        std::thread second([&] { runs.played[1] = Play("second"); });
        std::thread returning([&] { runs.returned = PlayReturning("returning"); });
        runs.played[0] = Play("first");
        second.join();
        returning.join();
        return runs;
    }();
    return all;
}

const std::array<Played, 2>& Runs() { return All().played; }

// Both clients' line scores are one, away first, as long as the match server's match and adding
// up to its score (`score`: its inning, away and home runs).
void ExpectOneLineScore(const std::string& awayOut, const std::string& homeOut, const std::smatch& score) {
    const testing_support::LineScore away = testing_support::ReadLineScore(awayOut);
    const testing_support::LineScore home = testing_support::ReadLineScore(homeOut);
    ASSERT_TRUE(away.found) << awayOut;
    ASSERT_TRUE(home.found) << homeOut;
    EXPECT_EQ(away.cells, home.cells) << "both clients' line scores";
    EXPECT_EQ(away.cells[0].size(), static_cast<size_t>(std::stoi(score[1]))) << "the match server's innings";
    EXPECT_EQ(away.cells[1].size(), away.cells[0].size());
    EXPECT_EQ(away.runs, (std::array<int, 2>{std::stoi(score[2]), std::stoi(score[3])})) << "the match server's score";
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
    ExpectOneLineScore(run.out[0], run.out[1], score);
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

// Both clients read the result's players and records whole: from the result on, neither logs an
// error line (the reader's for an empty player list, a card it cannot place or a record type out
// of range among them).
TEST(WholeVersus, BothClientsReadTheResultsBoxScoreWithoutAnErrorLine) {
    const Played& run = Runs()[0];
    ASSERT_EQ(run.status, 0) << engine::Fs::ReadAllText(Dir() + "/first.err");
    for (int seat = 0; seat < 2; ++seat) {
        const size_t at = run.log[seat].find("RECV Packet >> E_MATCH_GAME_RESULT");
        ASSERT_NE(at, std::string::npos) << "client " << seat << " read no result";
        const std::string after = run.log[seat].substr(at);
        EXPECT_EQ(after.find("!!!--ERROR--!!!"), std::string::npos) << "client " << seat;
        const std::vector<std::string> errors = testing_support::ErrorLines(after);
        EXPECT_TRUE(errors.empty()) << "client " << seat << ": " << errors.front();
    }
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

TEST(WholeVersus, AKilledClientStartedAgainContinuesTheMatchToItsEndWithOneResultPerAccount) {
    const Returned& run = All().returned;
    ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << run.serverLog;
    EXPECT_EQ(run.status[0], 0) << run.awayOut;
    EXPECT_EQ(run.status[1], 0) << run.homeOut;
    EXPECT_GE(Count(run.homeFirstLog, kInningChange), kKillAfterChanges) << "killed after three innings";
    EXPECT_NE(run.homeFirstOut.find("orv3: account 2 created"), std::string::npos) << run.homeFirstOut;
    EXPECT_EQ(run.homeFirstOut.find("ranking battle"), std::string::npos) << "no result before the kill";
    // The server handed the side over and took it back on the join; the lockstep waited for it.
    const std::string& log = run.serverLog;
    const size_t left = log.find("[RELAY] home left");
    const size_t seatLeft = log.find("[LOCKSTEP] seat 1 left: its link closed; its program is waited for");
    ASSERT_NE(seatLeft, std::string::npos) << log;
    EXPECT_NE(log.find("[LOCKSTEP] seat 1 joined", seatLeft), std::string::npos) << log;
    ASSERT_NE(left, std::string::npos) << log;
    EXPECT_NE(log.find("plays home", left), std::string::npos) << "the side taken back\n" << log;
    EXPECT_EQ(log.find("not back within"), std::string::npos) << log;
    // Started again: the same account, the match continued, not queued anew.
    EXPECT_NE(run.homeLog.find("OnRecv_R_VERSUS_ACTION_Q_JOIN : 1"), std::string::npos) << "the continue";
    EXPECT_EQ(run.homeLog.find("OnRecv_R_VERSUS_ACTION_Q_JOIN : 0"), std::string::npos) << "a new queue";
    EXPECT_EQ(run.homeLog.find("A_ACCOUNT_CREATE"), std::string::npos) << "a second account";

    const Battle away = BattleOf(run.awayOut), home = BattleOf(run.homeOut);
    ASSERT_TRUE(away.found) << run.awayOut;
    ASSERT_TRUE(home.found) << run.homeOut;
    EXPECT_EQ(away.mine, home.theirs);
    EXPECT_EQ(away.theirs, home.mine);
    std::smatch score;
    ASSERT_TRUE(std::regex_search(run.server, score, std::regex(R"(inning (\d+) : away (\d+), home (\d+))"))) << log;
    EXPECT_GE(std::stoi(score[1]), 9);
    EXPECT_EQ(std::stoi(score[2]), away.mine);
    EXPECT_EQ(std::stoi(score[3]), home.mine);
    ExpectOneLineScore(run.awayOut, run.homeOut, score);
    EXPECT_EQ(away.ticketsBefore - 1, away.ticketsAfter);
    EXPECT_EQ(home.ticketsBefore, home.ticketsAfter) << "the continue takes no ticket";
    EXPECT_EQ(home.ticketsAfter, away.ticketsAfter);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2((run.dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM accounts"), 2);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM matches"), 1) << "one match, continued";
    EXPECT_EQ(SqlScalar(db, "SELECT status FROM matches WHERE away = 1 AND home = 2 AND event = 2"), 1) << "ended";
    for (const auto& [account, battle] : {std::pair{1, &away}, std::pair{2, &home}}) {
        const std::string id = std::to_string(account);
        EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM ranking_points WHERE account = " + id), 1) << id;
        EXPECT_EQ(SqlScalar(db, "SELECT points FROM ranking_points WHERE account = " + id), battle->pointsAfter) << id;
    }
    sqlite3_close(db);
}

// The home device's links run through a fault relay that drops the first match-status event the
// match server sends it (the start), so its client never reports the start: past the late limit
// the server sends the side to watch, the client finds the frame missing from its link, leaves
// the match for the main menu, and the away client plays the match out for both sides.
struct StartLost {
    std::string failure;
    std::array<int, 2> status{-1, -1};
    std::string awayOut, homeOut, homeLog, serverLog, server, store;
    testing_support::CarriedFrame dropped;
};

StartLost PlayStartLost(const std::string& name) {
    StartLost run;
    const std::string d = Dir() + "/" + name;
    std::filesystem::create_directories(d);
    const LockstepServer server = StartLockstepServer(d);
    if (server.pid <= 0 || server.step == 0) {
        run.failure = "the server did not start";
        StopServer(server);
        return run;
    }
    using testing_support::FaultAction;
    using testing_support::FaultDirection;
    constexpr int kMatchRoute = 2;
    testing_support::FaultRelay relay({server.login, server.game, server.match});
    auto port = [](int p) { return static_cast<uint16_t>(p); };
    relay.SetRewrite(testing_support::AnnouncedPorts(
        {{port(server.game), port(relay.Port(1))}, {port(server.match), port(relay.Port(kMatchRoute))}}));
    relay.Arm({FaultDirection::ToClient, 10028, 1, FaultAction::Drop, std::chrono::milliseconds(0), kMatchRoute});
    // The home device's road into the match (its shipped script's first lines), then nothing
    // until the other's script ends.
    engine::Fs::WriteAllText(d + "/home.input", std::string(testing_support::kToMainMenu) + kToRankingBattle + "3400.0 up 9\n");
    const pid_t away = SpawnSeat(d, 0, server.login, server.step,
                                 std::string(ORV3_SOURCE_DIR) + "/resources/Input/Versus0.input", "client0");
    const pid_t home = SpawnSeat(d, 1, relay.Port(0), server.step, d + "/home.input", "client1");
    run.status[1] = Reap(home);
    run.status[0] = Reap(away);
    StopServer(server);
    if (!relay.Fired()) run.failure = "the start event was never dropped";
    else run.dropped = relay.FiredOn();
    run.awayOut = ReadIn(d, "client0.out");
    run.homeOut = ReadIn(d, "client1.out");
    run.homeLog = ReadIn(d, "client1.log");
    run.serverLog = ReadIn(d, "server.log");
    run.store = d + "/server/backend.s3db";
    run.server = GameOverLine(run.serverLog);
    return run;
}

TEST(WholeVersus, AClientThatMissedTheStartIsSentToWatchAndTheMatchEndsWithOneResultPerAccount) {
    const StartLost run = PlayStartLost("start-lost");
    ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << run.serverLog;
    EXPECT_EQ(run.dropped.id, 10028);
    EXPECT_EQ(run.status[0], 0) << run.awayOut;
    EXPECT_EQ(run.status[1], 0) << run.homeOut;
    for (const std::string* log : {&run.homeLog, &run.awayOut, &run.homeOut})
        for (const char* mark : {"AddressSanitizer", "runtime error:", "terminate called", "!!!--ERROR--!!!"})
            EXPECT_EQ(log->find(mark), std::string::npos) << mark;
    // The server's late rule, then the client's own check of its link.
    EXPECT_NE(run.serverLog.find("[RELAY] home (link 2) late in phase 3 : sent to watch"), std::string::npos) << run.serverLog;
    const size_t gap = run.homeLog.find("Packet sequence error");
    ASSERT_NE(gap, std::string::npos) << run.homeLog;
    EXPECT_NE(run.homeLog.find("(ASERVER: link closed)", gap), std::string::npos);
    EXPECT_NE(run.homeLog.find("[SCENE] MainMenuScene enter!", gap), std::string::npos) << "back to the main menu";
    EXPECT_NE(run.homeLog.find("E_EVENT_VERSUS_REWARD", gap), std::string::npos) << "its reward shown there";
    // The away client played both sides to the end; the server has its score.
    const Battle away = BattleOf(run.awayOut);
    ASSERT_TRUE(away.found) << run.awayOut;
    std::smatch score;
    ASSERT_TRUE(std::regex_search(run.server, score, std::regex(R"(inning (\d+) : away (\d+), home (\d+))"))) << run.serverLog;
    EXPECT_GE(std::stoi(score[1]), 9);
    EXPECT_EQ(std::stoi(score[2]), away.mine);
    EXPECT_EQ(std::stoi(score[3]), away.theirs);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(run.store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM matches"), 1);
    EXPECT_EQ(SqlScalar(db, "SELECT status FROM matches"), 1) << "ended";
    for (int account : {1, 2})
        EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM ranking_points WHERE account = " + std::to_string(account)), 1)
            << account;
    EXPECT_EQ(SqlScalar(db, "SELECT points FROM ranking_points WHERE account = 1"), away.pointsAfter);
    sqlite3_close(db);
}

} // namespace
