// orv3 on a data folder damaged between runs: each damaged client file is one clear log line and
// its defaults, and the device signs in to its own account again; a folder it cannot write, a
// damaged store of its own backend or a full disk ends the run with a line and a non-zero exit,
// nothing half-written; a second orv3 on the folder is refused while the first runs.
#include "engine/core/Fs.h"
#include "testing/ProgramRoad.h"
#include "testing/ProgramRun.h"
#include "testing/ServerProgram.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing_support::ErrorLines;
using testing_support::ProgramRun;
using testing_support::SqlScalar;

// Both argument builders get this one seed, so the runs of a test differ by the state of the
// folder and not by chance.
constexpr int kSeed = 61;
constexpr const char* kClientStore = "Orv3_LocaL_DataBase.s3db";

// Every file under a folder with its bytes.
std::map<std::string, std::vector<uint8_t>> Files(const std::string& dir) {
    // Keys are paths relative to the folder, so a snapshot taken before a run compares with == to
    // one taken after it. Only regular files are entries: a new empty file shows as a difference,
    // a new empty directory does not.
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), dir).string()] = engine::Fs::ReadAllBytes(entry.path().string());
    return files;
}

// The front half stays, rounded down: 101 bytes become 50. A SQLite file therefore keeps its
// header, which still counts the pages of the whole file, and is refused for another reason than a
// zeroed one.
void CutToHalf(const std::string& path) {
    std::vector<uint8_t> bytes = engine::Fs::ReadAllBytes(path);
    bytes.resize(bytes.size() / 2);
    engine::Fs::WriteAllBytes(path, bytes);
}

// The length stays and only the content goes, so the database header is lost while the file size
// still looks right.
void Zero(const std::string& path) {
    engine::Fs::WriteAllBytes(path, std::vector<uint8_t>(engine::Fs::ReadAllBytes(path).size(), 0));
}

