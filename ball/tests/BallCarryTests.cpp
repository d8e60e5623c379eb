// How batted and thrown balls fly on an open field (no stadium loaded): carry against published
// batted-ball data, the closed-form projectile without drag, bounces and rolls, and the path's
// time and distance answers.
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using engine::Vector3;

constexpr float kMass = BallPhysicsUtil::cfBallMass;

using BallCarryTest = ball_test::BallFlightFixture;

TEST_F(BallCarryTest, BattedBallsCarryAsPublishedData) {
    // Published carry of batted balls (sea level, no wind). The closed-form model has no drag on
    // the height and keeps at least half the horizontal speed, so a pop-up carries farther than
    // a real one (about 55 m): it is held to landing well short of a line drive's carry.
    struct Case {
        const char* what;
        float speed, lh;
        float minCarry, maxCarry;
        float minTime, maxTime;
    };
    const Case cases[] = {
        {"100 mph at 28 degrees", 44.7f, 28, 113, 125, 4.0f, 4.8f},
        {"100 mph at 30 degrees", 44.7f, 30, 115, 127, 4.3f, 5.0f},
        {"40 m/s at 25 degrees", 40, 25, 90, 100, 3.2f, 3.8f},
        {"100 mph line drive at 15 degrees", 44.7f, 15, 75, 85, 2.2f, 2.7f},
        {"40 m/s pop-up at 65 degrees", 40, 65, 50, 78, 7.0f, 7.8f},
        {"25 m/s soft fly at 35 degrees", 25, 35, 45, 60, 2.8f, 3.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Launch(c.speed, c.lh));
        EXPECT_GE(Carry(), c.minCarry);
        EXPECT_LE(Carry(), c.maxCarry);
        EXPECT_GE(ball->GetImpactTime(0), c.minTime);
        EXPECT_LE(ball->GetImpactTime(0), c.maxTime);
        ExpectSegmentsMeet();
    }
}

TEST_F(BallCarryTest, WithoutDragTheArcIsTheClosedFormProjectile) {
    ASSERT_TRUE(Launch(30, 45, 0, false, Vector3::zero));
    // Range v^2 sin(2a) / g = 91.74 m after 2 v sin(a) / g = 4.325 s (down to 0.02 m).
    EXPECT_NEAR(Carry(), 91.7f, 0.2f);
    EXPECT_NEAR(ball->GetImpactTime(0), 4.32f, 0.01f);
    const BallBounceItem* arc = ball->GetBallBounceItem(0);
    EXPECT_NEAR(arc->GetMaxTime(), 2.162f, 0.005f);
    // The apex height as fielding reads it adds the start height once more (0 here).
    EXPECT_NEAR(arc->GetMaxY(), 30 * 30 * 0.5f / (2 * 9.81f), 0.02f);
    EXPECT_NEAR(ball->GetZPosTime(45.87f), 4.325f / 2, 0.01f);
}

TEST_F(BallCarryTest, AThrowFliesItsFirstArcUnderHalfGravity) {
    // The model's throw: the first arc falls at 4.905 m/s², so a level throw from 1.5 m stays up
    // sqrt(2 x 1.48 / 4.905) = 0.777 s instead of the real 0.549 s; later arcs fall at 9.81.
    ball->NEW_AIR_RESIST = true;
    ball->Initialize();
    ball->SetMass(kMass);
    ball->SetLHDegree(0);
    ball->SetStartPos(Vector3(0, 1.5f, 0));
    ASSERT_TRUE(ball->AddForce(30 * kMass, true, true));
    const BallBounceItem* first = ball->GetBallBounceItem(0);
    EXPECT_FLOAT_EQ(first->GetGravity(), BallPhysicsUtil::cfGravity_ThrowBall);
    EXPECT_NEAR(first->GetImpactTime(), 0.777f, 0.005f);
    // The throw slows linearly: (30 + (30 - 3 t)) / 2 x t.
    const float t = first->GetImpactTime();
    const float decrease = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
    EXPECT_NEAR(first->GetImpactPos().z, (30 + (30 - decrease * t)) / 2 * t, 0.05f);
    ASSERT_TRUE(ball->GetBallBounceItem(1)->IsUsed);
    EXPECT_FLOAT_EQ(ball->GetBallBounceItem(1)->GetGravity(), BallPhysicsUtil::cfGravity);
    ExpectSegmentsMeet();
}

