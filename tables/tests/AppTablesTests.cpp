#include "tables/TableManager.h"

#include "engine/core/Format.h"
#include "tables/BallDataTBL.h"
#include "tables/CommonSlangTBL.h"
#include "tables/ContentsColorTBL.h"
#include "tables/DefaultBatterTBL.h"
#include "tables/GameSpeedTBL.h"
#include "tables/PlayerDefinePositionGradeTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

TEST_F(AppTablesTest, LoadingTheShippedSetAgainWithoutDroppingItGivesTheSameRows) {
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

namespace {

// One table of each storage kind, with a file that replaces the shipped one, and the table's
// contents in one text (row count and the values its lookups answer).
struct ReloadCase {
    const char* table;
    const char* file;
    std::string text; // empty: the file is missing
    std::function<std::string()> contents;
};

std::string Floats(const float* values, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += engine::Format("{0};", values[i]);
    return out;
}

std::vector<ReloadCase> BadFiles() {
    return {
        // A list in file order: the second row's band does not parse.
        {"PlayerDefinePositionGradeTBL", "PlayerDefinePositionGrade",
         "1,1,39,Z,10016,10003,10006,10003,10006\n2,x,59,Y,10015,10003,10006,10003,10006\n",
         [] {
             return PlayerDefinePositionGradeTBL::Inst().ToString() + PlayerDefinePositionGradeTBL::GetGradeName(20);
         }},
        // A dictionary: the second row repeats the key of the first.
        {"ContentsColorTBL", "ContentsColor", "1,Pink,1,0.5,0.5\n1,Blue,0,0,1\n",
         [] { return ContentsColorTBL::Inst().ToString() + ContentsColorTBL::GetHaxColor(1); }},
        // Missing file.
        {"CommonSlangTBL", "CommonSlang", "",
         [] { return CommonSlangTBL::Inst().ToString() + (CommonSlangTBL::IsContain("stupid") ? "+" : "-"); }},
        // An exact count of values: five lines instead of 132.
        {"DefaultBatterTBL", "DefaultBatter", "0.5\n0.5\n0.5\n0.5\n0.5\n",
         [] {
             const auto& data = DefaultBatterTBL::Inst().data;
             return DefaultBatterTBL::Inst().ToString() + Floats(data.data(), static_cast<int>(data.size()));
         }},
        // A fixed vector on the first line: the second cell does not parse after the first was read.
        {"GameSpeedTBL", "GameSpeed", "7,fast,7\n",
         [] {
             const auto& data = GameSpeedTBL::Inst().data;
             return GameSpeedTBL::Inst().ToString() + Floats(data.data(), GameSpeedTBL::kCount);
         }},
        // Pitch trajectories: a negative trajectory count.
        {"BallDataTBL", "BallData", "0\n-1\n", [] { return BallDataTBL::Inst().ToString(); }},
    };
}

} // namespace

// A table whose new file is missing or malformed is reported failed and keeps the rows it held,
// whatever its storage; every other table loads its file again.
TEST_F(AppTablesTest, AFailedReloadLeavesTheLoadedRowsOfThatTable) {
    ASSERT_TRUE(AppTables::Initialize());
    std::vector<ReloadCase> cases = BadFiles();
    std::vector<std::string> before;
    for (const ReloadCase& c : cases) {
        before.push_back(c.contents());
        if (c.text.empty())
            RemoveTable(c.file);
        else
            PutTable(c.file, c.text);
    }
    engine::Log::Clear();
    ASSERT_TRUE(AppTables::Initialize());
    std::vector<std::string> failed;
    for (const ITable* table : TableManager::Inst().Failed()) failed.push_back(table->ToString());
    EXPECT_EQ(failed.size(), cases.size());
    EXPECT_EQ(SuccessLines().size(), 161u - cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].table);
        EXPECT_EQ(cases[i].contents(), before[i]);
        const std::string name = before[i].substr(0, before[i].find(')') + 1);
        EXPECT_TRUE(LogContains("[TBL] Table initialize failed! : " + name)) << name;
        EXPECT_NE(std::find(failed.begin(), failed.end(), name), failed.end()) << name;
    }
}

// Loaded first (nothing held before), a malformed file leaves its table empty rather than with
// the rows before the fault.
TEST_F(AppTablesTest, AFailedFirstLoadLeavesTheTableEmpty) {
    PlayerDefinePositionGradeTBL::Inst().Destroy();
    PutTable("PlayerDefinePositionGrade", BadFiles().front().text);
    ASSERT_TRUE(AppTables::Initialize());
    ASSERT_EQ(TableManager::Inst().Failed().size(), 1u);
    EXPECT_TRUE(LogContains("[TBL] TBL/PlayerDefinePositionGrade line 2"));
    EXPECT_TRUE(LogContains("[TBL] Table initialize failed! : PlayerDefinePositionGradeTBL(0)"));
    EXPECT_EQ(PlayerDefinePositionGradeTBL::GetData(20), nullptr);
}

// A good new file replaces the rows: nothing of the earlier file stays, appended or in place.
TEST_F(AppTablesTest, AReloadedFileReplacesTheRowsItHeld) {
    ASSERT_TRUE(AppTables::Initialize());
    PutTable("PlayerDefinePositionGrade", "1,1,99,Z,10016,10003,10006,10003,10006\n");
    PutTable("ContentsColor", "9,Pink,1,0.5,0.5\n");
    PutTable("GameSpeed", "3\n");
    PutTable("BallData", "0\n0\n");
    ASSERT_TRUE(AppTables::Initialize());
    EXPECT_TRUE(TableManager::Inst().Failed().empty());
    EXPECT_EQ(PlayerDefinePositionGradeTBL::Inst().ToString(), "PlayerDefinePositionGradeTBL(1)");
    EXPECT_EQ(PlayerDefinePositionGradeTBL::GetGradeName(20), "Z");
    EXPECT_EQ(ContentsColorTBL::Inst().ToString(), "ContentsColorTBL(1)");
    EXPECT_EQ(ContentsColorTBL::GetData(1), nullptr);
    // Kinds the new line does not reach read 0, not the values of the earlier file.
    EXPECT_EQ(GameSpeedTBL::GetData(0), 3.0f);
    for (int kind = 1; kind < GameSpeedTBL::kCount; ++kind) EXPECT_EQ(GameSpeedTBL::GetData(kind), 0.0f) << kind;
    EXPECT_EQ(BallDataTBL::Inst().ToString().rfind("BallDataTBL(0,", 0), 0u) << BallDataTBL::Inst().ToString();
}
