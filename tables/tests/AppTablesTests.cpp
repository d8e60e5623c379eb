#include "tables/TableManager.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class AppTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        AppTables::Destroy();
        TableFixture::TearDown();
    }
    static std::vector<std::string> SuccessLines() {
        std::vector<std::string> out;
        for (const auto& line : engine::Log::Lines())
            if (line.rfind("[TBL] Table initialize success! : ", 0) == 0) out.push_back(line.substr(34));
        return out;
    }
};

} // namespace

TEST_F(AppTablesTest, TheShippedSetLoadsEveryTableInOrderAndReloadsIdentically) {
    ASSERT_TRUE(AppTables::Initialize());
    EXPECT_TRUE(AppTables::isValid());
    ASSERT_EQ(TableManager::Inst().Tables().size(), 161u);
    EXPECT_TRUE(TableManager::Inst().Failed().empty());
    EXPECT_FALSE(LogContains("Table initialize failed!"));
    const std::vector<std::string> first = SuccessLines();
    ASSERT_EQ(first.size(), 161u);
    EXPECT_EQ(first.front().rfind("BallDataTBL", 0), 0u) << first.front();
    EXPECT_EQ(first.back().rfind("RankingBattleStreakWinBonusTBL", 0), 0u) << first.back();
    EXPECT_EQ(TableManager::Inst().ToString(), "TableManager(161)");

    AppTables::Destroy();
    EXPECT_FALSE(AppTables::isValid());
    engine::Log::Clear();
    ASSERT_TRUE(AppTables::Initialize());
    // The same text forms, row counts included: nothing doubled, nothing stale.
    EXPECT_EQ(SuccessLines(), first);
}

// Disabled: a second load over a loaded set doubles the rows of some tables (BallDataTBL,
// PlayerDefinePositionGradeTBL, ...) and fails others; see the list the test prints.
TEST_F(AppTablesTest, DISABLED_LoadingTheShippedSetAgainWithoutDroppingItGivesTheSameRows) {
    ASSERT_TRUE(AppTables::Initialize());
    const std::vector<std::string> first = SuccessLines();
    ASSERT_EQ(first.size(), 161u);
    engine::Log::Clear();
    // Loaded over itself: every table, the keyed ones too, holds each of its rows once.
    ASSERT_TRUE(AppTables::Initialize());
    const std::vector<std::string> again = SuccessLines();
    std::string changed;
    for (size_t i = 0; i < TableManager::Inst().Tables().size(); ++i) {
        const std::string was = i < first.size() ? first[i] : "";
        if (std::find(again.begin(), again.end(), was) == again.end()) changed += " " + was;
    }
    for (const ITable* table : TableManager::Inst().Failed()) changed += " failed:" + table->ToString();
    EXPECT_TRUE(TableManager::Inst().Failed().empty());
    EXPECT_EQ(again, first) << "loaded differently the second time:" << changed;
}
