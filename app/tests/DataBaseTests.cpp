/*
 * Exercises the SQLite layer through its manager, on a real file in a temporary folder. A command
 * goes in through ExecuteEx with a number and the SQL text, and rows come back through one
 * registered callback that gets the same number and a reader. The connection is opened for a
 * command and closed after it, so tests can also look at the file with the SQLite API or change
 * its bytes between runs. Errors are reported as log lines, not as exceptions.
 */
#include "app/DATABASE_KEY.h"
#include "app/DataBaseLog.h"
#include "app/DataBaseManager.h"
#include "app/GlobalDataBase.h"
#include "engine/core/Application.h"
#include "engine/core/Fs.h"
#include "engine/testing/TempFolder.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace Vark::DB;

namespace {

class DataBaseTest : public testing_support::EngineFixture {
protected:
    // A member of the fixture, so the folder outlasts an engine restart inside a test and the same
    // file is found again.
    engine::TempFolder data;
    DataBaseManager& mgr = DataBaseManager::Inst();
    void Configure(engine::EngineConfig& config) override { config.persistentDataPath = data.Path(); }
    void SetUp() override {
        EngineFixture::SetUp();
        Build();
    }
    void TearDown() override {
        // Some tests leave a callback registered that refers to their local variables. Those are
        // gone by now, so the callback is dropped before anything else runs.
        mgr.RegistReadCallback(nullptr);
        mgr.Destroy();
        EngineFixture::TearDown();
    }
    // What the application data does at every build.
    void Build() {
        mgr.Initialize();
        mgr.AddDataBase(GlobalDataBase::kDataBaseName);
        // This also runs on a file that already holds the table, and must then leave its rows
        // alone.
        GlobalDataBase::Inst().OnExec_CREATE_GAMERECORD();
    }
    // Repeats the layer's naming of the file, so the tests that open or damage it directly depend
    // on this staying the same.
    std::string FilePath() const { return data / (std::string(GlobalDataBase::kDataBaseName) + ".s3db"); }
    void Run(const std::string& sql) { mgr.ExecuteEx(0, sql, true); }
    // Returns every row as integers, so it suits numeric columns only. The callback runs inside
    // ExecuteEx, which means rows is complete when that returns. It replaces a callback registered
    // earlier and leaves none behind, because it refers to a local.
    std::vector<std::vector<int64_t>> Select(const std::string& sql) {
        std::vector<std::vector<int64_t>> rows;
        mgr.RegistReadCallback([&](int32_t, DataBaseReader& r) {
            while (r.NextRecord()) {
                std::vector<int64_t> row;
                // Each read moves on by one column, so the loop makes exactly as many reads as the
                // row has columns.
                for (int i = 0; i < r.GetReadCount(); ++i) row.push_back(r.ReadInt64());
                rows.push_back(row);
            }
        });
        mgr.ExecuteEx(static_cast<int32_t>(DATABASE_KEY::SELECT_MYCLUB_SEASON_RECORD), sql, false);
        mgr.RegistReadCallback(nullptr);
        return rows;
    }
};

} // namespace

TEST_F(DataBaseTest, TheLayersOwnDevelopmentLogWritesNothing) {
    // Entries are now kept even while logging is off. An unchanged count then shows that the calls
    // wrote nothing, and not merely that output was disabled.
    engine::Log::CaptureWhileDisabled(true);
    const size_t before = engine::Log::Entries().size();
    DataBaseLog::Log("opened");
    DataBaseLog::LogWarning("slow");
    DataBaseLog::LogError("failed");
    EXPECT_EQ(engine::Log::Entries().size(), before);
    engine::Log::CaptureWhileDisabled(false);
}

