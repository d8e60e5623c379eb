// The ball toolbox: layer masks, angles and the slice of a batted ball from the shipped slice
// constants.
#include "ball/BallPhysicsUtil.h"
#include "ball/BallUtility.h"
#include "engine/core/Log.h"
#include "engine/physics/Layers.h"
#include "tables/SliceBattedBallTBL.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::Vector3;

TEST(BallPhysicsUtilTest, LayerMasksFollowTheEnginesLayerNames) {
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(ObjectLayer::Floor), 1 << 10);
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(ObjectLayer::InvCollision), 1 << 12);
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision), 1 << 13);
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(ObjectLayer::Floor_Mound), 1 << 16);
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(ObjectLayer::Floor, ObjectLayer::VisCollision),
              BallPhysicsUtil::MakeLayer(ObjectLayer::Floor) | BallPhysicsUtil::MakeLayer(ObjectLayer::VisCollision));
    EXPECT_EQ(BallPhysicsUtil::MakeLayer(ObjectLayer::Floor, ObjectLayer::InvCollision, ObjectLayer::VisCollision),
              (1 << 10) | (1 << 12) | (1 << 13));
    // A layer the engine has no name for gives bit 31.
    EXPECT_EQ(static_cast<uint32_t>(BallPhysicsUtil::MakeLayer(ObjectLayer::Layer3)), 1u << 31);
    EXPECT_EQ(static_cast<uint32_t>(BallPhysicsUtil::MakeLayer(ObjectLayer::IgnoreRaycast)), 1u << 31);
}

