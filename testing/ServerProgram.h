#pragma once
// orv3-server started as a child process on free ports (--ports 0,0,0, or the ports given) with a
// run limit: its process id and the first line it printed (its ports); its log lines go to
// `logPath` when one is given. The caller stops it (SIGTERM, waitpid). `ServerProgramTest` is a
// fixture around one.
// Needs ORV3_SERVER_PROGRAM, the program's path, as the test build defines it.
#include "testing/ProgramRoad.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

namespace testing_support {

struct ServerProgramRun {
    pid_t pid = -1;         // -1: the pipe or the fork failed
    std::string firstLine;  // "orv3-server ports L,G,M on ..."
};

inline ServerProgramRun StartServerProgram(const std::string& dataDir, int seconds, const std::string& logPath = "",
                                           const std::string& ports = "0,0,0") {
    ServerProgramRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    run.pid = fork();
    if (run.pid < 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    if (run.pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (!logPath.empty()) {
            const int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (log >= 0) dup2(log, STDERR_FILENO);
        }
        close(out[0]);
        const std::string limit = std::to_string(seconds);
        execl(ORV3_SERVER_PROGRAM, ORV3_SERVER_PROGRAM, "--data", dataDir.c_str(), "--ports", ports.c_str(), "--seconds",
              limit.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') run.firstLine += c;
    close(out[0]);
    return run;
}

// A test of orv3 against one orv3-server process on a fresh folder under the test's temporary
// folder: the server's three ports, its store and statements run on it. The folder is left after
// a failure, to be read.
class ServerProgramTest : public ::testing::Test {
protected:
    explicit ServerProgramTest(std::string name) : name_(std::move(name)) {}

    void SetUp() override {
        dir = ::testing::TempDir() + "orv3_" + name_ + "_" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        data = dir + "/client";
        server = StartServerProgram(dir + "/server", 600, dir + "/server.log");
        ASSERT_GT(server.pid, 0);
        ASSERT_EQ(std::sscanf(server.firstLine.c_str(), "orv3-server ports %d,%d,%d", &loginPort, &gamePort, &matchPort), 3)
            << server.firstLine;
    }
    void TearDown() override {
        if (server.pid > 0) {
            EXPECT_TRUE(StopServerProgram(server.pid));
        }
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    // The server started again on its folder and ports, after it was killed and reaped; its log
    // in a file of its own.
    void StartServerAgain() {
        const std::string ports =
            std::to_string(loginPort) + "," + std::to_string(gamePort) + "," + std::to_string(matchPort);
        server = StartServerProgram(dir + "/server", 600, dir + "/server" + std::to_string(++starts_) + ".log", ports);
        ASSERT_GT(server.pid, 0);
        EXPECT_EQ(server.firstLine.rfind("orv3-server ports " + ports + " ", 0), 0u) << server.firstLine;
    }

    std::string Store() const { return dir + "/server/backend.s3db"; }
    std::string Stored(const std::string& sql) const { return SqlText(Store(), sql); }
    void Book(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Store().c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 5000);
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    std::string dir;
    std::string data;
    ServerProgramRun server;
    int loginPort = 0;
    int gamePort = 0;
    int matchPort = 0;

private:
    std::string name_;
    int starts_ = 0;
};

} // namespace testing_support
