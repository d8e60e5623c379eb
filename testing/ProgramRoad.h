#pragma once
// What the tests that run orv3 against an orv3-server process share: the command line of one
// device (its data folder, seed and input script, at 1280x720 in real time), a new player's taps
// to the main menu, the store read with the sqlite3 API, the server stopped as a phone's backend
// goes away (SIGTERM) and the error lines of a log.
#include "engine/core/Fs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

namespace testing_support {

// A new player's taps at 1280x720: the touch prompt, the welcome page, the club picker and its
// confirm; the main menu shows by 13 s.
constexpr const char* kToMainMenu = "9.0 tap 640 360\n10.0 tap 640 200\n11.0 tap 1160 110\n12.0 tap 640 100\n";
// A known device: the touch prompt leads to the main menu, shown by 10 s.
constexpr const char* kAgainToMainMenu = "9.0 tap 640 360\n";
// On 1600x720 (the default screen), from the main menu of a known device shown by 9.5 s: the quick
// menu, team management, the batter tab, the designated hitter, a bench batter and the swap.
constexpr const char* kLineupSwap =
    "9.583 tap 1400 680\n9.950 tap 1180 502\n11.333 tap 280 610\n11.700 tap 627.24 524.64\n12.066 tap 949.24 184.64\n"
    "12.433 tap 950 90\n";

// The log lines the roads wait for.
constexpr const char* kMainMenu = "[SCENE] MainMenuScene enter!";
constexpr const char* kAccountCreated = "A_ACCOUNT_CREATE";

// `orv3` signed in at the server's login port as the device of that seed, its data in `data`,
// its taps `script` (written beside the folder), for `seconds` of real time.
inline std::vector<std::string> ProgramArgs(int loginPort, const std::string& data, int seed, const std::string& script,
                                            const std::string& seconds, bool dumpUi) {
    engine::Fs::WriteAllText(data + ".input", script);
    std::vector<std::string> args{"--server", "127.0.0.1:" + std::to_string(loginPort), "--data-dir", data, "--seed",
                                  std::to_string(seed), "--lang", "en", "--screen", "1280x720", "--seconds", seconds,
                                  "--input", data + ".input", "--realtime"};
    if (dumpUi) args.push_back("--dump-ui");
    return args;
}

// Removes the runs' folder when every test passed; keeps it after a failure, for its logs, and
// says where.
class RemoveRunsWhenPassed : public ::testing::Environment {
public:
    RemoveRunsWhenPassed(std::string dir, std::string what) : dir_(std::move(dir)), what_(std::move(what)) {}
    void TearDown() override {
        if (::testing::UnitTest::GetInstance()->Passed())
            std::filesystem::remove_all(dir_);
        else
            std::printf("the %s are kept in %s\n", what_.c_str(), dir_.c_str());
    }

private:
    std::string dir_, what_;
};

// A program's log without what is not the game's: the real milliseconds of the table load and the
// ports the backend listens on (they depend on what else holds ports on the machine).
inline std::string MaskedRunLog(const std::string& log) {
    std::string out = std::regex_replace(log, std::regex(R"((\[TBL\] Load time : )\d+)"), "$1<ms>");
    out = std::regex_replace(out, std::regex(R"(127\.0\.0\.1:\d+)"), "127.0.0.1:<port>");
    out = std::regex_replace(out, std::regex(R"(127\.0\.0\.1 \d+)"), "127.0.0.1 <port>");
    return std::regex_replace(out, std::regex(R"((login|game|match) \d+)"), "$1 <port>");
}

// Where two logs first part: the line number and both lines, with the line before for context.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    size_t start = 0, line = 1;
    std::string previous;
    for (;;) {
        const size_t endA = a.find('\n', start), endB = b.find('\n', start);
        const std::string lineA = a.substr(start, endA == std::string::npos ? std::string::npos : endA - start);
        const std::string lineB = b.substr(start, endB == std::string::npos ? std::string::npos : endB - start);
        if (lineA != lineB || (endA == std::string::npos) != (endB == std::string::npos))
            return "line " + std::to_string(line) + " after '" + previous + "':\n  first:  '" + lineA + "'" +
                   (endA == std::string::npos ? " (end)" : "") + "\n  second: '" + lineB + "'" +
                   (endB == std::string::npos ? " (end)" : "");
        if (endA == std::string::npos) return "no difference";
        previous = lineA;
        start = endA + 1;
        ++line;
    }
}

// The first column of the first row; -1 without one.
inline int64_t SqlScalar(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        value = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return value;
}

// The text of the first column of the first row of the store at `path`, opened read-only;
// "<none>" without a row, "<no store>" without the file, "<error: ...>" for a failed statement.
inline std::string SqlText(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value = "<no store>";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        const bool prepared = sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK;
        const int step = prepared ? sqlite3_step(statement) : SQLITE_ERROR;
        if (step == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "<null>";
        } else if (step == SQLITE_DONE) {
            value = "<none>";
        } else {
            value = std::string("<error: ") + sqlite3_errmsg(db) + ">";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// A script's taps `by` seconds later.
inline std::string Later(const std::string& script, double by) {
    std::istringstream in(script);
    std::ostringstream out;
    double at = 0;
    std::string rest;
    while (in >> at && std::getline(in, rest)) out << at + by << rest << "\n";
    return out.str();
}

// A count as the top bar shows it: 45000 -> "45,000".
inline std::string Grouped(int64_t value) {
    std::string digits = std::to_string(value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
    return digits;
}

// The gold of the top bar in the last UI tree of a program's dump; "<no top bar>" without one.
inline std::string ShownGold(const std::string& dump) {
    const size_t last = dump.rfind("--- ui at frame");
    const std::string tree = last == std::string::npos ? dump : dump.substr(last);
    std::smatch match;
    if (!std::regex_search(tree, match, std::regex(R"re(text_Gold \[[^\n]*Text\("([^"]*)")re"))) return "<no top bar>";
    return match[1];
}

// SIGTERM (after SIGCONT, should it be stopped) and the exit status; true when it exited with 0.
inline bool StopServerProgram(pid_t pid) {
    if (pid <= 0) return false;
    kill(pid, SIGCONT);
    kill(pid, SIGTERM);
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A summary's line score, "orv3: line score: away 0 1 0, home 2 0 x": each side's cells (runs,
// or "x" for a half not batted) and its runs; not found without the line.
struct LineScore {
    bool found = false;
    std::array<std::vector<std::string>, 2> cells;
    std::array<int, 2> runs{};
};

inline LineScore ReadLineScore(const std::string& text) {
    LineScore line;
    std::smatch m;
    if (!std::regex_search(text, m, std::regex(R"(orv3: line score: away ([\d ]+), home ([\dx ]+))"))) return line;
    line.found = true;
    for (size_t side = 0; side < 2; ++side) {
        std::istringstream cells(m[side + 1].str());
        for (std::string cell; cells >> cell;) {
            line.cells[side].push_back(cell);
            if (cell != "x") line.runs[side] += std::stoi(cell);
        }
    }
    return line;
}

// The error lines of a program's log.
inline std::vector<std::string> ErrorLines(const std::string& log) {
    std::vector<std::string> out;
    for (size_t pos = log.find("[E] "); pos != std::string::npos; pos = log.find("[E] ", pos + 1)) {
        if (pos != 0 && log[pos - 1] != '\n') continue;
        const size_t end = log.find('\n', pos);
        out.push_back(log.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    }
    return out;
}

} // namespace testing_support