// In the program's child: a disk with no room left (every file write past nothing fails).
void FullDisk() {
    // By default SIGXFSZ ends the process at the first write past the limit. Ignored, the write
    // fails with EFBIG ("File too large") instead, and the program has to handle the error itself.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to zero; the hard one is handed back as it was read. The limit is
    // on file size, so creating an empty file still works and only putting bytes into it fails.
    limit.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A run on its own backend with no touches, for `seconds` of simulated time.
std::vector<std::string> OwnBackendArgs(const std::string& data, const std::string& seconds) {
    // The empty script lies beside the data folder, not in it, so it never shows up in Files(data)
    // and the folder itself is left for the program to make.
    engine::Fs::WriteAllText(data + ".input", "");
    return {"--data-dir", data, "--seed", std::to_string(kSeed), "--seconds", seconds, "--input", data + ".input"};
}

// One device signed in at an orv3-server: its first run makes its account, club and files; each
// case starts from a copy of that folder.
class ProgramDamagedFiles : public ::testing::Test {
protected:
    // Static because the server and the first run serve the whole suite: they are made once in
    // SetUpTestSuite and read by the tests and the static helpers.
    static inline std::string dir;
    static inline testing_support::ServerProgramRun server;
    static inline int loginPort = 0;
    static inline std::string firstRunProblem;
    static inline int64_t club = -1;

    // A problem here is kept as text in firstRunProblem instead of being asserted, and SetUp then
    // fails each test with that text.
    static void SetUpTestSuite() {
        dir = ::testing::TempDir() + "orv3_damaged_files_" + std::to_string(::getpid());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        server = testing_support::StartServerProgram(dir + "/server", 1200, dir + "/server.log");
        if (std::sscanf(server.firstLine.c_str(), "orv3-server ports %d", &loginPort) != 1) {
            firstRunProblem = "no server: " + server.firstLine;
            return;
        }
        // The run ends by itself after 16 simulated seconds, so the folder is at rest before a
        // test copies it.
        ProgramRun run(testing_support::ProgramArgs(loginPort, dir + "/first", kSeed, testing_support::kToMainMenu, "16",
                                                    false),
                       dir + "/first.txt");
        const int status = run.Finish();
        if (status != 0 || run.Log().find("[SCENE] MainMenuScene enter!") == std::string::npos)
            firstRunProblem = "the first run did not reach the main menu (" + std::to_string(status) + ")\n" + run.Log();
        // The club of the healthy device is the reference: after each damaged run the account must
        // still have this one.
        club = Account().club;
    }
    static void TearDownTestSuite() {
        testing_support::StopServerProgram(server.pid);
        std::filesystem::remove_all(dir);
    }
    // A fatal failure in SetUp keeps the test body from running, so no test copies a folder that
    // the first run never finished.
    void SetUp() override { ASSERT_EQ(firstRunProblem, ""); }

    // The -1 defaults stand for "not read", so a store that could not be opened is not mistaken
    // for one with zero accounts.
    struct Stored {
        int64_t accounts = -1;
        int64_t club = -1;
        double lastLogin = -1;
    };
    // The server's accounts as it holds them now.
    static Stored Account() {
        Stored stored;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2((dir + "/server/backend.s3db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            stored.accounts = SqlScalar(db, "SELECT count(*) FROM accounts");
            stored.club = SqlScalar(db, "SELECT team_group FROM accounts WHERE id = 1");
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT last_login FROM accounts WHERE id = 1", -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                stored.lastLogin = sqlite3_column_double(statement, 0);
            sqlite3_finalize(statement);
        }
        // Closing is also needed after a failed open, since SQLite usually hands out a handle even
        // then; closing a null handle does nothing.
        sqlite3_close(db);
        return stored;
    }
    // A copy of the first run's folder.
    static std::string CopyOfTheDevice(const std::string& name) {
        // The name must be new within the suite: without an overwrite option the copy throws on a
        // file that already exists.
        const std::string data = dir + "/" + name;
        std::filesystem::copy(dir + "/first", data, std::filesystem::copy_options::recursive);
        return data;
    }
};

// The hooks are plain function pointers, which a lambda without captures converts to. The test
// relies on this when it compares inChild with FullDisk, as std::function has no such comparison.
struct ClientCase {
    const char* what;
    void (*damage)(const std::string& data);
    std::vector<const char*> lines;  // the error lines' starts, in order; {data} is the folder
    void (*inChild)();
};

// The expected lines are only beginnings and mostly stop where the varying reason starts. A
// directory named GameLog.txt makes opening it for writing fail even for root, whom permission
// bits would not stop.
const ClientCase kClientCases[] = {
    {"prefs.json cut short", [](const std::string& d) { CutToHalf(d + "/prefs.json"); },
     {"[E] Prefs: could not load '{data}/prefs.json' ("}, nullptr},
    {"the client store cut short", [](const std::string& d) { CutToHalf(d + "/" + kClientStore); },
     {"[E] [Vark::DataBase] {data}/Orv3_LocaL_DataBase.s3db is damaged ("}, nullptr},
    {"the client store zeroed", [](const std::string& d) { Zero(d + "/" + kClientStore); },
     {"[E] [Vark::DataBase] {data}/Orv3_LocaL_DataBase.s3db is damaged (no database header); set aside as"}, nullptr},
    {"GameLog.txt not writable", [](const std::string& d) { std::filesystem::create_directory(d + "/GameLog.txt"); },
     {"[E] [GameGlobal] GameLog.txt cannot be written ("}, nullptr},
    {"a full disk", [](const std::string&) {},
     {"[E] [LocalSdk] the account file could not be written: Could not write file '{data}/local_sdk_account.json.tmp'",
      "[E] Prefs: could not save (Could not write file '{data}/prefs.json.tmp'"},
     FullDisk},
};

// Only the first placeholder is replaced, and 6 is the length of "{data}". With data
// "/tmp/x/case0", "'{data}/prefs.json'" becomes "'/tmp/x/case0/prefs.json'"; a text without the
// placeholder comes back unchanged.
std::string WithData(std::string text, const std::string& data) {
    const size_t at = text.find("{data}");
    return at == std::string::npos ? text : text.replace(at, 6, data);
}

TEST_F(ProgramDamagedFiles, EachDamagedFileIsALineAndItsDefaultsAndTheAccountComesBack) {
    for (size_t i = 0; i < std::size(kClientCases); ++i) {
        const ClientCase& c = kClientCases[i];
        SCOPED_TRACE(c.what);
        const std::string data = CopyOfTheDevice("case" + std::to_string(i));
        c.damage(data);
        // Taken after the damage, so it holds the damaged bytes: the store set aside and the
        // full-disk folder are compared with these, not with the healthy copy.
        const auto before = Files(data);
        // Read before the run, because the cases share one account and its last sign-in moves on
        // with each of them.
        const Stored stored = Account();
        ProgramRun run(testing_support::ProgramArgs(loginPort, data, kSeed, testing_support::kAgainToMainMenu, "13", false),
                       data + ".txt", c.inChild ? std::function<void()>(c.inChild) : std::function<void()>());
        // Damage to the client's own files does not end the run: even the full disk exits with 0
        // here, while a backend that cannot start exits with 2 in the tests below.
        EXPECT_EQ(run.Finish(), 0);
        const std::string log = run.Log();
        // Each cause said once; no other error.
        const std::vector<std::string> errors = ErrorLines(log);
        // Fatal on purpose: the loop below indexes c.lines by the number of errors found and would
        // read past its end if there were more.
        ASSERT_EQ(errors.size(), c.lines.size()) << log;
        for (size_t e = 0; e < errors.size(); ++e) {
            const std::string line = WithData(c.lines[e], data);
            EXPECT_TRUE(errors[e].starts_with(line)) << line << "\n" << errors[e];
        }

        // Signed in again as its own account: no new one, the same club, its sign-in stored.
        EXPECT_NE(log.find("[SCENE] MainMenuScene enter!"), std::string::npos) << log;
        EXPECT_EQ(log.find("A_ACCOUNT_CREATE"), std::string::npos) << "a second account\n" << log;
        const Stored after = Account();
        // All cases sign in at the same server, so a count of 1 also shows that no earlier case
        // left a second account behind.
        EXPECT_EQ(after.accounts, 1);
        EXPECT_EQ(after.club, club);
        EXPECT_GT(after.lastLogin, stored.lastLogin);

        const auto files = Files(data);
        // The whole snapshot must match, so even an empty leftover prefs.json.tmp would fail. In
        // the other cases the program may write, and its preferences must then parse, also where
        // they had been cut.
        if (c.inChild == FullDisk) {
            EXPECT_EQ(files, before) << "nothing written, nothing half-written";
        } else {
            EXPECT_NO_THROW(nlohmann::json::parse(engine::Fs::ReadAllText(data + "/prefs.json")));
            EXPECT_FALSE(files.contains("prefs.json.tmp"));
        }
        // The store cases are picked by the start of their description; one worded differently
        // would silently skip these checks.
        if (std::string(c.what).starts_with("the client store")) {
            // Kept aside as it was found; a new store in its place.
            EXPECT_EQ(files.at(std::string(kClientStore) + ".damaged"), before.at(kClientStore));
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open_v2((data + "/" + kClientStore).c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
            // Finding the table shows that the new store was set up, not merely created as an
            // empty file.
            EXPECT_EQ(SqlScalar(db, "SELECT count(*) FROM sqlite_master WHERE name = 'GameRecord'"), 1);
            sqlite3_close(db);
        }
    }
}

// Root writes anywhere: the program then runs as nobody, on a folder it owns.
TEST_F(ProgramDamagedFiles, AReadOnlyDataFolderIsRefusedAndLeftAsItWas) {
    const std::string data = CopyOfTheDevice("read-only");
    const bool root = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
        bool owned = ::chown(data.c_str(), kNobody, kNobody) == 0;
        // After the first failed chown the && stops further calls, and the test is skipped rather
        // than run on a folder with mixed owners.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data))
            owned = owned && ::chown(entry.path().c_str(), kNobody, kNobody) == 0;
        if (!owned) GTEST_SKIP() << "cannot give the folder to another user";
    }
    // Only the folder itself loses its write bits; the files keep their modes. A folder without
    // them lets nobody but root create, rename or remove entries in it.
    std::filesystem::permissions(data, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                           std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                                           std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    const auto before = Files(data);
    int status = 0;
    std::string log;
    {
        ProgramRun run(testing_support::ProgramArgs(loginPort, data, kSeed, testing_support::kAgainToMainMenu, "13", false),
                       dir + "/read-only.txt", [root] {
                           // The group goes first, since after setuid the process may no longer
                           // change it. Status 126 tells this failed switch from the program's own
                           // refusal, which is 2.
                           if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) _exit(126);
                       });
        status = run.Finish();
        log = run.Log();
    }
    // Given back before the possible skip, so that the suite's clean-up can remove the files
    // inside.
    std::filesystem::permissions(data, std::filesystem::perms::owner_all);
    if (status == 126) GTEST_SKIP() << "cannot run the program as another user";
    EXPECT_EQ(status, 2);
    EXPECT_NE(log.find("orv3: the data folder " + data + " is not writable: Permission denied\n"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("[SCENE]"), std::string::npos) << "the run never starts\n" << log;
    EXPECT_EQ(Files(data), before);
}

TEST_F(ProgramDamagedFiles, ADamagedStoreOfTheOwnBackendEndsTheRunNamingIt) {
    const std::string data = dir + "/own";
    {
        ProgramRun first(OwnBackendArgs(data, "2"), data + ".txt");
        ASSERT_EQ(first.Finish(), 0) << first.Log();
    }
    // The missing store was made on the first start.
    const std::string store = data + "/server/backend.s3db";
    ASSERT_TRUE(std::filesystem::exists(store));
    const std::vector<uint8_t> whole = engine::Fs::ReadAllBytes(store);
    struct Case {
        const char* what;
        void (*damage)(const std::string&);
        void (*inChild)();
        const char* reason;
    };
    // The cut store still has its header, whose page count no longer fits the file: a header
    // counting 100 pages over 50 left, for example. The zeroed one has no header to count with.
    const Case cases[] = {
        {"cut short", CutToHalf, nullptr, "its header counts"},
        {"zeroed", Zero, nullptr, "no database header"},
        // A whole store on a full disk: SQLite's side files may be made, empty; the store stays.
        {"whole, the disk full", [](const std::string&) {}, FullDisk,
         "integrity check: disk I/O error (File too large)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same whole bytes; otherwise the zeroed case would work on the
        // half left by the cut one.
        engine::Fs::WriteAllBytes(store, whole);
        c.damage(store);
        const auto before = Files(data);
        ProgramRun run(OwnBackendArgs(data, "2"), data + ".txt", c.inChild ? std::function<void()>(c.inChild) : nullptr);
        EXPECT_EQ(run.Finish(), 2);
        const std::string log = run.Log();
        const std::string line = "orv3: the embedded backend could not start: " + store + " refused (";
        const size_t at = log.find(line);
        // Fatal because the substr below throws when the position is npos. The reason is then
        // looked for only up to the end of that line, so another line cannot satisfy it.
        ASSERT_NE(at, std::string::npos) << line << "\n" << log;
        EXPECT_NE(log.substr(at, log.find('\n', at) - at).find(c.reason), std::string::npos) << log.substr(at);
        // Unlike the client store, the backend's is neither set aside nor replaced: its bytes must
        // stay just as the run found them.
        EXPECT_EQ(engine::Fs::ReadAllBytes(store), before.at("server/backend.s3db"));
        auto after = Files(data);
        if (c.inChild) {
            // Only empty side files are taken out of the comparison; one holding any bytes stays
            // in and fails it.
            for (const char* side : {"server/backend.s3db-wal", "server/backend.s3db-shm"})
                if (after.contains(side) && after.at(side).empty()) after.erase(side);
        }
        EXPECT_EQ(after, before) << "no new store beside it, nothing else written";
    }
}

TEST_F(ProgramDamagedFiles, AFullDiskOnANewFolderEndsTheRunWithNothingHalfWritten) {
    const std::string data = dir + "/full";
    ProgramRun run(OwnBackendArgs(data, "2"), data + ".txt", FullDisk);
    EXPECT_EQ(run.Finish(), 2);
    const std::string store = data + "/server/backend.s3db";
    const std::string line = "orv3: the embedded backend could not start: " + store + " cannot be created: ";
    EXPECT_NE(run.Log().find(line), std::string::npos) << line << "\n" << run.Log();
    // Empty files may remain, since the limit does not stop their creation, but none may hold a
    // byte, and the store itself must not be there at all.
    for (const auto& [name, bytes] : Files(data)) EXPECT_TRUE(bytes.empty()) << name << " half-written";
    EXPECT_FALSE(std::filesystem::exists(store));
}

TEST_F(ProgramDamagedFiles, ASecondRunOnTheFolderIsRefusedWhileTheFirstRuns) {
    const std::string data = dir + "/twice";
    std::vector<std::string> args = OwnBackendArgs(data, "120");
    // In real time the 120 seconds really pass, which keeps the first run alive while the second
    // one tries the folder.
    args.push_back("--realtime");
    ProgramRun first(args, data + ".first.txt");
    // A refused run shows no scene line, so waiting for one makes sure the first has the folder
    // before the second starts.
    ASSERT_TRUE(first.WaitForLine("[SCENE] LogoScene enter!")) << first.Log();

    ProgramRun second(OwnBackendArgs(data, "2"), data + ".second.txt");
    EXPECT_EQ(second.Finish(), 2);
    const std::string line = "orv3: the data folder " + data + " is in use by another orv3 (" + data + "/orv3.lock is held)\n";
    EXPECT_NE(second.Log().find(line), std::string::npos) << line << "\n" << second.Log();
    EXPECT_EQ(second.Log().find("[SCENE]"), std::string::npos) << second.Log();

    // The first goes on; killed, it holds nothing: the next run starts.
    EXPECT_TRUE(first.Signal(0));
    // SIGKILL leaves the process no chance to let go of orv3.lock itself, so the last run can
    // start only if the hold ends with the process. The expected status is 128 + 9 = 137.
    ASSERT_TRUE(first.Signal(SIGKILL));
    EXPECT_EQ(first.Finish(), 128 + SIGKILL);
    ProgramRun again(OwnBackendArgs(data, "2"), data + ".again.txt");
    EXPECT_EQ(again.Finish(), 0) << again.Log();
}

} // namespace