TEST_F(BallCarryTest, ALaunchWithoutImpactRollsFromTheLaunchPoint) {
    // At 0.01 m with a level launch the first arc has no impact: the path is one roll from the
    // launch point with the launch momentum times the upper bounce power. A roll that stops
    // always lasts 1 / mass seconds (the deceleration equals the momentum's value) and covers
    // momentum / (2 mass²) metres.
    ASSERT_TRUE(Launch(20, 0, 30, true, Vector3(0, 0.01f, 0)));
    EXPECT_EQ(ArcsInPath(), 0);
    EXPECT_FLOAT_EQ(ball->GetBallBounceItem(0)->GetEndTime(), 0.0f);
    const BallRollItem* roll = ball->GetBallRollItem(0);
    ASSERT_TRUE(roll->GetUseItem());
    const float momentum = 20 * kMass * BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::BallBounce_Max_Power);
    EXPECT_NEAR(roll->GetForce(), momentum, 1e-4f);
    EXPECT_FLOAT_EQ(roll->GetStartTime(), 0.0f);
    EXPECT_NEAR(roll->GetEndTime(), 1 / kMass, 1e-3f);
    EXPECT_NEAR(Horizontal(Vector3::zero, roll->GetImpactPos()), momentum / (2 * kMass * kMass), 0.01f);
    EXPECT_FALSE(roll->GetCollision());
    EXPECT_FLOAT_EQ(roll->GetImpactForce(), 0.0f);
    EXPECT_FLOAT_EQ(roll->GetImpactLRDegree(), 0.0f);
    EXPECT_EQ(RollsInPath(), 1);
    // Beyond the stopping distance a roll gives no time.
    EXPECT_TRUE(std::isnan(roll->CalcZPosTime(1000)));
}

TEST_F(BallCarryTest, AHardGrounderHopsLowerAndLowerThenRolls) {
    ASSERT_TRUE(Launch(40, -10));
    EXPECT_GE(ArcsInPath(), 8);
    EXPECT_GE(RollsInPath(), 1);
    ExpectSegmentsMeet();
    const float low = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::BallBounce_Min_Power);
    const float high = BallPhysicsConstantsTBL::GetData(BallPhysicsConstantsType::BallBounce_Max_Power);
    for (int i = 1; i < BallPhysicsUtil::cfBallImpactCount && ball->GetBallBounceItem(i)->IsUsed; ++i) {
        SCOPED_TRACE(i);
        const BallBounceItem* before = ball->GetBallBounceItem(i - 1);
        const BallBounceItem* after = ball->GetBallBounceItem(i);
        // Each bounce keeps a share of the momentum between the two bounce powers.
        const float kept = after->GetForce() / before->CalcForceAtTime(before->GetImpactTime());
        EXPECT_GE(kept, low - 1e-4f);
        EXPECT_LE(kept, high + 1e-4f);
        if (i >= 2) {
            EXPECT_LT(after->GetMaxY(), before->GetMaxY() + 1e-3f);
        }
        // Grass flattens the rebound: never steeper than the mirror angle.
        if (before->GetImpactTime() >= 0.1f) {
            EXPECT_LE(after->GetLHDegree(), std::asin(-before->GetImpactInVector().y) * BallPhysicsUtil::cfRad2Angle + 1e-3f);
        }
    }
}