TEST(BallPhysicsUtilTest, AnglesOnTheField) {
    struct Case {
        Vector3 to;
        float heading;
    };
    const Case cases[] = {{{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{-1, 0, 1}, -45}, {{0, 5, -1}, 180}};
    for (const Case& c : cases) EXPECT_NEAR(BallPhysicsUtil::XZNormalAngle(Vector3::zero, c.to), c.heading, 1e-4f);
    EXPECT_NEAR(BallPhysicsUtil::GetAngleYZ(Vector3(0, 0, 1), Vector3(0, 1, 0)), 90, 1e-3f);
    EXPECT_NEAR(BallPhysicsUtil::GetAngleYZ(Vector3(0, 1, 0), Vector3(0, 0, 1)), -90, 1e-3f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::GetAngleYZ(Vector3::zero, Vector3(0, 0, 1)), 0);
    EXPECT_NEAR(BallPhysicsUtil::CalcDgreeDiff(engine::Quaternion::AngleAxis(10, Vector3::up),
                                               engine::Quaternion::AngleAxis(350, Vector3::up)),
                340, 1e-2f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::ConvertForce(160), 2.71f);
    EXPECT_FLOAT_EQ(BallPhysicsUtil::RevertForce(2.71f), 160);
    // 20 m/s straight up from 1 m comes back to 1 m after 2 x 20 / 9.81 s; 100 m is never reached.
    EXPECT_NEAR(BallPhysicsUtil::CalcImpactTime(20, 90, 1, 1), 40 / 9.81f, 1e-4f);
    EXPECT_EQ(BallPhysicsUtil::CalcImpactTime(20, 90, 1, 100), std::numeric_limits<float>::max());
}

class BallSliceTest : public ball_test::BallFlightFixture {
protected:
    static float Slice(SliceBattedBallData key) { return SliceBattedBallTBL::GetData(key); }
};

TEST_F(BallSliceTest, TheSliceStartsByExitSpeedBand) {
    using D = SliceBattedBallData;
    const float r1 = Slice(D::BATTING_ANGLE_POINT1_RATIO), r2 = Slice(D::BATTING_ANGLE_POINT2_RATIO),
                r3 = Slice(D::BATTING_ANGLE_POINT3_RATIO);
    const float min1 = Slice(D::BATTING_ANGLE_POINT1_MIN_SPEED), max1 = Slice(D::BATTING_ANGLE_POINT1_MAX_SPEED);
    const float min2 = Slice(D::BATTING_ANGLE_POINT2_MIN_SPEED);
    const float min3 = Slice(D::BATTING_ANGLE_POINT3_MIN_SPEED), max3 = Slice(D::BATTING_ANGLE_POINT3_MAX_SPEED);
    struct Case {
        float speed, rate;
    };
    const Case cases[] = {
        {min1, r1},                                 // lower bounds belong to their band
        {(min1 + max1) / 2, (r1 + r2) / 2},         // band 1 blends toward band 2
        {min2, r2},                                 // band 2's upper bound is band 1's lower
        {max3, r2},                                 // band 3's upper bound belongs to band 2
        {(min3 + max3) / 2, (r2 + r3) / 2},         // band 3 blends from band 2
        {max1, 0},                                  // in no band
    };
    for (const Case& c : cases) EXPECT_NEAR(BallPhysicsUtil::CalculateHitBallSliceTimeRate(c.speed), c.rate, 1e-5f) << c.speed;
    // The shipped bands cover every real exit speed (up to 55 m/s) and start the slice mid-flight.
    for (float mps = 5; mps <= 55; mps += 5) {
        const float rate = BallPhysicsUtil::CalculateHitBallSliceTimeRate(BallPhysicsUtil::RevertForce(mps * 0.145f));
        EXPECT_GT(rate, 0.3f) << mps;
        EXPECT_LT(rate, 0.7f) << mps;
    }
}

TEST_F(BallSliceTest, ThePulledBallSlicesMoreAndLeftHandedBattersAreMirrored) {
    const float fast = BallPhysicsUtil::RevertForce(44.7f * 0.145f);
    // A right-handed batter pulls toward third base (negative LR), a left-handed one toward first.
    const float rightPull = BallPhysicsUtil::CalculateHitBallSliceValue(25, -30, fast, false);
    const float rightPush = BallPhysicsUtil::CalculateHitBallSliceValue(25, 30, fast, false);
    const float leftPull = BallPhysicsUtil::CalculateHitBallSliceValue(25, 30, fast, true);
    const float leftPush = BallPhysicsUtil::CalculateHitBallSliceValue(25, -30, fast, true);
    EXPECT_GT(rightPull, rightPush);
    EXPECT_FLOAT_EQ(leftPull, rightPull);
    EXPECT_FLOAT_EQ(leftPush, rightPush);
    // Worked value: base x vertical ratio x speed ratio x direction ratio.
    using D = SliceBattedBallData;
    const float r1 = BallPhysicsUtil::Blend(Slice(D::BATTING_LH_ANGLE_BASE_RATIO), Slice(D::BATTING_LH_ANGLE_MAX_RATIO),
                                            (25 - Slice(D::BATTING_LH_ANGLE_BASE)) /
                                                (Slice(D::BATTING_LH_ANGLE_MAX) - Slice(D::BATTING_LH_ANGLE_BASE)));
    const float r2 = BallPhysicsUtil::Blend(Slice(D::BATTING_SPEED_BASE_RATIO), Slice(D::BATTING_SPEED_MAX_RATIO),
                                            (fast - Slice(D::BATTING_SPEED_BASE)) /
                                                (Slice(D::BATTING_SPEED_MAX) - Slice(D::BATTING_SPEED_BASE)));
    const float r3 = BallPhysicsUtil::Blend(Slice(D::BATTING_LR_ANGLE_BASE_RATIO), Slice(D::BATTING_PULL_ANGLE_RATIO),
                                            -30 / Slice(D::BATTING_PULL_ANGLE));
    EXPECT_NEAR(rightPull, Slice(D::SLICE_BALL_BASE_ANGLE) * r1 * r2 * r3, 1e-4f);
    // Real hooks and slices bend a long fly by a few degrees, never tens.
    for (float lh : {0.0f, 20.0f, 45.0f})
        for (float lr : {-45.0f, 0.0f, 45.0f}) {
            const float angle = BallPhysicsUtil::CalculateHitBallSliceValue(lh, lr, fast, false);
            EXPECT_GE(angle, 0.0f);
            EXPECT_LE(angle, 12.0f);
        }
}

class FoulBallTest : public ball_test::BallFlightFixture {};

TEST_F(FoulBallTest, NoBallIsFairWithAnErrorLine) {
    engine::Log::SetEnabled(true);
    EXPECT_FALSE(Vark::BallUtility::CheckFoulBall(nullptr, -1));
    EXPECT_TRUE(LogContains("[BALL] : ball is't exist!"));
}

} // namespace
