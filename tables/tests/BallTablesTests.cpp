/*
 * Feeds small hand-written text files to the pitch trajectory, ball physics, sliced ball and
 * pattern hit tables and checks the rows, fallback values and log lines that come back. A table
 * test puts its files first, calls Initialize on the shared instance, then asks through the static
 * getters. The trajectory table reads two files, one for the normal list and one for the AI list,
 * and needs both to load.
 */
#include "engine/core/Template.h"
#include "tables/BallData.h"
#include "tables/BallDataED.h"
#include "tables/BallDataTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/PatternHitTBL.h"
#include "tables/SliceBattedBallTBL.h"
#include "testing/TableFixture.h"

#include <string>
#include <vector>

namespace {

class BallTablesTest : public testing_support::TableFixture {
protected:
    void TearDown() override {
        BallDataTBL::Inst().Destroy();
        BallPhysicsConstantsTBL::Inst().Destroy();
        SliceBattedBallTBL::Inst().Destroy();
        PatternHitTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // A trajectory block of `points` control points, one value per line.
    static std::string Block(int tid, const std::string& name, int points) {
        // Three header lines are followed by points * 3 values for SPMax, as many for SPMin and
        // five closing values, so two points make 3 + 12 + 5 = 20 lines. A value is set * 100 +
        // its index + 0.5, which tells sets and axes apart: z of the second SPMin point is 100 + 5
        // + 0.5 = 105.5.
        std::string text = std::to_string(tid) + "\n" + name + "\n" + std::to_string(points) + "\n";
        for (int set = 0; set < 2; ++set)
            for (int i = 0; i < points * 3; ++i) text += std::to_string(set * 100 + i) + ".5\n";
        return text + "0.5\n1.0\n130\n150\n0.9\n";
    }
    // The count is not derived from the blocks, so a test can claim more blocks than it supplies,
    // or a negative number.
    static std::string File(const std::string& count, const std::string& blocks) {
        return "0\n" + count + "\n" + blocks;
    }
    // A failed ASSERT_TRUE leaves this helper but not the test that called it, which goes on to
    // its next line.
    void LoadBoth(const std::string& ballData, const std::string& zero) {
        PutTable("BallData", ballData);
        PutTable("BallData_zero", zero);
        ASSERT_TRUE(BallDataTBL::Inst().Initialize());
    }
};

TEST_F(BallTablesTest, ATrajectoryFileHoldsOneValuePerLine) {
    LoadBoth(File("1", Block(7, "Fastball", 2)), File("0", ""));
    EXPECT_EQ(BallDataTBL::Inst().ToString(), "BallDataTBL(1,0)");
    const BallData* ball = BallDataTBL::GetBallData(7, false);
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->dataName, "Fastball");
    ASSERT_EQ(ball->count, 2);
    ASSERT_EQ(ball->SPMax.size(), 2u);
    ASSERT_EQ(ball->SPMin.size(), 2u);
    EXPECT_FLOAT_EQ(ball->SPMax[1].x, 3.5f);
    EXPECT_FLOAT_EQ(ball->SPMin[0].z, 102.5f);
    EXPECT_FLOAT_EQ(ball->SPMin[1].z, 105.5f);
    EXPECT_FLOAT_EQ(ball->maxSpeed, 150.0f);
    EXPECT_FLOAT_EQ(ball->throwSpeedRatio, 0.9f);
}

TEST_F(BallTablesTest, TheSceneComponentTakesEveryFieldAndKeepsThemPastTheTable) {
    LoadBoth(File("1", Block(7, "Fastball", 2)), File("0", ""));
    const BallData* ball = BallDataTBL::GetBallData(7, false);
    ASSERT_NE(ball, nullptr);
    engine::Ref<engine::Object> holder = engine::Object::Create("BallData");
    engine::Ref<BallDataED> shown = holder->AddComponent<BallDataED>();
    shown->SetData(*ball);
    // The table goes (the application data is rebuilt); the component still holds the pitch.
    BallDataTBL::Inst().Destroy();
    // Copying after the table is gone means that component and copy have only their own fields to
    // draw on. The loop compares with literals, since ball came from the destroyed table.
    engine::Ref<engine::Object> copy = engine::Instantiate(holder);
    for (const engine::Ref<BallDataED>& ed : {shown, copy->GetComponent<BallDataED>()}) {
        ASSERT_TRUE(ed);
        EXPECT_EQ(ed->TID, 7);
        EXPECT_EQ(ed->dataName, "Fastball");
        EXPECT_EQ(ed->count, 2);
        ASSERT_EQ(ed->SPMax.size(), 2u);
        ASSERT_EQ(ed->SPMin.size(), 2u);
        EXPECT_FLOAT_EQ(ed->SPMax[1].x, 3.5f);
        EXPECT_FLOAT_EQ(ed->SPMin[1].z, 105.5f);
        EXPECT_FLOAT_EQ(ed->inTime, 0.5f);
        EXPECT_FLOAT_EQ(ed->outTime, 1.0f);
        EXPECT_FLOAT_EQ(ed->minSpeed, 130.0f);
        EXPECT_FLOAT_EQ(ed->maxSpeed, 150.0f);
        EXPECT_FLOAT_EQ(ed->throwSpeedRatio, 0.9f);
    }
}

TEST_F(BallTablesTest, ZeroPositionTimeBlendsBySpeedRatioClamped) {
    BallData ball;
    ball.outTime = 1.0f;
    ball.inTime = 0.5f;
    // The times follow outTime + (inTime - outTime) * ratio with the ratio held to 0..1: 0.5 gives
    // 1 - 0.25 = 0.75, 2 counts as 1 and gives 0.5, -1 counts as 0 and gives 1.
    const std::vector<std::pair<float, float>> cases = {{0.5f, 0.75f}, {2.0f, 0.5f}, {-1.0f, 1.0f}, {0.0f, 1.0f}};
    for (auto [ratio, time] : cases) EXPECT_FLOAT_EQ(ball.GetZeroPosTime(ratio), time) << ratio;
}

TEST_F(BallTablesTest, TheAiListIsTheZeroFile) {
    LoadBoth(File("1", Block(7, "Fastball", 1)), File("1", Block(8, "Curve", 1)));
    const BallData* found = nullptr;
    EXPECT_TRUE(BallDataTBL::Inst().TryGetData(8, true, found));
    EXPECT_EQ(found->dataName, "Curve");
    engine::Log::Clear();
    // found still points at the Curve row here, so the null check below shows that a miss
    // overwrites it. TryGetData misses silently, while GetBallData logs the miss.
    EXPECT_FALSE(BallDataTBL::Inst().TryGetData(7, true, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(BallDataTBL::GetBallData(7, true), nullptr);
    EXPECT_EQ(BallDataTBL::GetBallData(8, false), nullptr);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] BallDataTBL(1,1) : AI BallData(7) is not exists!",
                                                    "[TBL] BallDataTBL(1,1) : Non-AI BallData(8) is not exists!"}));
}

