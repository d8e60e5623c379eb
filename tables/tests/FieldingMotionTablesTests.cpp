/*
 * Checks the tables that choose and describe fielders' catching, throwing and tagging motions.
 * Condition tables hold a list of rows in which a count cell says how many pairs of kind and
 * parameter follow; info tables hold one record per motion, found by its value or, for throw
 * catches, also by file position. The tests cover how pairs are read, which rows are refused, and
 * that reloading does not pile up rows. TearDown empties the singletons after each test.
 */
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DHitCatchMotion_Easy_GroundTBL.h"
#include "tables/DHitCatchMotion_Line_DriveTBL.h"
#include "tables/DTagCastMotionConditionTBL.h"
#include "tables/DThrowCatchMotionConditionTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionConditionTBL.h"
#include "tables/DThrowMotionInfoTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

using Vark::Mechanism::HIT_CATCH_CONDITION_TYPE;
using Vark::Mechanism::THROW_CATCH_CONDITION_TYPE;
using Vark::Mechanism::THROW_CONDITION_TYPE;

// The condition tables append rows without a key to reject repeats, so the tables used by a test
// have to be emptied before the next one loads them.
class FieldingMotionTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        DHitCatchMotion_Easy_GroundTBL::Inst().Destroy();
        DHitCatchMotion_Line_DriveTBL::Inst().Destroy();
        DHitCatchMotionInfoTBL::Inst().Destroy();
        DThrowMotionConditionTBL::Inst().Destroy();
        DThrowMotionInfoTBL::Inst().Destroy();
        DThrowCatchMotionConditionTBL::Inst().Destroy();
        DThrowCatchMotionInfoTBL::Inst().Destroy();
        DTagCastMotionConditionTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(FieldingMotionTablesTest, ConditionPairsByNameOrNumber) {
    // The third cell counts the pairs. In row 1 it is 2, so the cells after 50 are ignored; a kind
    // may be a name or a number, and 27 gives Random. Counts of 0 and -1 both give a row without
    // conditions, even if text follows.
    PutTable("DHitCatchMotion_Line_Drive", "1,9001,2,LineDriveForeHand,1,27,50,ignored,9\n2,101,0,Front\n3,9002,-1\n");
    ASSERT_TRUE(DHitCatchMotion_Line_DriveTBL::Inst().Initialize());
    EXPECT_EQ(DHitCatchMotion_Line_DriveTBL::Inst().ToString(), "DHitCatchMotion_Line_Drive(3)");
    const std::vector<DHitCatchCondition>& rows = DHitCatchMotion_Line_DriveTBL::GetData();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Result, 9001);
    EXPECT_EQ(rows[0].ConditionType, (std::vector<HIT_CATCH_CONDITION_TYPE>{HIT_CATCH_CONDITION_TYPE::LineDriveForeHand,
                                                                            HIT_CATCH_CONDITION_TYPE::Random}));
    // The two lists run in parallel: parameter 1 belongs to LineDriveForeHand and 50 to Random.
    EXPECT_EQ(rows[0].ConditionParam, (std::vector<int>{1, 50}));
    EXPECT_TRUE(rows[1].ConditionType.empty());
    EXPECT_TRUE(rows[2].ConditionParam.empty());
}

TEST_F(FieldingMotionTablesTest, BadConditionRowsAreRowErrors) {
    const std::vector<std::string> files = {
        "1,9001,2,LineDriveForeHand,1\n",    // fewer pairs than counted
        "1,9001,1,LineDriveFore,1\n",        // no such kind
        "1,9001,1,linedriveforehand,1\n",    // names are case-sensitive
        "1,9001,1,LineDriveForeHand,high\n", // parameter not an int
    };
    for (const std::string& file : files) {
        // Each text is tried on an empty table, so nothing from the case before can influence the
        // result.
        DHitCatchMotion_Line_DriveTBL::Inst().Destroy();
        PutTable("DHitCatchMotion_Line_Drive", file);
        EXPECT_THROW(DHitCatchMotion_Line_DriveTBL::Inst().Initialize(), TableException) << file;
    }
}