TEST_F(BallCarryTest, PathQueriesOutsideThePathNeverFail) {
    ASSERT_TRUE(Launch(40, 25));
    const Vector3 end = ball->GetPosition(ball->GetLiveTime());
    EXPECT_EQ(ball->GetPosition(ball->GetLiveTime() + 5), end);
    EXPECT_EQ(ball->GetPosition(-0.5f), Vector3::zero);
    EXPECT_FLOAT_EQ(ball->GetZPosTime(-3), 0.0f);
    EXPECT_FLOAT_EQ(ball->GetZPosTime(100000), 0.0f);
    EXPECT_FLOAT_EQ(ball->GetFenceImpactTime(), -1.0f);
    EXPECT_EQ(ball->GetFenceImpactPos(), Vector3::zero);
    Vector3 contact;
    int index = 0;
    EXPECT_FALSE(ball->IsCollision(contact, index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(ball->IsOverFence(index));
    EXPECT_EQ(index, -1);
    EXPECT_FLOAT_EQ(ball->GetOverFenseTime(), -1.0f);
    // The time of a distance along the path grows with the distance.
    float previous = 0;
    for (float d = 5; d < 150; d += 5) {
        const float t = ball->GetZPosTime(d);
        if (t == 0) break;
        EXPECT_GT(t, previous) << d;
        previous = t;
    }
}

TEST_F(BallCarryTest, AnArcsDistanceTableAnswersTimesOfDistances) {
    ASSERT_TRUE(Launch(40, 25));
    const BallBounceItem* arc = ball->GetBallBounceItem(0);
    // 0 m: the first tenth of the first table interval.
    EXPECT_NEAR(arc->GetZPosTime(0), 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(arc->GetZPosTime(10000), arc->GetImpactTime());
    for (float d : {10.0f, 40.0f, 80.0f}) {
        const float t = arc->GetZPosTime(d);
        const float reached = Horizontal(arc->GetStartPos(), arc->CalcPosition(t));
        EXPECT_GT(reached, d);
        EXPECT_LT(reached, d + 1.0f);
    }
}

// A launch whose flight time is not a number or longer than any flight (a force that is not a
// number, infinite, or far beyond a bat's) is refused with one line: the arc gets no distance
// table and does not end, in either drag model.
TEST_F(BallCarryTest, AnArcRefusesAFlightTimeItCannotSample) {
    struct Case {
        const char* what;
        float force;
    };
    const Case cases[] = {
        {"a force that is not a number", std::nanf("")},
        {"an infinite force", INFINITY},
        {"a force whose speed overflows", 1e30f},
        {"a force far beyond a bat's, a flight of 1e17 s", 1e17f},
    };
    for (const bool drag : {true, false})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << (drag ? ", with drag" : ", without drag"));
            BallBounceItem arc;
            arc.Initialize();
            arc.NEW_AIR_RESIST = drag;
            arc.SetMass(kMass);
            arc.SetLHDegree(40);
            arc.SetStartPos(Vector3(0, 1, 0));
            const size_t before = engine::Log::Entries().size();
            EXPECT_FALSE(arc.AddForce(c.force, true, false, 0));
            int refused = 0;
            for (size_t i = before; i < engine::Log::Entries().size(); ++i) {
                const engine::LogEntry& entry = engine::Log::Entries()[i];
                refused += entry.level == engine::LogLevel::Error &&
                           entry.text.find("ParseZPos : flight time") != std::string::npos &&
                           entry.text.find("refused") != std::string::npos;
            }
            EXPECT_EQ(refused, 1);
            EXPECT_TRUE(arc.ZPosList.empty());
            EXPECT_TRUE(arc.ZPosTimeList.empty());
        }
}

TEST_F(BallCarryTest, ASlicedArcBendsAwayFromCentreFromItsStartPoint) {
    const float lr = 20, slice = 6, point = 0.5f;
    ASSERT_TRUE(Launch(40, 25, lr));
    const BallBounceItem straight = *ball->GetBallBounceItem(0);
    ball->NEW_AIR_RESIST = true;
    ball->Initialize();
    ball->SetLRDegree(lr);
    ball->SetRotation(engine::Quaternion::AngleAxis(lr, Vector3::up));
    ball->SetMass(kMass);
    ball->SetLHDegree(25);
    ball->SetStartPos(Vector3(0, 1, 0));
    ball->SetSlice(true, slice, point);
    ASSERT_TRUE(ball->AddForce(BallPhysicsUtil::RevertForce(40 * kMass), false, false));
    const BallBounceItem& sliced = *ball->GetBallBounceItem(0);
    const float ground = straight.GetImpactTime();
    for (float t = 0; t <= ground * point; t += 0.1f)
        EXPECT_LT(Vector3::Distance(sliced.CalcPosition(t), straight.CalcPosition(t)), 1e-3f) << t;
    // At the ground the direction has turned the whole slice angle, away from centre field.
    const Vector3 landing = sliced.CalcPosition(ground);
    EXPECT_NEAR(BallPhysicsUtil::XZNormalAngle(Vector3(0, 1, 0), landing), lr + slice, 0.05f);
    // A pulled ball to the other side bends the other way.
    ball->Initialize();
    ball->SetLRDegree(-lr);
    ball->SetRotation(engine::Quaternion::AngleAxis(-lr, Vector3::up));
    ball->SetMass(kMass);
    ball->SetLHDegree(25);
    ball->SetStartPos(Vector3(0, 1, 0));
    ball->SetSlice(true, slice, point);
    ASSERT_TRUE(ball->AddForce(BallPhysicsUtil::RevertForce(40 * kMass), false, false));
    EXPECT_LT(ball->GetImpactPosition(0).x, -std::fabs(straight.GetImpactPos().x));
}

TEST_F(BallCarryTest, CatchableWindowsBelowAHeight) {
    ASSERT_TRUE(Launch(30, 40));
    const BallBounceItem* arc = ball->GetBallBounceItem(0);
    float s1 = 0, e1 = 0, s2 = 0, e2 = 0;
    // Above the apex: the whole arc, given twice.
    ASSERT_TRUE(arc->GetCatchableRange(arc->GetMaxY() + 1, s1, e1, s2, e2));
    EXPECT_FLOAT_EQ(s1, 0);
    EXPECT_FLOAT_EQ(s2, 0);
    EXPECT_FLOAT_EQ(e1, arc->GetImpactTime());
    EXPECT_FLOAT_EQ(e2, arc->GetImpactTime());
    // Below 2.25 m: rising through it, then falling through it until the ground.
    ASSERT_TRUE(arc->GetCatchableRange(2.25f, s1, e1, s2, e2));
    EXPECT_FLOAT_EQ(s1, 0);
    EXPECT_NEAR(arc->CalcPosition(e1).y, 2.25f, 0.01f);
    EXPECT_NEAR(arc->CalcPosition(s2).y, 2.25f, 0.01f);
    EXPECT_LT(e1, s2);
    EXPECT_FLOAT_EQ(e2, arc->GetImpactTime());
}

} // namespace
