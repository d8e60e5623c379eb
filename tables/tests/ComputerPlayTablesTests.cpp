/*
 * Checks the tables that steer computer-controlled play: game situations, runner conditions,
 * pitcher changes and numeric constants. The rule tables are searched in file order and the first
 * row that fits wins, so the tests place overlapping rows deliberately and check which one is
 * returned. In the situation and pitcher prompt rules a cell of -1 matches anything. The tables
 * differ in how they treat bad input: some throw, while others write a log line and keep what they
 * have read. TearDown empties the singletons after each test.
 */
#include "match/records/PlayerRecorder.h"
#include "match/team/Player.h"
#include "model/PitcherRecord.h"
#include "model/PlayerBase.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayerChangeConstTBL.h"
#include "tables/AIPlayerChangeInduceTBL.h"
#include "tables/AIRunnerConditionTBL.h"
#include "tables/AISimulationDataTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "testing/TableFixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

using Situation = AIPlayerChangeInduceData::E_ScoreSituation;

// Any table loaded by a test here must be listed in TearDown, or its rows stay in the singleton
// for the next test.
class ComputerPlayTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        AISituationTBL::Inst().Destroy();
        AIRunnerConditionTBL::Inst().Destroy();
        AIPlayerChangeInduceTBL::Inst().Destroy();
        AIPlayerChangeConstTBL::Inst().Destroy();
        AIDefenseConstTBL::Inst().Destroy();
        AISimulationDataTBL::Inst().Destroy();
        DefaultPitcherTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

