/*
 * Hits a fixed table of balls in each stadium of kStadiums and checks the catch plan that comes
 * out: who fields the ball, with which catch type, motion and movement, and whether the plan
 * agrees with the ball's own path. Field sets a stadium up, the mishap chances are then zeroed,
 * and each ball goes through Hit and Catch().OnHit before the plan is read from GetCatchInfo. The
 * expected columns are the same for every stadium, so a row holds only while each default
 * formation gives the same answer.
 */
#include "engine/core/Random.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/hub/Option.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

namespace fielding_test {
namespace {

using Vark::Mechanism::DEFENSE_HIT_CATCH_TYPE;
using Vark::Mechanism::DHitCatchInfo;
using Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
using Vark::Mechanism::HIT_CATCH_SPEED_TYPE;
using Vark::Mechanism::HitCatchMotionType;
using Vark::Mechanism::Option;
using Role = E_PLAYER_POSITION;
using HitCatchType = DEFENSE_HIT_CATCH_TYPE;
using MotionType = HitCatchMotionType;
using Move = HIT_CATCH_MOVE_TYPE;

// Batted balls against every stadium's default formation, at safe speed and without mishaps.
TEST_F(FieldingFixture, BattedBallsAreFieldedByTheRightFielderAtEveryStadium) {
    // Speed is in metres per second. lh is the vertical launch angle in degrees, negative for a
    // ball hit down into the ground, and lr is the sideways angle, negative toward left field: -28
    // goes to the left fielder, 28 to the right fielder.
    struct Case {
        const char* name;
        float speed, lh, lr;
        Role role;
        HitCatchType type;
        MotionType motion;
        Move move;
    };
    // Small changes of angle change the whole plan: at lr -14 the shortstop takes a liner hit at
    // lh 8 without moving, but plays a grounder hit at lh -6 with a two-step approach.
    const Case cases[] = {
        {"deep fly to centre", 36, 40, 5, Role::ePP_CF, HitCatchType::Fly_Easy, MotionType::EASY_HIGH_FLY,
         Move::FLY_ARRIVE_AND_WAIT},
        {"fly to left", 34, 35, -28, Role::ePP_LF, HitCatchType::Fly_Easy, MotionType::EASY_HIGH_FLY,
         Move::FLY_ARRIVE_AND_WAIT},
        {"fly to right", 34, 35, 28, Role::ePP_RF, HitCatchType::Fly_Easy, MotionType::EASY_HIGH_FLY,
         Move::FLY_ARRIVE_AND_WAIT},
        {"pop-up by the mound: the nearest infielder, never the pitcher", 20, 70, 10, Role::ePP_1B,
         HitCatchType::Fly_Easy, MotionType::EASY_HIGH_FLY, Move::FLY_ARRIVE_AND_WAIT},
        {"line drive at the shortstop", 38, 8, -14, Role::ePP_SS, HitCatchType::Fly_Linedrive, MotionType::LINE_DRIVE,
         Move::NO_MOVE},
        {"grounder to short", 22, -6, -14, Role::ePP_SS, HitCatchType::Ground_Easy,
         MotionType::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        {"grounder to second", 22, -6, 14, Role::ePP_2B, HitCatchType::Ground_Easy,
         MotionType::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        {"grounder to third", 25, -6, -35, Role::ePP_3B, HitCatchType::Ground_Easy,
         MotionType::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        {"one-hopper up the middle", 30, 10, -10, Role::ePP_SS, HitCatchType::Ground_Easy,
         MotionType::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        {"slow roller up the first-base line: the first baseman yields", 12, -10, 25, Role::ePP_P,
         HitCatchType::Ground_Easy, MotionType::TOUGH_GROUND_HIGH, Move::AT_BALL_REACH_TIME},
        {"liner into the left-centre gap falls in", 40, 13, -24, Role::ePP_LF, HitCatchType::Ground_Easy,
         MotionType::SAFE_BUT_FAST_HEIGHT_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
        {"sinking liner in front of centre falls in and is picked off the grass", 35, 14, 0, Role::ePP_CF,
         HitCatchType::Ground_Easy, MotionType::SAFE_BUT_FAST_GROUND_HIGH, Move::AT_BALL_REACH_TIME_2STEP},
    };
    // Set before the first ball is planned, because each plan below is expected to carry
    // SafeSpeed.
    Instance::OPTION->SetFlag(Option::Flag::Always_Safe_Catch);
    for (const StadiumCase& stadium : kStadiums) {
        Field(stadium);
        // Repeated after each Field call, so that the zero chances apply to the fielders of the
        // stadium just set up.
        for (int role = 1; role <= 9; ++role) {
            Fielder(static_cast<Role>(role))->SetEasyCatch_Fumble_Probability(0.0f);
            Fielder(static_cast<Role>(role))->SetOutfielder_Diving_Fail_Probability(0.0f);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(stadium.scene) + ": " + c.name);
            // Seeding again for each ball keeps its random draws independent of the balls before
            // it, so rows can be added or reordered without changing the others.
            engine::Random::InitState(7);
            Hit(c.speed, c.lh, c.lr);
            Catch().OnHit(Ball());
            // A failure here ends the whole test, so the remaining balls and stadiums are not
            // tried.
            ASSERT_TRUE(Catch().SetupDone);
            const DHitCatchInfo& info = *Catch().GetCatchInfo();
            EXPECT_EQ(Catch().CatchPlayerRole(), c.role) << engine::EnumName(Catch().CatchPlayerRole());
            EXPECT_EQ(info.Type, c.type) << engine::EnumName(info.Type);
            EXPECT_EQ(info.MotionType, c.motion) << engine::EnumName(info.MotionType);
            EXPECT_EQ(info.MoveType, c.move) << engine::EnumName(info.MoveType);
            EXPECT_NE(info.MotionInfo, nullptr);
            EXPECT_EQ(info.CatchSpeedType, HIT_CATCH_SPEED_TYPE::SafeSpeed);
            // The point lies on the ball's path at the catch time, and the fielder gets there first.
            const Vector3 ball = Ball().GetPosition(info.Time);
            // The ball's height is dropped because the planned position is a point on the ground;
            // height is compared separately below.
            EXPECT_LT(Vector3::Distance(Vector3(ball.x, 0, ball.z), info.Position), 0.5f);
            // The ball's height there; a ball rolling on the grass (its centre under 5 cm up) may be
            // picked off the ground, at height 0.
            const bool pickedOffTheGround = ball.y < 0.05f && info.Height == 0.0f;
            if (!pickedOffTheGround) {
                // The plan holds its height in centimetres and the ball in metres: a ball 0.8 m up
                // must give 80, within 1.
                EXPECT_NEAR(info.Height, ball.y * 100.0f, 1.0f);
            }
            // Strictly less: a fielder who arrives just as the ball does fails.
            EXPECT_LT(info.Player->Catch_Reach_Time(info.Position, HIT_CATCH_SPEED_TYPE::SafeSpeed), info.Time);
            const bool fly = info.Type == HitCatchType::Fly_Easy || info.Type == HitCatchType::Fly_Linedrive;
            EXPECT_EQ(info.IsFly, fly);
            if (!fly) {
                // A ball not caught on the fly must have touched the ground first, which also
                // covers the liners that fall in.
                EXPECT_GE(info.Time, Ball().GetImpactTime(0));
            }
        }
    }
}

} // namespace
} // namespace fielding_test
