// Batted balls against the shipped stadiums' collision sets: home runs over the line, balls off
// the fence, rolls to the wall, fair and foul balls, bounces out of the park.
#include "ball/BallPhysics.h"
#include "ball/BallUtility.h"
#include "ball/tests/BallFlightFixture.h"
#include "mechanism/Utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vector3;

enum class Outcome { InPark, FenceOnFly, RollToWall, HomeRun, GroundDouble, Foul };

struct LaunchCase {
    const char* what;
    float speed, lh, lr;
    Outcome outcome;
    // Only in this stadium; every stadium when none.
    const char* stadium = nullptr;
};

const LaunchCase kLaunches[] = {
    {"hard grounder through the middle", 40, -10, 10, Outcome::InPark},
    {"grounder toward third", 40, -20, -10, Outcome::InPark},
    {"drive off the centre-field fence on the bounce", 44.7f, 20, 0, Outcome::FenceOnFly},
    {"low liner rolling to the wall", 44.7f, 5, 0, Outcome::RollToWall},
    {"deep drive to centre", 48, 30, 0, Outcome::HomeRun},
    {"drive down the right-field line", 44.7f, 25, 40, Outcome::HomeRun, "Stadium_Harborview"},
    {"liner bouncing over the left-centre fence", 48, 12, -40, Outcome::GroundDouble, "Stadium_Harborview"},
    {"fly far foul down the third-base side", 44.7f, 30, -60, Outcome::Foul},
    {"pop-up behind home plate", 40, 60, 180, Outcome::Foul},
};

class BallStadiumTest : public ball_test::BallFlightFixture {};

TEST_F(BallStadiumTest, LaunchesEndAsTheyWouldInEachStadium) {
    for (const char* stadium : ball_test::kStadiums) {
        LoadStadium(stadium);
        for (const LaunchCase& c : kLaunches) {
            if (c.stadium && std::string(c.stadium) != stadium) continue;
            SCOPED_TRACE(std::string(stadium) + ": " + c.what);
            ASSERT_TRUE(Launch(c.speed, c.lh, c.lr));
            ExpectSegmentsMeet();
            int over = -1, out = -1, wall = -1;
            Vector3 contact;
            const bool overFence = ball->IsOverFence(over);
            ball->IsOutSideFenceAfterFair(out);
            const bool onFly = ball->IsCollision(contact, wall);
            const bool foul = Vark::BallUtility::CheckFoulBall(ball.Get(), -1);
            const Vector3 end = ball->GetPosition(ball->GetLiveTime());
            switch (c.outcome) {
            case Outcome::InPark:
                EXPECT_FALSE(foul);
                EXPECT_FALSE(overFence);
                EXPECT_FLOAT_EQ(ball->GetFenceImpactTime(), -1.0f);
                EXPECT_TRUE(Vark::Mechanism::Utility::IsFloor(end)) << end.ToString();
                break;
            case Outcome::FenceOnFly:
                EXPECT_FALSE(foul);
                EXPECT_FALSE(overFence);
                ASSERT_TRUE(onFly);
                EXPECT_EQ(ball->GetBallBounceItem(wall)->GetImapctMeshAttribute(), MeshAttribute::FS_Fence);
                // The arc ends 0.01 s short of the fence; the contact point is on it.
                EXPECT_GT(Vector3::Distance(ball->GetBallBounceItem(wall)->GetRealPickImpactPos(), contact), 0.0f);
                EXPECT_GT(ball->GetFenceImpactTime(), 0.0f);
                EXPECT_TRUE(Vark::Mechanism::Utility::IsFloor(end)) << end.ToString();
                break;
            case Outcome::RollToWall: {
                EXPECT_FALSE(foul);
                EXPECT_FALSE(overFence);
                const BallRollItem* roll = ball->GetBallRollItem(0);
                ASSERT_TRUE(roll->GetUseItem());
                EXPECT_TRUE(roll->GetCollision());
                EXPECT_GT(roll->GetImpactForce(), 0.0f);
                EXPECT_NEAR(ball->GetFenceImpactTime(), roll->GetEndTime(), 1e-3f);
                // Off the fence it comes back toward the field.
                ASSERT_TRUE(ball->GetBallRollItem(1)->GetUseItem());
                EXPECT_LT(ball->GetBallRollItem(1)->GetImpactPos().z, roll->GetImpactPos().z);
                break;
            }
            case Outcome::HomeRun:
                EXPECT_FALSE(foul);
                ASSERT_TRUE(overFence);
                EXPECT_EQ(over, 0);
                EXPECT_GT(ball->GetOverFenseTime(), 0.0f);
                EXPECT_LT(ball->GetOverFenseTime(), ball->GetImpactTime(0));
                EXPECT_GT(Horizontal(Vector3::zero, ball->GetBallBounceItem(0)->GetHomeRunPos()), 95.0f);
                break;
            case Outcome::GroundDouble:
                EXPECT_FALSE(foul);
                ASSERT_TRUE(overFence);
                EXPECT_GT(over, 0);
                EXPECT_FALSE(Vark::Mechanism::Utility::IsFloor(ball->GetImpactPosition(over)));
                break;
            case Outcome::Foul:
                EXPECT_TRUE(foul);
                // A foul clears every over-fence mark.
                EXPECT_FALSE(overFence);
                break;
            }
        }
    }
}