TEST_F(ComputerPlayTablesTest, SituationSearchTakesTheFirstMatchWithMinusOneAsAny) {
    // id, mode, runners, outs, strikes, balls, score type, score range
    PutTable("AISituation",
             "1,0,2,2,-1,-1,-1,-1,-1\n" // runner on second, two outs, any score
             "2,0,2,-1,-1,-1,-1,-1,3\n" // runner on second, difference -1 to 3
             "3,0,7,-1,-1,-1,1,-1,-1\n" // bases loaded and ahead
             "4,0,2,-1,-1,-1,-1,-5,5\n");
    ASSERT_TRUE(AISituationTBL::Inst().Initialize());
    struct Case {
        int bases, outs, balls, strikes, scoreType, scoreUnit, expectedId;
    };
    // The last number is the expected id, 0 for no match. With a runner on second and one out, a
    // difference of 3 still falls in row 2's range of -1 to 3, while 4 and -2 pass on to row 4.
    // Bases loaded matches row 3 at score type 1 but not at 0.
    const std::vector<Case> cases = {
        {2, 2, 0, 0, 2, -9, 1}, {2, 1, 3, 2, 0, 0, 2}, {2, 1, 0, 0, 1, 3, 2}, {2, 1, 0, 0, 1, 4, 4},
        {2, 1, 0, 0, 2, -2, 4}, {7, 0, 0, 0, 1, 2, 3}, {7, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The call takes balls before strikes, whereas the file gives strikes first.
        const AISituationData* row =
            AISituationTBL::GetData(c.bases, c.outs, c.balls, c.strikes, c.scoreType, c.scoreUnit);
        EXPECT_EQ(row ? row->id : 0, c.expectedId) << c.bases << " " << c.outs << " " << c.scoreUnit;
    }
    ASSERT_NE(AISituationTBL::GetData(3), nullptr);
    EXPECT_EQ(AISituationTBL::GetData(3)->runnerState, 7);
    EXPECT_EQ(AISituationTBL::GetData(9), nullptr);
    // By id the score range has no wildcard.
    EXPECT_FALSE(AISituationTBL::GetData(1)->IsCurrent(2, 2, 0, 0, 0, 0));
    // The upper end of the range -5 to 5 is included, and the next line shows that a runner state
    // of 3 does not match 2.
    EXPECT_TRUE(AISituationTBL::GetData(4)->IsCurrent(2, 1, 0, 0, 0, 5));
    EXPECT_FALSE(AISituationTBL::GetData(4)->IsCurrent(3, 1, 0, 0, 0, 5));
}

TEST_F(ComputerPlayTablesTest, RunnerConditionsWithAndWithoutTheSituation) {
    // The first two rows differ in their steal values and in the last cell, 5 or 7. Without the
    // third argument the earlier row answers with 0.2; asking for 7 skips it and finds 0.4.
    PutTable("AIRunnerCondition", "1,0,150,1,0.1,0.2,5\n1,0,150,1,0.3,0.4,7\n2,0,150,1,0.5,0.6,7\n");
    ASSERT_TRUE(AIRunnerConditionTBL::Inst().Initialize());
    EXPECT_FLOAT_EQ(AIRunnerConditionTBL::GetData(1, 1)->stealTryMax, 0.2f);
    EXPECT_FLOAT_EQ(AIRunnerConditionTBL::GetData(1, 1, 7)->stealTryMax, 0.4f);
    EXPECT_EQ(AIRunnerConditionTBL::GetData(1, 0), nullptr);
    EXPECT_EQ(AIRunnerConditionTBL::GetData(3, 1, 7), nullptr);
}

TEST_F(ComputerPlayTablesTest, PitcherChangePromptTakesTheFirstMatchingRowOfThePitchersPosition) {
    // A maximum of 100 lets the used stamina below be read as percent: 70 used leaves 0.3.
    PutTable("DefaultPitcher", Lines(92, "1") + "100\n"); // Stamina_MAX_Value 100
    ASSERT_TRUE(DefaultPitcherTBL::Inst().Initialize());
    // uid, position, inning, earned runs, situation, stamina rate, string
    PutTable("AIPlayerChangeInduce", "1,10,-1,-1,-1,-1,501\n2,11,-1,-1,-1,0.3,502\n3,11,7,2,3,-1,503\n");
    ASSERT_TRUE(AIPlayerChangeInduceTBL::Inst().Initialize());
    const AIPlayerChangeInduceTBL& table = AIPlayerChangeInduceTBL::Inst();
    auto card = std::make_shared<PlayerBase>(1, 0);
    card->pitcherPosition = PlayerPosition::RP; // 11
    card->pitcherIndex = 5;
    Match::Player pitcher(card, true);
    Match::PlayerRecorder recorder;
    pitcher.recorder = &recorder;
    // A reference into the recorder that the pitcher points to, so earned runs set here are seen
    // by Check_Condition.
    PitcherRecord& record = recorder.pitcherRecord;
    int stringNo = -1;

    // Row 1 is for position 10 and is passed over. Row 2 fits because its stamina limit of 0.3
    // includes 0.3 itself.
    pitcher.useStaminaTotal = 70.0f; // remaining 0.3
    EXPECT_TRUE(table.Check_Condition(&pitcher, 3, Situation::Draw, stringNo));
    EXPECT_EQ(stringNo, 502);
    // At 0.31 row 2 no longer fits, and row 3 wants inning 7, not 3. The failed search also resets
    // the number from 502 to 0.
    pitcher.useStaminaTotal = 69.0f; // remaining 0.31
    EXPECT_FALSE(table.Check_Condition(&pitcher, 3, Situation::Draw, stringNo));
    EXPECT_EQ(stringNo, 0);
    // Two earned runs, inning 7 and a lead meet row 3, which has -1 for stamina and so ignores it.
    // Changing just the situation to Chase breaks the match.
    record.SetRecord(PitcherRecord::Type::ER, 2);
    EXPECT_TRUE(table.Check_Condition(&pitcher, 7, Situation::Lead, stringNo));
    EXPECT_EQ(stringNo, 503);
    EXPECT_FALSE(table.Check_Condition(&pitcher, 7, Situation::Chase, stringNo));
    EXPECT_FALSE(table.Check_Condition(nullptr, 7, Situation::Lead, stringNo));
    // Without a recorder the check answers false, although the inning and situation matched
    // before.
    pitcher.recorder = nullptr;
    EXPECT_FALSE(table.Check_Condition(&pitcher, 7, Situation::Lead, stringNo));
}

TEST_F(ComputerPlayTablesTest, ABadPromptLineEndsTheLoadWithAnErrorAndKeepsTheRowsBefore) {
    PutTable("AIPlayerChangeInduce",
             "1,10,-1,-1,-1,-1,501\n2,11,-1,-1,-1,0.3,502\n3,x,7,2,3,-1,503\n4,12,1,1,1,1,504\n");
    engine::Log::Clear();
    // This load reports success despite the x in row 3. Reading stops there, so the sound fourth
    // row is not stored either. In the message the line counts from 1 and the column from 0.
    EXPECT_TRUE(AIPlayerChangeInduceTBL::Inst().Initialize());
    EXPECT_EQ(AIPlayerChangeInduceTBL::Inst().lst.size(), 2u);
    EXPECT_TRUE(LogContains("TBL/AIPlayerChangeInduce line 3 column 1"));
    EXPECT_EQ(AIPlayerChangeInduceTBL::Inst().ToString(), "AIPlayerChangeInduceTBL");
}

TEST_F(ComputerPlayTablesTest, PitcherChangeRulesReadEveryColumn) {
    // The row has 22 cells, and the last six fill pitcherType in order. The second text below is
    // one cell short, which makes the load throw.
    PutTable("AIPlayerChangeConst", "2,11,9,1,2,3,4,1,3,5,2,1,35.5,3,4,9,6,1,2,3,4,5\n");
    ASSERT_TRUE(AIPlayerChangeConstTBL::Inst().Initialize());
    ASSERT_EQ(AIPlayerChangeConstTBL::GetData().size(), 1u);
    const AIPlayerChangeData& rule = AIPlayerChangeConstTBL::GetData()[0];
    EXPECT_EQ(rule.mode, 2);
    EXPECT_EQ(rule.runnerState, 4);
    EXPECT_EQ(rule.BSD, 1);
    EXPECT_FLOAT_EQ(rule.stamina, 35.5f);
    EXPECT_EQ(rule.outs, 9);
    EXPECT_EQ(rule.pitcherType, (std::array<int, 6>{6, 1, 2, 3, 4, 5}));
    PutTable("AIPlayerChangeConst", "2,11,9,1,2,3,4,1,3,5,2,1,35.5,3,4,9,6,1,2,3,4\n");
    AIPlayerChangeConstTBL::Inst().Destroy();
    EXPECT_THROW(AIPlayerChangeConstTBL::Inst().Initialize(), TableException);
}

TEST_F(ComputerPlayTablesTest, ConstantVectorsRefuseCellsPastTheirLength) {
    std::string line;
    // Writes 0 to 54, so each cell's value is its own position. The table has room for 54: the
    // cell holding 54 is refused with a log line, and the last constant reads 53.
    for (int i = 0; i < 55; ++i) line += std::to_string(i) + (i < 54 ? "," : "\n");
    PutTable("AutoPlayManager", line);
    engine::Log::Clear();
    ASSERT_TRUE(AISimulationDataTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] AISimulationDataTBL(54) : data(_MAX) add failed!"}));
    EXPECT_FLOAT_EQ(AISimulationDataTBL::GetData(AISimulationDataType::APM_PITCHING_COUNT_MAX), 53.0f);
    engine::Log::Clear();
    // This table is not loaded here. An index of 128 is out of range and is logged, while the
    // valid type on the next line gives 0 without a line.
    EXPECT_EQ(AIDefenseConstTBL::GetData(128), 0.0f);
    EXPECT_EQ(AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] AIDefenseConstTBL(128) : type(Max) find failed!"}));
}

} // namespace