TEST_F(DataBaseTest, GameRecordTableHasTheColumnsAndKeyThroughTheSqliteApi) {
    ASSERT_TRUE(engine::Fs::FileExists(FilePath()));
    sqlite3* db = nullptr;
    // Opened read-only and apart from the layer, so the check doesn't rely on the code under test.
    ASSERT_EQ(sqlite3_open_v2(FilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // In the rows of table_info, column 1 is the name, 2 the type, 3 the not-null flag and 5 the
    // place in the primary key, counted from 1, with 0 for a column outside it.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA table_info(GameRecord)", -1, &st, nullptr), SQLITE_OK);
    std::vector<std::string> names, types;
    std::vector<int> notNull, pk;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // SQLite owns this text and may reuse its memory at the next step, so it is copied into a
        // string at once.
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        types.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        notNull.push_back(sqlite3_column_int(st, 3));
        pk.push_back(sqlite3_column_int(st, 5));
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    // Four key columns, CardTID and Rec01 to Rec18 make 4 + 1 + 18 = 23, which puts Rec18 at index
    // 22.
    ASSERT_EQ(names.size(), 23u);
    EXPECT_EQ(names[0], "GameIndex");
    EXPECT_EQ(types[0], "BIGINT");
    EXPECT_EQ(types[1], "TINYINT");
    EXPECT_EQ(names[4], "CardTID");
    EXPECT_EQ(names[5], "Rec01");
    EXPECT_EQ(names[22], "Rec18");
    EXPECT_EQ(std::vector<int>(notNull.begin(), notNull.begin() + 5), std::vector<int>(5, 1));
    // Primary key: GameIndex, GameMode, GameSubMode, CardUID in that order; CardTID not in it.
    EXPECT_EQ(std::vector<int>(pk.begin(), pk.begin() + 6), (std::vector<int>{1, 2, 3, 4, 0, 0}));
}

TEST_F(DataBaseTest, RowsSurviveARestartAndTheCreateStatementLeavesThemAlone) {
    Run("INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID, Rec01) VALUES (1, 2, 0, 77, 1001, 3)");
    // Destroy, a new engine start and Build together act as a restart on the same folder. Rec18
    // was not given in the insert and must read as 0.
    mgr.Destroy();
    engine::Engine::Start(engine::Engine::Config());
    Build();
    auto rows = Select("SELECT CardUID, Rec01, Rec18 FROM GameRecord");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<int64_t>{77, 3, 0}));
}

TEST_F(DataBaseTest, FailingCommandIsLoggedRolledBackAndLeavesDataIntact) {
    Run("INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID) VALUES (1, 1, 1, 1, 1)");
    // Same four key values as the row before and only CardTID differs, so the insert breaks the
    // primary key. The CardTID of 1 read below proves that the first row was not replaced.
    Run("INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID) VALUES (1, 1, 1, 1, 2)");
    EXPECT_TRUE(LogContains("[Vark::DataBase] UNIQUE constraint failed"));
    Run("NOT SQL AT ALL");
    EXPECT_TRUE(LogContains("[Vark::DataBase] near \"NOT\""));
    auto rows = Select("SELECT CardTID FROM GameRecord");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], 1);
    EXPECT_FALSE(mgr.CurrentDB()->IsReady());  // closed after every command
}

TEST_F(DataBaseTest, ReaderRestartsAtColumnZeroForEveryRow) {
    for (int uid = 1; uid <= 3; ++uid)
        Run("INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID, Rec02) VALUES (5, 1, 0, " +
            std::to_string(uid) + ", 9, " + std::to_string(uid * 10) + ")");
    std::vector<std::pair<int, int>> got;
    mgr.RegistReadCallback([&](int32_t key, DataBaseReader& r) {
        EXPECT_EQ(key, 10003);
        // Column names can be read before the first NextRecord, and the reader then stands on
        // column 0.
        EXPECT_EQ(r.ReadName(), "CardUID");
        // The body reads both columns and never rewinds. If NextRecord did not go back to column
        // 0, the second row would be read from beyond its last column.
        while (r.NextRecord()) {
            int uid = r.ReadInt32();
            int rec = r.ReadInt32();
            got.emplace_back(uid, rec);
        }
        // Asking again after the end must stay false and not start the rows over.
        EXPECT_FALSE(r.NextRecord());
    });
    mgr.ExecuteEx(10003, "SELECT CardUID, Rec02 FROM GameRecord ORDER BY CardUID", false);
    EXPECT_EQ(got, (std::vector<std::pair<int, int>>{{1, 10}, {2, 20}, {3, 30}}));
}

