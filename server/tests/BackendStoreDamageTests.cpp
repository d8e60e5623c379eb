// The backend's store found damaged at start (cut short, emptied, zeroed) is refused with a line
// naming it, left as it was and never replaced by a new one; a missing store is made whole or not
// at all; one orv3-server per data folder, the lock gone with a killed one.
#include "server/backend/Db.h"

#include "testing/ProgramRoad.h"
#include "testing/ServerProgram.h"

#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each test makes a real store or server folder, spoils it or the conditions around it, and checks
// both the answer and what is left on disk. The BackendStore tests call Server::Db inside the test
// process. The ServerProgramStore tests start the server as a child process and judge it by its
// first output line, its exit status and its log. Both groups draw on kDamages, whose entries turn
// the bytes of a whole store into damaged ones. Comparing file bytes and folder names from before
// and after shows that a refusal touched nothing.
constexpr int kVersion = 3;
const std::vector<std::string> kSchema = {"CREATE TABLE IF NOT EXISTS t(a INTEGER PRIMARY KEY, b TEXT)"};

bool Logged(const std::string& fragment) {
    for (const std::string& line : engine::Log::Lines(true))
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

// A set, so the order in which the directory is read doesn't matter and two listings compare
// directly. Only the top level is listed, not the contents of subfolders.
std::set<std::string> Names(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// A store of some pages, closed (nothing but the file left).
std::vector<uint8_t> MakeStore(const std::string& path) {
    Server::Db db;
    EXPECT_TRUE(db.Open(path, kVersion, kSchema));
    // 300 rows of 100 characters are 30000 bytes of text, more than seven 4096-byte pages, so the
    // page cuts in kDamages have enough to work on.
    for (int i = 0; i < 300; ++i) db.Run("INSERT INTO t(b) VALUES(?1)", std::string(100, static_cast<char>('a' + i % 26)));
    db.Close();
    return engine::Fs::ReadAllBytes(path);
}

struct Damage {
    const char* what;
    // Takes the bytes by value, so a case edits its own copy and the caller can reuse the whole
    // store for the next one.
    std::vector<uint8_t> (*apply)(std::vector<uint8_t>);
    const char* reason;  // in the refusal line
};

// Each entry is shaped to reach a different refusal reason. Halving rounds down to whole pages:
// 45056 bytes (11 pages) become 22528, then 20480 (5 pages), so the length is still valid and only
// the header's page count disagrees. Taking off 1000 bytes leaves a partial page, 60 bytes is less
// than SQLite's 100-byte header, and zeroing keeps the size. RefusesToStartOnADamagedStore picks
// entries by index, so keep the order or change it there too.
const Damage kDamages[] = {
    {"cut to half its pages", [](std::vector<uint8_t> b) { b.resize(b.size() / 2 / 4096 * 4096); return b; },
     "its header counts"},
    {"cut inside a page", [](std::vector<uint8_t> b) { b.resize(b.size() - 1000); return b; }, "not whole pages"},
    {"cut inside its header", [](std::vector<uint8_t> b) { b.resize(60); return b; }, "shorter than a database header"},
    {"cut to nothing", [](std::vector<uint8_t>) { return std::vector<uint8_t>(); }, "the file is empty"},
    {"zeroed", [](std::vector<uint8_t> b) { return std::vector<uint8_t>(b.size(), 0); }, "no database header"},
};

TEST(BackendStore, ADamagedStoreIsRefusedNamingItAndLeftAsItWas) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.what);
        engine::TempFolder dir;
        const std::string path = dir / "backend.s3db";
        const std::vector<uint8_t> damaged = damage.apply(MakeStore(path));
        engine::Fs::WriteAllBytes(path, damaged);
        const std::set<std::string> before = Names(dir.Path());
        // Cleared after MakeStore, so only lines from the open below can satisfy Logged.
        engine::Log::Clear();

        Server::Db db;
        EXPECT_FALSE(db.Open(path, kVersion, kSchema));
        EXPECT_FALSE(db.IsOpen());
        EXPECT_NE(db.Failure().find(path + " refused ("), std::string::npos) << db.Failure();
        EXPECT_NE(db.Failure().find(damage.reason), std::string::npos) << db.Failure();
        EXPECT_TRUE(Logged("[DB] " + path + " refused"));
        EXPECT_EQ(engine::Fs::ReadAllBytes(path), damaged);
        EXPECT_EQ(Names(dir.Path()), before) << "no side file and no new store beside it";
    }
}

TEST(BackendStore, AMissingStoreIsMadeWholeUnderItsName) {
    engine::TempFolder dir;
    const std::string path = dir / "backend.s3db";
    // What a creation broken off earlier left.
    engine::Fs::WriteAllText(path + ".new", "half");
    MakeStore(path);
    // Exactly one name: the leftover .new file neither stopped the creation nor outlived it.
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"backend.s3db"});
    // A second Db reads the version and rows back from the file, not from the connection that
    // wrote them.
    Server::Db db;
    ASSERT_TRUE(db.Open(path, kVersion, kSchema));
    EXPECT_EQ(db.UserVersion(), kVersion);
    EXPECT_EQ(db.Scalar(-1, "SELECT count(*) FROM t"), 300);
}

