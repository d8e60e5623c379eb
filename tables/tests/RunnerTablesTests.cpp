/*
 * Feeds short hand-written table files to the runner tables and checks what they keep, refuse and
 * log. A test stores its text with PutTable, calls Initialize on the table's single instance and
 * reads the values back through the static getters. The log is cleared just before a step whose
 * log lines are compared as a whole. Because the instances outlive a test, TearDown empties them,
 * so that no rows carry over into the next one.
 */
#include "tables/AddRunnerConstTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class RunnerTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        RunPathTBL::Inst().Destroy();
        RunnerMotionConstTBL::Inst().Destroy();
        DefaultRunnerConstTBL::Inst().Destroy();
        AddRunnerConstTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Gives a row of 17 cells. The caller picks the first three and the rest are fixed, so a test
    // can compare exact values such as the 30, 2.5, 40 and 3.5 near its end.
    static std::string Path(int type, int stdBase, int start) {
        return std::to_string(type) + "," + std::to_string(stdBase) + "," + std::to_string(start) +
               ",0,0,0,19.4,0,19.4,15,2,30,2.5,25,4,40,3.5\n";
    }
};

TEST_F(RunnerTablesTest, PathSectionsGroupByTypeThenStandardBase) {
    // Two rows of type 0 and one of type 2 make two types, so the text form shows 2 and not 3,
    // while type 0 itself holds the standard bases 1 and 2.
    PutTable("RunPathTBL", Path(0, 1, 1) + Path(0, 2, 2) + Path(2, 1, 1));
    ASSERT_TRUE(RunPathTBL::Inst().Initialize());
    EXPECT_EQ(RunPathTBL::Inst().ToString(), "RunPathTBL(2)");
    const auto& paths = RunPathTBL::GetHashData();
    const RunPathTBL::BaseMap* infield = paths.Find(runPathType::Infield);
    ASSERT_NE(infield, nullptr);
    EXPECT_EQ(infield->Size(), 2u);
    ASSERT_EQ(infield->Find(1)->size(), 1u);
    const RunPathData& section = infield->Find(1)->front();
    // The file gives the linear angle before the linear distance.
    EXPECT_FLOAT_EQ(section.linearAngleMin, 30.0f);
    EXPECT_FLOAT_EQ(section.linearDistMin, 2.5f);
    EXPECT_FLOAT_EQ(section.linearAngleMax, 40.0f);
    EXPECT_FLOAT_EQ(section.linearDistMax, 3.5f);
    EXPECT_FLOAT_EQ(section.endPos.z, 19.4f);
    // The load leaves totalDist at 0, even for a section that ends away from the origin.
    EXPECT_EQ(section.totalDist, 0.0f);
    EXPECT_EQ(paths.Find(runPathType::Infield2OutField), nullptr);
    // The same row without its last cell, 16 instead of 17, makes the load throw rather than
    // return false.
    PutTable("RunPathTBL", "0,1,1,0,0,0,19.4,0,19.4,15,2,30,2.5,25,4,40\n");
    EXPECT_THROW(RunPathTBL::Inst().Initialize(), TableException);
}

TEST_F(RunnerTablesTest, MotionConstantsRefuseASeventiethCell) {
    std::string line;
    // Each cell holds its own index, so a constant read from the wrong cell gives a wrong number:
    // index 68, the last that fits, must read 68.
    for (int i = 0; i < 70; ++i) line += std::to_string(i) + (i < 69 ? "," : "\n");
    PutTable("RunnerMotionConstTBL", line);
    engine::Log::Clear();
    ASSERT_TRUE(RunnerMotionConstTBL::Inst().Initialize());
    // The surplus cell is logged under the name Max and dropped, yet the load succeeds with the
    // other 69.
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] RunnerMotionConstTBL(69) : data(Max) add failed!"}));
    EXPECT_FLOAT_EQ(RunnerMotionConstTBL::GetData(RunnerMotionConstType::HomeIn_Uppercut_Ceremony_Time), 68.0f);
}

TEST_F(RunnerTablesTest, RunnerValuesNeedTheirExactCounts) {
    // One line short of 23 refuses the whole file. The table then stays empty, so a read gives 0
    // and logs the constant's name.
    PutTable("DefaultRunner", Lines(22, "0.3"));
    EXPECT_FALSE(DefaultRunnerConstTBL::Inst().Initialize());
    engine::Log::Clear();
    EXPECT_EQ(DefaultRunnerConstTBL::GetData(15), 0.0f);
    EXPECT_EQ(LogLines(),
              (std::vector<std::string>{"[TBL] DefaultRunner(0) : type(Steal_Judgement_Delay) find failed!"}));
    PutTable("DefaultRunner", Lines(23, "0.3"));
    EXPECT_TRUE(DefaultRunnerConstTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_Judgement_Delay), 0.3f);
    // One line too few and one too many are refused alike, and nothing of the refused file is
    // kept.
    for (int lines : {32, 34}) {
        PutTable("AddRunner", Lines(lines, "1"));
        EXPECT_FALSE(AddRunnerConstTBL::Inst().Initialize()) << lines;
        EXPECT_EQ(AddRunnerConstTBL::Inst().ToString(), "AddRunner(0)");
    }
    PutTable("AddRunner", Lines(33, "1"));
    EXPECT_TRUE(AddRunnerConstTBL::Inst().Initialize());
    engine::Log::Clear();
    // The 33 values have the indexes 0 to 32, so 33 is one past the end; it is reported as total
    // and reads 0.
    EXPECT_EQ(AddRunnerConstTBL::GetData(33), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] AddRunner(33) : type(total) find failed!"}));
}

// Values worked out from the tuning tables are kept while the generation holds; every load and
// drop of such a table, failed or not, must move it.
TEST_F(RunnerTablesTest, LoadingOrDroppingATuningTableMovesTheGeneration) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {{"load", Lines(23, "0.3")}, {"load of another count", Lines(22, "0.3")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PutTable("DefaultRunner", c.file);
        uint64_t before = FloatListTable::Generation();
        // The result is left unchecked because it differs by case: 23 lines load, 22 are refused.
        DefaultRunnerConstTBL::Inst().Initialize();
        EXPECT_NE(FloatListTable::Generation(), before);
        before = FloatListTable::Generation();
        DefaultRunnerConstTBL::Inst().Destroy();
        EXPECT_NE(FloatListTable::Generation(), before);
    }
    // Reads leave it alone.
    const uint64_t before = FloatListTable::Generation();
    engine::Log::Clear();
    DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_Judgement_Delay);
    EXPECT_EQ(FloatListTable::Generation(), before);
}

} // namespace