TEST_F(DataBaseTest, ManagerRegistrationAndTransactionRules) {
    DataBase* first = mgr.CurrentDB();
    // Adding a known name gives back the existing object, and an empty name gives null.
    EXPECT_EQ(mgr.AddDataBase(GlobalDataBase::kDataBaseName), first);
    DataBase* other = mgr.AddDataBase("Other");
    EXPECT_NE(other, first);
    EXPECT_EQ(mgr.CurrentDB(), first);  // a second database does not become current
    EXPECT_EQ(mgr.AddDataBase(""), nullptr);

    // A rollback with no transaction open is only logged, so callers may reach it on any error
    // path.
    mgr.RollbackTran();
    EXPECT_TRUE(LogContains("[Vark::DataBase] Not using transaction."));
    // Ready(true) opens the connection and begins a transaction, and Finish closes the connection
    // again.
    mgr.Ready(true);
    EXPECT_TRUE(mgr.IsUseTran());
    mgr.Ready(true);  // already ready: no second transaction
    EXPECT_TRUE(mgr.CurrentDB()->HasTransaction());
    mgr.Finish();
    EXPECT_FALSE(mgr.CurrentDB()->IsReady());

    // An unknown name clears the current database instead of keeping the old one, so the next
    // command is refused with a log line. The object behind first still exists and can be opened
    // directly.
    mgr.UseDB("Missing");
    EXPECT_FALSE(mgr.IsUseDB());
    mgr.ExecuteEx(1, "SELECT 1", false);
    EXPECT_TRUE(LogContains("[Vark::DataBase] Please set using database."));
    EXPECT_TRUE(first->Open());
    EXPECT_FALSE(first->Open());  // opening twice keeps the connection
    // Opened by hand above and not by a command, so it has to be closed by hand too.
    first->Close();
}

TEST_F(DataBaseTest, TextsAndBlobsReadBackWithEveryByte) {
    Run("CREATE TABLE Kept (a, b)");
    // The text is an a, a zero byte and a b. A reader that stopped at the first zero would return
    // just "a", and the expected strings carry an explicit length of 3 for the same reason.
    Run("INSERT INTO Kept VALUES (CAST(x'610062' AS TEXT), x'00ff00')");
    std::vector<std::string> got;
    mgr.RegistReadCallback([&](int32_t, DataBaseReader& r) {
        while (r.NextRecord()) {
            got.push_back(r.ReadString());
            got.push_back(r.ReadString());
        }
    });
    mgr.ExecuteEx(0, "SELECT a, b FROM Kept", false);
    EXPECT_EQ(got, (std::vector<std::string>{std::string("a\0b", 3), std::string("\0\xff\0", 3)}));
}

// A file damaged between runs: found at the first open, kept aside as it was found, and a new
// store made in its place that takes rows again.
TEST_F(DataBaseTest, ADamagedFileIsSetAsideAndANewOneMade) {
    struct Case {
        const char* what;
        void (*damage)(std::vector<uint8_t>&);
        const char* reason;
    };
    // The first case keeps the header but cuts the file to 4096 bytes, so the page count in the
    // header no longer fits. The second keeps the length and the first 4096 bytes, so only
    // SQLite's own check can find the damage.
    const Case cases[] = {
        {"cut short at a page", [](std::vector<uint8_t>& b) { b.resize(4096); }, "its header counts"},
        {"a page overwritten, the header whole (SQLite's check)",
         [](std::vector<uint8_t>& b) {
             // A fixed pattern, cut to one byte, so the damage is the same in every run: index
             // 4096 gives 0 and 4097 gives 7.
             for (size_t i = 4096; i < 8192; ++i) b[i] = static_cast<uint8_t>(i * 7);
         },
         "is damaged (*** in database main ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Enough rows to push the file past 8192 bytes, so that both kinds of damage hit pages
        // that exist. The size check below guards this.
        for (int i = 0; i < 200; ++i)
            Run("INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID) VALUES (" +
                std::to_string(i) + ", 1, 1, 1, 1)");
        // The layer has to let go of the file before its bytes are read and written back.
        mgr.Destroy();
        std::vector<uint8_t> bytes = engine::Fs::ReadAllBytes(FilePath());
        ASSERT_GT(bytes.size(), 8192u);
        c.damage(bytes);
        engine::Fs::WriteAllBytes(FilePath(), bytes);
        engine::Engine::Start(engine::Engine::Config());
        Build();
        EXPECT_TRUE(LogContains("[Vark::DataBase] " + FilePath() + " is damaged ("));
        EXPECT_TRUE(LogContains(c.reason));
        EXPECT_TRUE(LogContains("set aside as " + FilePath() + ".damaged, starting with a new one"));
        // In the second round a .damaged file from the first is already there, so setting aside
        // must replace it.
        EXPECT_EQ(engine::Fs::ReadAllBytes(FilePath() + ".damaged"), bytes);
        EXPECT_TRUE(Select("SELECT CardUID FROM GameRecord").empty());
        Run("INSERT INTO GameRecord (GameIndex, GameMode, GameSubMode, CardUID, CardTID) VALUES (1, 1, 1, 5, 1)");
        EXPECT_EQ(Select("SELECT CardUID FROM GameRecord"), (std::vector<std::vector<int64_t>>{{5}}));
        // Empties the new store so that the next case starts without rows.
        Run("DELETE FROM GameRecord");
    }
}