// A full disk: the file size limit at nothing, its signal ignored, so a write fails as on a full
// disk; put back before the checks.
TEST(BackendStore, AStoreThatCannotBeWrittenIsNotLeftHalfMade) {
    engine::TempFolder dir;
    const std::string path = dir / "backend.s3db";
    Server::Db db;
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process; ignored, the write returns an error that Open can
    // report. It is set before the limit drops and restored after the limit is back.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // Only the soft limit is lowered. An unprivileged process may raise it again up to the hard
    // limit, but could not undo a lowered hard limit.
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    // The limit covers the whole process, so nothing but the open runs while it is in force.
    const bool opened = db.Open(path, kVersion, kSchema);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(opened);
    EXPECT_NE(db.Failure().find(path + " cannot be created: "), std::string::npos) << db.Failure();
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{}) << "no half-made store";
    // Once there is room the store is made.
    EXPECT_TRUE(db.Open(path, kVersion, kSchema)) << db.Failure();
}

class ServerProgramStore : public ::testing::Test {
protected:
    engine::TempFolder dir;
    std::string data() const { return dir / "server"; }
    // Beside the data folder, not in it, so the log never shows up in Names(data()).
    std::string log() const { return dir / "server.log"; }

    // The exit status of a server that printed no ports (a refused start).
    static int Refused(const testing_support::ServerProgramRun& run) {
        EXPECT_EQ(run.firstLine, "");
        int status = 0;
        if (waitpid(run.pid, &status, 0) != run.pid) return -1;
        // A death by signal becomes 128 plus its number, 137 for SIGKILL, so a crash can't pass
        // for the expected exit status 1.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

TEST_F(ServerProgramStore, RefusesToStartOnADamagedStore) {
    {
        const testing_support::ServerProgramRun first = testing_support::StartServerProgram(data(), 60);
        ASSERT_TRUE(first.firstLine.starts_with("orv3-server ports ")) << first.firstLine;
        // The server that made the store is stopped before its bytes are read and overwritten.
        ASSERT_TRUE(testing_support::StopServerProgram(first.pid));
    }
    const std::string store = data() + "/backend.s3db";
    const std::vector<uint8_t> whole = engine::Fs::ReadAllBytes(store);
    // Every round damages the same whole bytes, so the second doesn't build on the first.
    for (const Damage& damage : {kDamages[0], kDamages[4]}) {
        SCOPED_TRACE(damage.what);
        const std::vector<uint8_t> damaged = damage.apply(whole);
        engine::Fs::WriteAllBytes(store, damaged);
        const std::set<std::string> before = Names(data());
        // Refused waits for the process to end, so the log is read only after its last line is
        // written.
        EXPECT_EQ(Refused(testing_support::StartServerProgram(data(), 60, log())), 1);
        const std::string lines = engine::Fs::ReadAllText(log());
        EXPECT_NE(lines.find("[DB] " + store + " refused ("), std::string::npos) << lines;
        EXPECT_NE(lines.find("orv3-server: cannot start: " + store + " refused ("), std::string::npos) << lines;
        EXPECT_EQ(engine::Fs::ReadAllBytes(store), damaged);
        EXPECT_EQ(Names(data()), before);
    }
}

TEST_F(ServerProgramStore, ASecondServerOnTheFolderIsRefusedUntilTheFirstIsGone) {
    const testing_support::ServerProgramRun first = testing_support::StartServerProgram(data(), 60);
    ASSERT_TRUE(first.firstLine.starts_with("orv3-server ports ")) << first.firstLine;
    EXPECT_EQ(Refused(testing_support::StartServerProgram(data(), 60, log())), 1);
    const std::string lines = engine::Fs::ReadAllText(log());
    EXPECT_NE(lines.find("[BACKEND] the data folder " + data() + " is in use by another backend"), std::string::npos)
        << lines;
    // The first one still serves; killed, it leaves no lock behind.
    ASSERT_EQ(kill(first.pid, 0), 0);
    // SIGKILL can't be caught, so the server gets no chance to release the lock itself.
    kill(first.pid, SIGKILL);
    // Waits until the process is really gone; without this the next start could still meet its
    // lock.
    waitpid(first.pid, nullptr, 0);
    const testing_support::ServerProgramRun again = testing_support::StartServerProgram(data(), 60, log());
    EXPECT_TRUE(again.firstLine.starts_with("orv3-server ports ")) << engine::Fs::ReadAllText(log());
    EXPECT_TRUE(testing_support::StopServerProgram(again.pid));
}

} // namespace
