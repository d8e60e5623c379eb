/*
 * Checks the tables behind in-game direction sequences: condition rows grouped by direction type
 * and link number, play and skip times by id, and a short list of constants. Row builds condition
 * lines that differ in type, link, next direction and probability, so the grouping can be tested
 * with little text. Bad cells and repeated ids throw a TableException, while surplus constants are
 * refused with a log line and the load goes on.
 */
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionConstTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "testing/TableFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

class DirectionTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        IngameDirectionConditionTBL::Inst().Destroy();
        IngameDirectionInfoTBL::Inst().Destroy();
        IngameDirectionConstTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Builds a full line of 20 cells. The fixed cells 1 to 6 before the next direction are three
    // pairs of condition and value, and their distinct numbers show where each one ends up.
    static std::string Row(const std::string& type, int link, const std::string& next, int probability = 100) {
        return type + "," + std::to_string(link) + ",0,HomeRun_L,10,2.5,1,10,Default,D_Run,Base2,3,1,2,3,4,5,6," +
               next + "," + std::to_string(probability) + "\n";
    }
};

TEST_F(DirectionTablesTest, RowsGroupByTypeThenLinkInFileOrder) {
    // The two rows of link 1 are separated by one of link 2, so grouping has to work across a gap
    // and still keep file order.
    PutTable("IngameDirectionCondition", Row("Homerun_L", 1, "-", 60) + Row("Homerun_L", 2, "5", 40) +
                                             Row("Homerun_L", 1, "Homerun_R") + Row("GameEnd", 1, "x"));
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    // The 2 counts direction types, Homerun_L and GameEnd, not the four rows.
    EXPECT_EQ(IngameDirectionConditionTBL::Inst().ToString(), "IngameDirectionConditionTBL(2)");
    const IngameDirectionConditionTBL::LinkMap* links =
        IngameDirectionConditionTBL::GetData(IngameDirectionType::Homerun_L);
    ASSERT_NE(links, nullptr);
    EXPECT_EQ(links->Size(), 2u);
    // Find gives a pointer to the group's rows, used here directly because both links were put in
    // above.
    const std::vector<IngameDirectionConditionData>& first = *links->Find(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].nextDirection, IngameDirectionType::None);
    EXPECT_EQ(first[0].probability, 60);
    EXPECT_EQ(first[1].nextDirection, IngameDirectionType::Homerun_R);
    // The cell was "5", which is not taken as an enum number but gives None, just as "-" does.
    EXPECT_EQ(links->Find(2)->front().nextDirection, IngameDirectionType::None);
    const IngameDirectionConditionData& row = first[0];
    EXPECT_EQ(row.camType, "HomeRun_L");
    EXPECT_TRUE(row.SetAllDeactive);
    EXPECT_EQ(row.SetPositionType, DirectionSetPositionType::Base2);
    EXPECT_EQ(row.situationID, 3);
    // The six cells are dealt out in turn: 1, 3 and 5 are conditions, and 2, 4 and 6 their values.
    EXPECT_EQ(row.condition, (std::array<int, 3>{1, 3, 5}));
    EXPECT_EQ(row.conditionValue, (std::array<int, 3>{2, 4, 6}));
    EXPECT_EQ(IngameDirectionConditionTBL::GetData(IngameDirectionType::Start), nullptr);
}

TEST_F(DirectionTablesTest, ANextDirectionThatNamesNoMemberIsARowError) {
    // The one-character cells "-", "5" and "x" load in the test above, but a longer name has to be
    // a member of the enum.
    PutTable("IngameDirectionCondition", Row("Homerun_L", 1, "Homerun_X"));
    EXPECT_THROW(IngameDirectionConditionTBL::Inst().Initialize(), TableException);
}

TEST_F(DirectionTablesTest, InfoRowsSkipTheirSecondCell) {
    // The cells are id, a skipped text, play time, skip delay and the personal skip flag. The id
    // decides the row: 5 is read back as Direction_Homerun_Time, whatever the second cell says.
    PutTable("IngameDirectionInfo", "3,x,4,2,1\n5,Homerun,6,0,0\n");
    ASSERT_TRUE(IngameDirectionInfoTBL::Inst().Initialize());
    EXPECT_EQ(IngameDirectionInfoTBL::Inst().ToString(), "IngameDirectionInfoTBL");
    const IngameDirectionInfoData* row = IngameDirectionInfoTBL::GetData(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->playTime, 4);
    EXPECT_EQ(row->skipDelayTime, 2);
    EXPECT_TRUE(row->isPersonalSkip);
    EXPECT_FLOAT_EQ(IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo::Direction_Homerun_Time), 6.0f);
    engine::Log::Clear();
    // A missing row gives 0 and a log line. A lookup by enum is logged with the member's name and
    // one by number with the number.
    EXPECT_EQ(IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_Pause_Time), 0.0f);
    EXPECT_EQ(IngameDirectionInfoTBL::GetData(9), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{
                              "[TBL] IngameDirectionInfoTBL : IngameDirectionInfo(Direction_Pause_Time) is not exists!",
                              "[TBL] IngameDirectionInfoTBL : IngameDirectionInfo(9) is not exists!"}));
    // The second row repeats id 3, which makes the load throw.
    PutTable("IngameDirectionInfo", "3,x,4,2,1\n3,y,5,2,1\n");
    IngameDirectionInfoTBL::Inst().Destroy();
    EXPECT_THROW(IngameDirectionInfoTBL::Inst().Initialize(), TableException);
}

TEST_F(DirectionTablesTest, ConstantsReadTwoCellsOfTheFirstLine) {
    PutTable("IngameDirectionConst", "40,60,80\n");
    engine::Log::Clear();
    // The third cell, 80, is refused with a log line, yet the load succeeds and the first two
    // values stand.
    ASSERT_TRUE(IngameDirectionConstTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] HomerunDefineTBL(2) : data(Max) add failed!"}));
    EXPECT_EQ(IngameDirectionConstTBL::GetData(eIngameDirectionConst::CAMEREA_VIEWRATE_STRIKEOUT_PITCHER_MYTEAM), 60);
    // These constants are whole numbers, so 6.5 is an error and is not rounded.
    PutTable("IngameDirectionConst", "40,6.5\n");
    EXPECT_THROW(IngameDirectionConstTBL::Inst().Initialize(), TableException);
}

} // namespace
