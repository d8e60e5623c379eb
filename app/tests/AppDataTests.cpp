/*
 * Builds, tears down and rebuilds the application data, comparing table counts and engine log
 * lines. It shows that Destroy leaves nothing behind that would block a second Initialize, and
 * that one bad table does not stop the others.
 */
#include "app/AppData.h"
#include "app/DataBaseManager.h"
#include "engine/core/Application.h"
#include "engine/core/Fs.h"
#include "tables/StringTBL.h"
#include "tables/TableManager.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

namespace {

class AppDataTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        // A test may end with the data already destroyed, so the teardown runs only while it is
        // valid.
        if (AppData::isValid) AppData::Destroy();
        TableFixture::TearDown();
    }
    // Counts matching log lines; two hits within one line count once.
    static size_t Count(const std::string& fragment) {
        size_t n = 0;
        for (const auto& line : engine::Log::Lines())
            if (line.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

} // namespace

TEST_F(AppDataTest, BuildsTablesFirstAndRebuildsToTheSameState) {
    ASSERT_TRUE(AppData::Initialize());
    EXPECT_TRUE(AppData::isValid);
    const size_t tables = TableManager::Inst().Tables().size();
    EXPECT_GT(tables, 100u);
    EXPECT_TRUE(TableManager::Inst().Failed().empty());
    const std::string text = StringTBL::GetString(9000005, 1);
    EXPECT_TRUE(engine::Fs::FileExists(engine::Application::PersistentDataPath() + "/Orv3_LocaL_DataBase.s3db"));

    AppData::Destroy();
    EXPECT_FALSE(AppData::isValid);
    EXPECT_FALSE(AppTables::isValid());
    EXPECT_FALSE(Vark::DB::DataBaseManager::Inst().isValidDBs());

    // Clearing the log limits the counts below to the second build: one success line per table and
    // no duplicate.
    engine::Log::Clear();
    ASSERT_TRUE(AppData::Initialize());
    EXPECT_EQ(TableManager::Inst().Tables().size(), tables);
    EXPECT_EQ(Count("Table is exists!"), 0u);
    EXPECT_EQ(Count("[TBL] Table initialize success!"), tables);
    EXPECT_EQ(StringTBL::GetString(9000005, 1), text);
}

TEST_F(AppDataTest, AMalformedTableIsLoggedAndTheRestStillBuilds) {
    // The second row has "x" where the first row has a number, which fails the table.
    PutTable("CommonSlang", "1,ok\nx,bad\n");
    ASSERT_TRUE(AppData::Initialize());
    EXPECT_TRUE(AppData::isValid);
    ASSERT_EQ(TableManager::Inst().Failed().size(), 1u);
    EXPECT_TRUE(LogContains("TBL/CommonSlang"));
    EXPECT_TRUE(LogContains("[TBL] Table initialize failed! : CommonSlangTBL"));
    // Tables after it loaded, and a rebuild recovers once the file is good again.
    EXPECT_FALSE(StringTBL::GetString(9000005, 1).empty());
    AppData::Destroy();
    PutTable("CommonSlang", "1,ok\n2,fine\n");
    engine::Log::Clear();
    ASSERT_TRUE(AppData::Initialize());
    EXPECT_TRUE(TableManager::Inst().Failed().empty());
}

TEST_F(AppDataTest, RegisteringTwiceIsRefusedOncePerTable) {
    ASSERT_TRUE(AppData::Initialize());
    const size_t tables = TableManager::Inst().Tables().size();
    engine::Log::Clear();
    TableRegister::OnAccountTBLs();
    // The call registers two tables, both present already, so each is refused with one line and
    // the table count stays the same.
    EXPECT_EQ(Count("[TBL] Table is exists!"), 2u);
    EXPECT_EQ(TableManager::Inst().Tables().size(), tables);
    EXPECT_FALSE(TableManager::Inst().Register(nullptr));
}