TEST_F(FieldingMotionTablesTest, TheOtherConditionKindsCarryTheirExtraColumn) {
    // The count is the fourth cell in the throw and throw-catch files, after DoubleStepID or
    // Priority, but the third in the tag file, which has no such extra cell.
    PutTable("DThrowMotionCondition", "1,91,92,1,ThrowType,5\n2,1,2,0\n");
    PutTable("DThrowCatchMotionCondition", "1,61,1,2,DoublePlay2B,1,OnBaseCatch,1\n2,1,10001,0\n");
    PutTable("DTagCastMotionCondition", "1,101,2,ForeHand,1,HeightMax,1\n");
    ASSERT_TRUE(DThrowMotionConditionTBL::Inst().Initialize());
    ASSERT_TRUE(DThrowCatchMotionConditionTBL::Inst().Initialize());
    ASSERT_TRUE(DTagCastMotionConditionTBL::Inst().Initialize());
    EXPECT_EQ(DThrowMotionConditionTBL::Inst().ToString(), "DThrowMotionCondition(2)");
    EXPECT_EQ(DThrowMotionConditionTBL::GetData()[0].DoubleStepID, 92);
    EXPECT_EQ(DThrowMotionConditionTBL::GetData()[0].ConditionType.front(), THROW_CONDITION_TYPE::ThrowType);
    EXPECT_EQ(DThrowCatchMotionConditionTBL::GetData()[1].Priority, 10001);
    EXPECT_EQ(DThrowCatchMotionConditionTBL::GetData()[0].ConditionType.back(),
              THROW_CATCH_CONDITION_TYPE::OnBaseCatch);
    EXPECT_EQ(DTagCastMotionConditionTBL::GetData()[0].ConditionParam, (std::vector<int>{1, 1}));
}

TEST_F(FieldingMotionTablesTest, InfoRecordsByValueAndThrowCatchByPosition) {
    // The rows stand in reverse order of their values, so the two lookups give different answers:
    // position 0 holds value 2, and value 1 is at position 1.
    PutTable("DThrowCatchMotionInfo", "2,Common,0.6,0.1,0.3,1,0,0,0,0,0\n1,Default,0.5,0.1,0.3,1,1,0.5,1,0.2,2\n");
    ASSERT_TRUE(DThrowCatchMotionInfoTBL::Inst().Initialize());
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetDataByIdx(0)->ParameterValue, 2);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetDataByIdx(1)->MotionName, "Default");
    // Two rows make 0 and 1 the valid positions; one past the end and -1 both give null.
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetDataByIdx(2), nullptr);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetDataByIdx(-1), nullptr);
    EXPECT_TRUE(DThrowCatchMotionInfoTBL::GetData(1)->CatchPosAdjust);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetData(1)->AdjustCalcType, 2);
    EXPECT_EQ(DThrowCatchMotionInfoTBL::GetData(3), nullptr);
    // The throw file gives BeforeDelay fifth.
    PutTable("DThrowMotionInfo", "1,Throw,1.0,0.35,0.05,2,0.1,0.2,1,2\n");
    ASSERT_TRUE(DThrowMotionInfoTBL::Inst().Initialize());
    const DThrowMotionInfo* throwInfo = DThrowMotionInfoTBL::GetData(1);
    EXPECT_FLOAT_EQ(throwInfo->BeforeDelay, 0.05f);
    EXPECT_EQ(throwInfo->RotateType, 2);
    // The last two cells are 1 and 2. A flag is set by 1, and the 2 reads as false.
    EXPECT_TRUE(throwInfo->IsAttachBall);
    EXPECT_FALSE(throwInfo->IsGloveThrow);
    PutTable("DHitCatchMotionInfo",
             "1,A,1,0.1,0.4,1,0,0,0,0,0.6,0.3,0,0,0.5,0,0\n1,B,1,0.1,0.4,1,0,0,0,0,0,0,0,0,0.5,0,0\n");
    // Both rows have the value 1, so the second is refused. Row A was stored before the error and
    // can still be read: its 0.6 stays, where row B has 0.
    EXPECT_THROW(DHitCatchMotionInfoTBL::Inst().Initialize(), TableException);
    EXPECT_FLOAT_EQ(DHitCatchMotionInfoTBL::GetData(1)->ActStartPosAdjustX, 0.6f);
}

TEST_F(FieldingMotionTablesTest, AReloadHoldsEveryConditionRowOnce) {
    PutTable("DHitCatchMotion_Easy_Ground", "1,1001,1,Front,1\n2,1005,0\n");
    PutTable("DThrowMotionCondition", "1,1,2,0\n");
    // The first pass calls Destroy before anything was loaded, so that has to work on an empty
    // table too. Without the emptying, three loads would leave 6 and 3 rows in place of 2 and 1.
    for (int load = 0; load < 3; ++load) {
        DHitCatchMotion_Easy_GroundTBL::Inst().Destroy();
        DThrowMotionConditionTBL::Inst().Destroy();
        ASSERT_TRUE(DHitCatchMotion_Easy_GroundTBL::Inst().Initialize());
        ASSERT_TRUE(DThrowMotionConditionTBL::Inst().Initialize());
    }
    EXPECT_EQ(DHitCatchMotion_Easy_GroundTBL::GetData().size(), 2u);
    EXPECT_EQ(DThrowMotionConditionTBL::GetData().size(), 1u);
}

} // namespace