TEST_F(BallTablesTest, CountsThatDoNotFitTheFileAreRefusedBeforeSizingAnything) {
    struct Case {
        std::string text;
        size_t kept;
    };
    // kept is the number of whole blocks read before the error, since rows already added survive
    // the exception. The cut block ends inside its fourth coordinate, short of the twelve its
    // count asks for. The block with zero points goes straight to its closing values, where x
    // fails as the second.
    const std::vector<Case> cases = {
        {File("-1", ""), 0},
        {File("2147483647", Block(7, "A", 1)), 0},
        {File("2", Block(7, "A", 1) + "8\nB\n-3\n"), 1},
        {File("2", Block(7, "A", 1) + "8\nB\n900000000\n"), 1},
        {File("2", Block(7, "A", 2) + Block(8, "B", 2).substr(0, 20)), 1},
        {File("1", "7\nA\n0\n0.5\nx\n130\n150\n0.9\n"), 0},
        {"zero\n1\n" + Block(7, "A", 1), 0},
    };
    for (const Case& c : cases) {
        // A refused load leaves its earlier rows behind, and they must not be counted in the next
        // case.
        BallDataTBL::Inst().Destroy();
        PutTable("BallData", c.text);
        try {
            BallDataTBL::Inst().Initialize();
            ADD_FAILURE() << c.text.substr(0, 40);
        } catch (const TableException& failure) {
            EXPECT_NE(failure.Message().find("TBL/BallData line"), std::string::npos) << failure.Message();
        }
        EXPECT_EQ(BallDataTBL::Inst().ballList.size(), c.kept) << c.text.substr(0, 40);
    }
}