TEST_F(BallStadiumTest, ABallOnTheMoundBouncesOffItWithoutAFenceContact) {
    LoadStadium("Stadium_Harborview");
    // A chopper coming down on the raised mound around (0, 0.25, 18.8).
    ASSERT_TRUE(Launch(14, 35, 0));
    const BallBounceItem* first = ball->GetBallBounceItem(0);
    EXPECT_EQ(first->GetImapctMeshAttribute(), MeshAttribute::MD_Mound);
    EXPECT_FALSE(first->GetFenceCollision());
    EXPECT_GT(first->GetRealPickImpactPos().y, 0.02f);
    EXPECT_LT(Horizontal(Vector3(0, 0, 18.8f), first->GetRealPickImpactPos()), 3.0f);
}

TEST_F(BallStadiumTest, TheFoulLinesRunAtFortyFiveDegrees) {
    LoadStadium("Stadium_Harborview");
    struct Case {
        float lr;
        bool foul;
    };
    // Slow choppers that stop in front of first base are judged where they stop.
    const Case rollers[] = {{0, false}, {30, false}, {-44, false}, {46, true}, {-50, true}, {-75, true}};
    for (const Case& c : rollers) {
        SCOPED_TRACE(c.lr);
        ASSERT_TRUE(Launch(4, -5, c.lr, true, Vector3(0, 0.3f, 0)));
        ASSERT_GT(ball->GetImpactPosition(0).z, 0.0f);
        ASSERT_LT(Horizontal(Vector3::zero, ball->GetPosition(ball->GetLiveTime())), 27.0f);
        EXPECT_EQ(Vark::BallUtility::CheckFoulBall(ball.Get(), -1), c.foul);
    }
    // A ball dropped onto the line: a point exactly on it is foul.
    ASSERT_TRUE(Launch(0, -90, 0, true, Vector3(3, 1, 3)));
    ASSERT_EQ(ball->GetImpactPosition(0).x, ball->GetImpactPosition(0).z);
    EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(ball.Get(), 0));
}

TEST_F(BallStadiumTest, AFoulFlyIntoTheStandsBouncesTenTimesAndStillRolls) {
    LoadStadium("Stadium_Harborview");
    ASSERT_TRUE(Launch(44.7f, 30, -60));
    EXPECT_EQ(ArcsInPath(), BallPhysicsUtil::cfBallImpactCount);
    EXPECT_GE(RollsInPath(), 1);
    EXPECT_EQ(ball->GetBallBounceItem(0)->GetImapctMeshAttribute(), MeshAttribute::HD_Stand);
    // Inside the last arc, earlier arcs met the stands.
    const BallBounceItem* last = ball->GetBallBounceItem(BallPhysicsUtil::cfBallImpactCount - 1);
    EXPECT_TRUE(ball->CheckFenseImpact((last->GetStartTime() + last->GetEndTime()) / 2));
    ExpectSegmentsMeet();
}

TEST_F(BallStadiumTest, AFirstImpactBehindHomePlateIsFoulWhereverTheBallEnds) {
    LoadStadium("Stadium_Harborview");
    // Straight up and a little back: first impact 0.1 m or so behind the plate, the roll forward.
    ASSERT_TRUE(Launch(10, 89.5f, 180, true, Vector3(0, 1, 0)));
    ASSERT_LT(ball->GetImpactPosition(0).z, 0.0f);
    EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(ball.Get(), -1));
    EXPECT_TRUE(Vark::BallUtility::CheckFoulBall(ball.Get(), 0));
}

} // namespace
