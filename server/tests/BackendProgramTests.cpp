// The backend's two programs: the command line of orv3-server, and the backend inside orv3 on
// the selected server entry, falling back to a free port when that one is busy, with the
// client's configuration pointed at where it listens.
#include "server/backend/EmbeddedBackend.h"
#include "server/backend/ServerOptions.h"

#include "app/ServerConfig.h"
#include "testing/ServerProgram.h"
#include "testing/TableFixture.h"

#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/net/IpAddress.h"
#include "engine/net/TcpListener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ServerOptions, ParsesEveryOptionAndRefusesBadValues) {
    std::string error;
    // The three ports differ, so a mix-up of their login, game, match order would show.
    auto o = Server::ParseServerOptions({"--data", "/tmp/d", "--listen", "0.0.0.0", "--ports", "1,2,3", "--seconds", "2.5"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->backend.dataDir, "/tmp/d");
    EXPECT_EQ(o->backend.address, "0.0.0.0");
    EXPECT_EQ(o->backend.loginPort, 1);
    EXPECT_EQ(o->backend.gamePort, 2);
    EXPECT_EQ(o->backend.matchPort, 3);
    EXPECT_EQ(o->seconds, 2.5);

    auto defaults = Server::ParseServerOptions({}, error);
    ASSERT_TRUE(defaults) << error;
    EXPECT_EQ(defaults->backend.address, "127.0.0.1");
    EXPECT_TRUE(defaults->backend.dataDir.ends_with("/.local/share/orv3/server"));
    // A negative port is refused (see the bad list), so a sum of 0 means that each of the three is
    // 0.
    EXPECT_EQ(defaults->backend.loginPort + defaults->backend.gamePort + defaults->backend.matchPort, 0);
    // Since "--seconds -1" is refused, a negative value can only mean that the option was not
    // given.
    EXPECT_LT(defaults->seconds, 0);

    auto relay = Server::ParseServerOptions({"--port", "4000"}, error);
    ASSERT_TRUE(relay) << error;
    EXPECT_EQ(relay->backend.matchPort, 4000);
    EXPECT_EQ(relay->lockstepSeats, 0);

    auto paced = Server::ParseServerOptions({"--lockstep", "2"}, error);
    ASSERT_TRUE(paced) << error;
    EXPECT_EQ(paced->lockstepSeats, 2);
    EXPECT_FALSE(paced->backend.startTime);
    auto week = Server::ParseServerOptions({"--clock", "605800"}, error);
    ASSERT_TRUE(week) << error;
    // Comparing the optional itself covers both cases: an empty one never equals a number.
    EXPECT_EQ(week->backend.startTime, 605800.0);

    // Covers missing values, a host name and an IPv6 address for --listen, too few, non-numeric
    // and out-of-range ports, and an unknown option. {"--data", "--ports"} checks that an option's
    // name is not taken as another option's value.
    const std::vector<std::vector<std::string>> bad = {
        {"--data"}, {"--listen", "localhost"}, {"--listen", "::1"}, {"--ports", "1,2"}, {"--ports", "1,2,x"},
        {"--ports", "1,2,70000"}, {"--port", "-1"}, {"--seconds", "-1"}, {"--what"}, {"--data", "--ports"},
        {"--lockstep", "0"}, {"--lockstep", "17"}, {"--lockstep"}, {"--clock", "-1"}, {"--clock", "x"},
    };
    for (const auto& args : bad) {
        EXPECT_FALSE(Server::ParseServerOptions(args, error)) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_FALSE(error.empty());
    }
}

// orv3-server run as a program: its ports printed first, its data kept, and a SIGTERM that
// closes it with the database checkpointed (no write-ahead log left beside it).
TEST(ServerProgram, PrintsItsPortsFirstAndStopsCleanOnASignal) {
    // The process id in the name keeps test runs at the same time out of each other's directories.
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("orv3-server-program-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    const testing_support::ServerProgramRun run = testing_support::StartServerProgram(dir + "/data", 60);
    const pid_t child = run.pid;
    // Must stop the test on a negative pid: kill(-1, SIGTERM) would signal every process this user
    // is allowed to signal.
    ASSERT_GE(child, 0);
    const std::string& first = run.firstLine;
    EXPECT_TRUE(first.starts_with("orv3-server ports ")) << first;
    EXPECT_NE(first.find(" on 127.0.0.1; data " + dir + "/data"), std::string::npos) << first;
    kill(child, SIGTERM);
    int status = 0;
    // Blocks until the child has ended, so the file checks below see what it left behind, not a
    // shutdown still under way.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WIFEXITED is false for a process killed by the signal itself, so this passes only if the
    // program handled SIGTERM and returned 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::exists(dir + "/data/backend.s3db"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/backend.s3db-wal"));
    std::filesystem::remove_all(dir);
}

// Gives each test its own embedded backend and a data directory that does not exist yet.
class EmbeddedBackendTest : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        dir = (std::filesystem::temp_directory_path() / ("orv3-embedded-" + std::to_string(::getpid()))).string();
        std::filesystem::remove_all(dir);
    }
    void TearDown() override {
        // Stopped before its directory is deleted, as the database lives there. This also runs
        // after a failed assertion, after a test that already stopped the backend, and after one
        // that never started it.
        embedded.Stop();
        std::filesystem::remove_all(dir);
        TableFixture::TearDown();
    }
    // The built-in configuration with its selected entry on the port.
    static void SelectPort(int port) {
        // The "other" entry on port 1 is a decoy: code that took the first entry instead of the
        // selected one would come up with port 1.
        PutResource("server_config", engine::Format(R"({{"selectedConfig": "local", "serverList": [)"
                                                    R"({{"type": "other", "serverAddress": "127.0.0.1", "serverPort": "1"}},)"
                                                    R"({{"type": "local", "serverAddress": "127.0.0.1", "serverPort": "{0}"}}]}})",
                                                    port));
    }
    // Binding to port 0 lets the system choose an unused port, which is known only after Start.
    // The probe is stopped again so that nothing holds the port on return.
    static int FreePort() {
        engine::net::TcpListener probe(engine::net::IpAddress::Loopback(), 0);
        probe.Start();
        const int port = probe.LocalPort();
        probe.Stop();
        return port;
    }
    // Asks a new ServerConfig each time, so a port other than the entry's can only come from state
    // shared by all of them, such as the override.
    static uint16_t ClientPort() {
        ServerConfig config;
        config.selectedConfig = "local";
        return config.GetServerPort();
    }

    Server::EmbeddedBackend embedded;
    std::string dir;
};