TEST_F(BallTablesTest, AMissingTrajectoryFileIsALoadFailure) {
    PutTable("BallData", File("1", Block(7, "A", 1)));
    RemoveTable("BallData_zero");
    // The normal file is read first, so its row is already in ballList when the missing AI file
    // makes the load throw.
    EXPECT_THROW(BallDataTBL::Inst().Initialize(), TableException);
    EXPECT_EQ(BallDataTBL::Inst().ballList.size(), 1u);
}

TEST_F(BallTablesTest, PhysicsConstantsIgnoreLinesPastTheSeventh) {
    PutTable("BallPhysicsConstants", "1\n2\n3\n4\n5\n6\n7\n8\n9\n");
    engine::Log::Clear();
    ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
    EXPECT_TRUE(LogLines().empty());
    // The seventh line has index 6, the last one kept. Index 7 yields 0 and a log line although
    // the file has an eighth line.
    EXPECT_FLOAT_EQ(BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease), 7.0f);
    EXPECT_EQ(BallPhysicsConstantsTBL::GetData(7), 0.0f);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] BallPhysicsConstants (7) : type(Max) find failed!"}));
}

TEST_F(BallTablesTest, SliceConstantsRefuseATwentyNinthCell) {
    std::string line;
    // Cells hold their own index, 0 to 28, so a value read back names its cell: 27 is the last
    // that fits and 28 is refused with a log line, while the load still succeeds.
    for (int i = 0; i < 29; ++i) line += std::to_string(i) + (i < 28 ? "," : "\n");
    PutTable("SliceBattedBall", line);
    engine::Log::Clear();
    ASSERT_TRUE(SliceBattedBallTBL::Inst().Initialize());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] SliceBattedBallTBL(28) : data(Max) add failed!"}));
    EXPECT_FLOAT_EQ(SliceBattedBallTBL::GetData(SliceBattedBallData::BATTING_ANGLE_POINT3_RATIO), 27.0f);
}

TEST_F(BallTablesTest, PatternHitsByForcedType) {
    // The first cell sorts a row into a list: the two rows with 0 become hits and the row with 2
    // enters neither count. The last cell is hitForce.
    PutTable("PatternHit", "0,12,25,42\n2,1,1,1\n0,10,-20,40\n");
    ASSERT_TRUE(PatternHitTBL::Inst().Initialize());
    EXPECT_EQ(PatternHitTBL::Inst().ToString(), "PatternHitTBL(2,Hit.2,Out.0)");
    PatternHitData hit = PatternHitTBL::GetRandomData(ForcedType::Hit);
    EXPECT_TRUE(hit.hitForce == 42.0f || hit.hitForce == 40.0f);
    engine::Log::Clear();
    PatternHitData out = PatternHitTBL::GetRandomData(ForcedType::Out);
    EXPECT_EQ(out.hitForce, 200.0f);
    EXPECT_EQ(out.degreeX, 0.0f);
    EXPECT_EQ(PatternHitTBL::Inst().lstData[1].size(), 0u);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"[TBL] PatternHitTBL(2,Hit.2,Out.0) : data(Out) is not exists!"}));
}

} // namespace
