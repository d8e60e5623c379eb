/*
 * Checks how a fielder's position is matched to the flight of a batted ball. The fixture launches
 * one fly ball and keeps its landing point, and each test hands that ball and a point on the
 * ground to CalculateUtility. A point alongside the path gives a place on the ball's heading and
 * the time the ball gets there, while a point past the end gives no time.
 */
#include "mechanism/fielding/CalculateUtility.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vector3;
using Vark::Mechanism::CalculateUtility;

class NearestPositionTest : public ball_test::BallFlightFixture {
protected:
    void SetUp() override {
        BallFlightFixture::SetUp();
        LoadStadium("stadium_ASH");
        // A fly ball toward left-centre, landing well inside the fence.
        ASSERT_TRUE(Launch(32, 35, -20));
        landing = ball->GetImpactPosition(0);
        // More than 60 m of carry keeps the 30 to 50 m distances of the first test on the flight.
        // A failed ASSERT in SetUp makes googletest skip the test body.
        ASSERT_GT(Carry(), 60.0f);
    }
    Vector3 landing;
};

TEST_F(NearestPositionTest, AFielderProjectsOntoTheFlightHeading) {
    const float heading = std::atan2(landing.x, landing.z);
    const struct {
        const char* name;
        Vector3 fielder;
        // Distance along the heading, not from the origin: the side case stands 40.8 m out but
        // projects to 40.
        float expectedDistance;
    } cases[] = {
        {"on the line", Vector3(std::sin(heading) * 50, 0, std::cos(heading) * 50), 50.0f},
        {"off to the side", Vector3(std::sin(heading) * 40 + std::cos(heading) * 8, 0,
                                    std::cos(heading) * 40 - std::sin(heading) * 8), 40.0f},
        // The projection is a length: a fielder behind the plate counts forward.
        {"behind home", Vector3(-std::sin(heading) * 30, 0, -std::cos(heading) * 30), 30.0f},
    };
    for (const auto& c : cases) {
        Vector3 near;
        float time = 0;
        ASSERT_TRUE(CalculateUtility::GetNearestPosition(*ball, c.fielder, near, time)) << c.name;
        EXPECT_GT(time, 0.0f) << c.name;
        EXPECT_NEAR(std::hypot(near.x, near.z), c.expectedDistance, 0.05f) << c.name;
        EXPECT_NEAR(std::atan2(near.x, near.z), heading, 0.02f) << c.name;
        const Vector3 ballThere = ball->GetPosition(time);
        EXPECT_NEAR(std::hypot(ballThere.x - ball->GetStartPos().x, ballThere.z - ball->GetStartPos().z),
                    c.expectedDistance, 1.0f)
            << c.name;
    }
}

TEST_F(NearestPositionTest, APointBeyondThePathHasNoTime) {
    Vector3 near;
    // Starts above zero so that a call that leaves it untouched fails the check below.
    float time = 1;
    EXPECT_FALSE(CalculateUtility::GetNearestPosition(*ball, Vector3(0, 0, 400), near, time));
    EXPECT_FALSE(time > 0.0f);
    // Left unturned: the projected length straight ahead.
    EXPECT_NEAR(near.z, std::fabs(400.0f * std::cos(std::atan2(landing.x, landing.z))), 0.05f);
    EXPECT_EQ(near.x, 0.0f);
    // The far form answers the end of the path for a fielder beyond it.
    float farTime = 1;
    const Vector3 end = CalculateUtility::GetNearestPosition2(*ball, Vector3(0, 0, 400), farTime);
    EXPECT_EQ(farTime, 0.0f);
    EXPECT_EQ(end, ball->GetPosition(ball->GetLiveTime()));
}

} // namespace
