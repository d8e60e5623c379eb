/*
 * Checks the plan for picking up a ball that has got loose, first the search for the pick-up time
 * and then the plans the manager stores after a missed catch and after a fumble. The fixture sets
 * one ball rolling, and the tests move a fielder relative to its path. The search counts time on
 * the ball's own clock, while the manager adds the play clock, CurTime.
 */
#include "mechanism/fielding/DLoseBallCatchFunc.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fielding_test {
namespace {

using Vark::Mechanism::DLoseBallCatchFunc;
using Vark::Mechanism::DLoseBallCatchManager;
using Move = Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
using Role = E_PLAYER_POSITION;

class LoseBallTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        Field(kStadiums[0]);
        // A ball dropped in short left-centre, rolling out.
        Balls().OnLoseBall(Vector3(-20, 0.5f, 60));
        // Starts from the same point as the lose-ball call above, so the path the tests read
        // begins where the ball was dropped.
        Balls().MakeHitBall(Vector3(-20, 0.5f, 60), 10, -20, 40, false, 0, 0);
    }
    static void Stand(Role role, Vector3 pos) { Fielder(role)->GetActor()->model->SetPosition(pos, true); }
    static DLoseBallCatchManager& Lose() { return *Defense().LOSE_BALL_CATCH_MANAGER(); }
};

TEST_F(LoseBallTest, PickUpTimeIsTheFirstHalfSecondTheFielderGetsThere) {
    const float delays[] = {0.0f, 2.2f};
    for (float delay : delays) {
        // Standing where the ball will be after 1 s: never earlier than 1 s.
        Stand(Role::ePP_LF, Ball().GetPosition(1.0f + delay));
        // The delay moves both the ball's path and the answer: with 2.2 the fielder stands where
        // the ball is at 3.2 s, and 3.2 is expected.
        EXPECT_FLOAT_EQ(DLoseBallCatchFunc::CalcLoseBallCatchTime(Fielder(Role::ePP_LF), Ball(), delay), 1.0f + delay);
        // Far away: 10 s.
        Stand(Role::ePP_LF, Vector3(300, 0, 300));
        // The ten-second limit is applied before the delay is added, so a delay of 2.2 gives 12.2.
        EXPECT_FLOAT_EQ(DLoseBallCatchFunc::CalcLoseBallCatchTime(Fielder(Role::ePP_LF), Ball(), delay), 10.0f + delay);
    }
    // Between the two, a half-second step the fielder reaches at safe speed.
    Stand(Role::ePP_LF, Vector3(-50, 0, 75));
    const float t = DLoseBallCatchFunc::CalcLoseBallCatchTime(Fielder(Role::ePP_LF), Ball(), 0.0f);
    EXPECT_GT(t, 1.0f);
    EXPECT_LT(t, 10.0f);
    // Doubling turns half-second steps into whole numbers: 2.5 becomes 5 and passes, 2.3 becomes
    // 4.6 and fails. This works only because the delay here is zero.
    EXPECT_FLOAT_EQ(t * 2.0f, std::round(t * 2.0f));
    const DPlayer* left = Fielder(Role::ePP_LF);
    const float d = Vector3::Distance(left->GetFootStepPos(), Ball().GetPosition(t));
    // Safe speed depends on the distance to run, so it is looked up for this very distance.
    EXPECT_LT(d / left->Safe_Speed_By_Dist(d), t);
}

TEST_F(LoseBallTest, PlansAreStoredOnThePlayClock) {
    Defense().CurTime = 3.2f;
    Stand(Role::ePP_LF, Vector3(-50, 0, 75));
    // Worked out before the setup call, from the same fielder, ball and delay, to serve as the
    // expected value. A result of 2.5 s would be stored as 5.7 with the clock at 3.2.
    const float afterMiss = DLoseBallCatchFunc::CalcLoseBallCatchTime(Fielder(Role::ePP_LF), Ball(), 0.0f);
    Lose().Setup_CatchMiss(Fielder(Role::ePP_LF), Ball(), 0.0f);
    EXPECT_TRUE(Lose().SetupDone);
    EXPECT_FLOAT_EQ(Lose().Time(), 3.2f + afterMiss);
    EXPECT_EQ(Lose().MoveType(), Move::LOSE_BALL_CHASE);
    EXPECT_FLOAT_EQ(Lose().CatchPos().y, 0.0f);
    ASSERT_NE(Lose().MotionData(), nullptr);
    EXPECT_EQ(Lose().MotionData()->ParameterValue, 10110);

    // A fumble: the fielder's own pick-up after the delay and the catch-miss motion.
    Lose().Setup_Fumble(Fielder(Role::ePP_SS), Ball());
    EXPECT_EQ(Lose().CatchPlayer(), Fielder(Role::ePP_SS));
    // No search is made here: the time is the clock, a fixed 0.6 s and the length of the motion.
    EXPECT_FLOAT_EQ(Lose().Time(), 3.2f + 0.6f + Lose().MotionData()->MotionTime);
    EXPECT_EQ(Lose().MoveType(), Move::NO_MOTION_MOVE);
}

TEST_F(LoseBallTest, AFumbleWithoutTheCatchMissMotionStillPlansThePickUp) {
    // Removes the row from the shared table, so the setup below finds no motion and its length
    // drops out of the time, leaving 1.6.
    DHitCatchMotionInfoTBL::Inst().dic.Erase(10110);
    ASSERT_EQ(DHitCatchMotionInfoTBL::GetData(10110), nullptr);
    Defense().CurTime = 1.0f;
    Lose().Setup_Fumble(Fielder(Role::ePP_SS), Ball());
    EXPECT_TRUE(Lose().SetupDone);
    EXPECT_EQ(Lose().MotionData(), nullptr);
    EXPECT_FLOAT_EQ(Lose().Time(), 1.0f + 0.6f);
}

} // namespace
} // namespace fielding_test
