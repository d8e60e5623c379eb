#include "engine/core/Random.h"
#include "mechanism/Option.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/tests/FieldingFixture.h"

#include <gtest/gtest.h>

namespace fielding_test {
namespace {

using Vark::Mechanism::DEFENSE_HIT_CATCH_TYPE;
using Vark::Mechanism::DHitCatchInfo;
using Vark::Mechanism::HIT_CATCH_MOVE_TYPE;
using Vark::Mechanism::HIT_CATCH_SPEED_TYPE;
using Vark::Mechanism::HitCatchMotionType;
using Vark::Mechanism::Option;
using P = E_PLAYER_POSITION;
using T = DEFENSE_HIT_CATCH_TYPE;
using M = HitCatchMotionType;
using V = HIT_CATCH_MOVE_TYPE;

// Batted balls against every stadium's default formation, at safe speed and without mishaps.
TEST_F(FieldingFixture, BattedBallsAreFieldedByTheRightFielderAtEveryStadium) {
    struct Case {
        const char* name;
        float speed, lh, lr;
        P role;
        T type;
        M motion;
        V move;
    };
    const Case cases[] = {
        {"deep fly to centre", 36, 40, 5, P::ePP_CF, T::Fly_Easy, M::EASY_HIGH_FLY, V::FLY_ARRIVE_AND_WAIT},
        {"fly to left", 34, 35, -28, P::ePP_LF, T::Fly_Easy, M::EASY_HIGH_FLY, V::FLY_ARRIVE_AND_WAIT},
        {"fly to right", 34, 35, 28, P::ePP_RF, T::Fly_Easy, M::EASY_HIGH_FLY, V::FLY_ARRIVE_AND_WAIT},
        {"pop-up by the mound: the nearest infielder, never the pitcher", 20, 70, 10, P::ePP_1B, T::Fly_Easy,
         M::EASY_HIGH_FLY, V::FLY_ARRIVE_AND_WAIT},
        {"line drive at the shortstop", 38, 8, -14, P::ePP_SS, T::Fly_Linedrive, M::LINE_DRIVE, V::NO_MOVE},
        {"grounder to short", 22, -6, -14, P::ePP_SS, T::Ground_Easy, M::SAFE_BUT_FAST_GROUND_HIGH,
         V::AT_BALL_REACH_TIME_2STEP},
        {"grounder to second", 22, -6, 14, P::ePP_2B, T::Ground_Easy, M::SAFE_BUT_FAST_GROUND_HIGH,
         V::AT_BALL_REACH_TIME_2STEP},
        {"grounder to third", 25, -6, -35, P::ePP_3B, T::Ground_Easy, M::SAFE_BUT_FAST_GROUND_HIGH,
         V::AT_BALL_REACH_TIME_2STEP},
        {"one-hopper up the middle", 30, 10, -10, P::ePP_SS, T::Ground_Easy, M::SAFE_BUT_FAST_GROUND_HIGH,
         V::AT_BALL_REACH_TIME_2STEP},
        {"slow roller up the first-base line: the first baseman yields", 12, -10, 25, P::ePP_P, T::Ground_Easy,
         M::TOUGH_GROUND_HIGH, V::AT_BALL_REACH_TIME},
        {"liner into the left-centre gap falls in", 40, 13, -24, P::ePP_LF, T::Ground_Easy,
         M::SAFE_BUT_FAST_HEIGHT_HIGH, V::AT_BALL_REACH_TIME_2STEP},
        {"sinking liner in front of centre falls in and is picked off the grass", 35, 14, 0, P::ePP_CF,
         T::Ground_Easy, M::SAFE_BUT_FAST_GROUND_HIGH, V::AT_BALL_REACH_TIME_2STEP},
    };
    Instance::OPTION->SetFlag(Option::Flag::Always_Safe_Catch);
    for (const StadiumCase& stadium : kStadiums) {
        Field(stadium);
        for (int role = 1; role <= 9; ++role) {
            Fielder(static_cast<P>(role))->SetEasyCatch_Fumble_Probability(0.0f);
            Fielder(static_cast<P>(role))->SetOutfielder_Diving_Fail_Probability(0.0f);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(stadium.scene) + ": " + c.name);
            engine::Random::InitState(7);
            Hit(c.speed, c.lh, c.lr);
            Catch().OnHit(Ball());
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
            EXPECT_LT(Vector3::Distance(Vector3(ball.x, 0, ball.z), info.Position), 0.5f);
            // The ball's height there; a ball rolling on the grass (its centre under 5 cm up) may be
            // picked off the ground, at height 0.
            const bool pickedOffTheGround = ball.y < 0.05f && info.Height == 0.0f;
            if (!pickedOffTheGround) {
                EXPECT_NEAR(info.Height, ball.y * 100.0f, 1.0f);
            }
            EXPECT_LT(info.Player->Catch_Reach_Time(info.Position, HIT_CATCH_SPEED_TYPE::SafeSpeed), info.Time);
            const bool fly = info.Type == T::Fly_Easy || info.Type == T::Fly_Linedrive;
            EXPECT_EQ(info.IsFly, fly);
            if (!fly) {
                EXPECT_GE(info.Time, Ball().GetImpactTime(0));
            }
        }
    }
}

} // namespace
} // namespace fielding_test