// Whether or not another program holds the entry's port, the backend takes a free one of its
// own, so clients of other programs sent to the entry's port never reach it.
TEST_F(EmbeddedBackendTest, ListensOnAFreePortNotTheEntrysAndPointsTheClientThere) {
    // Both rounds use the same directory, so the second start opens the database that the first
    // one left.
    for (const bool held : {false, true}) {
        // Listens only once started; in the first round it never is, and the entry's port comes
        // from FreePort instead.
        engine::net::TcpListener holder(engine::net::IpAddress::Loopback(), 0);
        if (held) holder.Start();
        const int entryPort = held ? holder.LocalPort() : FreePort();
        SelectPort(entryPort);
        std::string error;
        ASSERT_TRUE(embedded.Start(dir, 1, error)) << error;
        const int port = embedded.backend()->LoginPort();
        EXPECT_GT(port, 0) << held;
        EXPECT_NE(port, entryPort) << held;
        EXPECT_EQ(ClientPort(), port) << held;
        EXPECT_EQ(ServerConfig::Override()->type, "local") << held;
        EXPECT_TRUE(engine::Fs::FileExists(dir + "/backend.s3db"));
        embedded.Stop();
        EXPECT_FALSE(ServerConfig::Override()) << "a stopped backend leaves the configuration as it was";
        if (held) holder.Stop();
    }
}

TEST_F(EmbeddedBackendTest, ItsClockCountsItsSteps) {
    SelectPort(0);
    std::string error;
    ASSERT_TRUE(embedded.Start(dir, 1, error)) << error;
    const double start = embedded.backend()->Now();
    // Sixty steps make one second, so a step is 1/60 s. The loop takes far less real time than
    // that, so a backend following the wall clock would fail here; the tolerance only absorbs
    // floating-point rounding.
    for (int i = 0; i < 60; ++i) embedded.Step();
    EXPECT_NEAR(embedded.backend()->Now() - start, 1.0, 1e-9);
}

// A start time given replaces the stored one and is stored itself: the next start goes on from it.
TEST_F(EmbeddedBackendTest, AGivenStartTimeIsTheBackendsTimeFromThenOn) {
    // 604800 + 1000 = 605800 seconds, well away from the few seconds the clock below advances.
    constexpr double kWeek = 7 * 86400.0 + 1000;
    // Moved by hand and captured by reference, so each += reaches a running backend. Declared
    // before the backends, it also outlives them.
    double clock = 0;
    // Each call builds a new backend on the same directory, so time can pass from one to the next
    // only through what is stored there.
    auto start = [&](std::optional<double> given) {
        Server::Backend::Options options;
        options.dataDir = dir;
        options.clock = [&clock] { return clock; };
        options.startTime = given;
        return std::make_unique<Server::Backend>(options);
    };
    auto first = start(std::nullopt);
    ASSERT_TRUE(first->Start());
    EXPECT_EQ(first->Now(), 0.0);
    clock += 5;
    // Stop has to store the time and let go of the database by itself, because this object still
    // exists while the next backend runs.
    first->Stop();
    auto given = start(kWeek);
    ASSERT_TRUE(given->Start());
    // The clock already reads 5 here, yet the time is exactly kWeek: only the clock's advance
    // since the start counts, not its reading.
    EXPECT_EQ(given->Now(), kWeek) << "not the stored 5 s";
    clock += 5;
    given->Stop();
    auto again = start(std::nullopt);
    ASSERT_TRUE(again->Start());
    // 605800 given plus the 5 s run makes 605805. The clock reads 10 by now, and that is not added
    // either.
    EXPECT_EQ(again->Now(), kWeek + 5);
    again->Stop();
}

} // namespace
