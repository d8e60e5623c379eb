// The match ball: its roles and looks, a pitch along the curve to the plate, launches, attaching
// it to a hand or glove, the landing mark.
#include "ball/BallManager.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Projector.h"
#include "engine/render/TrailRenderer.h"
#include "tables/BallData.h"
#include "testing/BallFlightFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using engine::Vector3;

// Puts a ball built from the template under a "Field" object and drives a BallManager by hand. A
// launch builds a path, FixedUpdate advances time along it in 0.02 s steps, and Update then
// adjusts what is shown, such as hiding the ball or its landing mark. Tests that check what is
// shown therefore call FixedUpdate first and Update after it.
class BallManagerTest : public ball_test::BallFlightFixture {
protected:
    void SetUp() override {
        BallFlightFixture::SetUp();
        // The base fixture brings a ball of its own, which is removed so that only the template's
        // ball is in the scene. Tests of this class go through manager.ballPhysics and must not
        // use the fixture's ball.
        engine::Object::DestroyImmediate(ball->gameObject());
        ASSERT_TRUE(engine::ObjectData::RegisterTemplate("Ball/BaseBall", "ObjectData/Ball/BaseBall"));
        field = engine::Object::Create("Field");
        engine::Ref<engine::Object> art = engine::Instantiate(engine::Resources::Load<engine::Template>("Ball/BaseBall"), field);
        ASSERT_TRUE(art);
        // The ball has to be in the scene under its name before Initialize runs, since Initialize
        // picks up an existing ball and does not create one.
        art->SetName("BaseBall");
        manager.Initialize();
        ASSERT_TRUE(manager.ballObject);
    }

    // A part that was not found counts as hidden, so a check for a shown part also fails when the
    // part is missing.
    bool Shown(const engine::Ref<engine::Object>& part) const { return part && part->ActiveSelf(); }
    float Scale() const { return manager.ballObject->transform()->localScale().x; }
    bool Playing() const { return manager.ballAnimation && manager.ballAnimation->IsPlaying(); }
    // A straight, dropping pitch in its own frame: 17.2 m forward, 0.6 m down.
    static BallData Pitch() {
        BallData data;
        // The two lists differ only in their drop. At i = 4 both are 4.3 * 4 = 17.2 forward, while
        // SPMin is at -0.04 * 16 = -0.64 and SPMax at -0.02 * 16 = -0.32.
        data.count = 5;
        for (int i = 0; i < 5; ++i) {
            const float f = static_cast<float>(i);
            data.SPMin.emplace_back(0.0f, -0.04f * f * f, 4.3f * f);
            data.SPMax.emplace_back(0.0f, -0.02f * f * f, 4.3f * f);
        }
        return data;
    }

    engine::Ref<engine::Object> field;
    BallManager manager;
};

TEST_F(BallManagerTest, InitializeFindsTheBallAndItsPartsAndHidesIt) {
    EXPECT_TRUE(manager.ballTrail);
    EXPECT_TRUE(manager.ballShadow);
    EXPECT_TRUE(manager.ballIndicator);
    EXPECT_TRUE(manager.ballAnimation);
    EXPECT_TRUE(manager.ballPhysics);
    EXPECT_TRUE(manager.splineBall);
    EXPECT_EQ(manager.ballType, BallType::None);
    EXPECT_FALSE(Shown(manager.ballObject));
    EXPECT_NEAR(manager.throwDistance, 18.44f, 1e-4f);
}

TEST_F(BallManagerTest, EachRoleShowsHidesAndScalesTheBallsParts) {
    struct Case {
        BallType type;
        int trail, ball, shadow, mark;  // 1 shown, 0 hidden
        float scale;
        bool playing;
    };
    // One manager runs through the rows in this order, so each role also has to undo what the one
    // before it left. CatchBall must hide the trail, shadow and mark that HitBall showed, and
    // DirectionThrowBall must bring the shadow and the animation back.
    const Case cases[] = {
        {BallType::PitchBall, 0, 1, 1, 0, 1.2f, true},  {BallType::ThrowBall, 1, 1, 1, 0, 1.3f, true},
        {BallType::HitBall, 1, 1, 1, 1, 1.3f, true},    {BallType::CatchBall, 0, 1, 0, 0, 0.8f, false},
        {BallType::DirectionThrowBall, 0, 1, 1, 0, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.type));
        manager.SetBallType(c.type, {});
        EXPECT_EQ(manager.ballType, c.type);
        EXPECT_EQ(Shown(manager.ballTrail), c.trail == 1);
        EXPECT_EQ(Shown(manager.ballObject), c.ball == 1);
        EXPECT_EQ(Shown(manager.ballShadow), c.shadow == 1);
        EXPECT_EQ(Shown(manager.ballIndicator), c.mark == 1);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        EXPECT_EQ(Playing(), c.playing);
        // Setting a role with an empty second argument leaves the ball under its own parent, even
        // for CatchBall.
        EXPECT_EQ(manager.ballObject->transform()->parent(), field->transform());
    }
    // A dropped ball changes nothing visible, only the scale.
    manager.SetBallType(BallType::HitBall, {});
    // HitBall comes first because it shows all four parts, so a part switched off by LoseBall
    // would be noticed.
    manager.SetBallType(BallType::LoseBall, {});
    EXPECT_TRUE(Shown(manager.ballTrail) && Shown(manager.ballObject) && Shown(manager.ballShadow) &&
                Shown(manager.ballIndicator));
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // Hiding leaves the shadow as it was.
    manager.SetBallType(BallType::None, {});
    EXPECT_FALSE(Shown(manager.ballObject));
    // The shadow is still on from HitBall.
    EXPECT_TRUE(Shown(manager.ballShadow));
    // CatchBall has already turned the shadow off, so the check after DestroyBall shows that it is
    // not turned on again.
    manager.SetBallType(BallType::CatchBall, {});
    manager.DestroyBall();
    EXPECT_FALSE(Shown(manager.ballShadow));
    EXPECT_EQ(manager.ballType, BallType::None);
}

TEST_F(BallManagerTest, ACaughtBallSitsAtTheHandsOriginWithItsPathCleared) {
    LoadStadium("stadium_ASH");
    // OnHit gives the ball its HitBall role; MakeHitBall only launches it and leaves the role
    // alone.
    manager.OnHit(Vector3(0, 1, 0));
    // 40 * 0.145 is a speed in m/s times the ball's mass. Batted launches pass that product
    // through RevertForce, while throws, as further down, take it as it is.
    manager.MakeHitBall(Vector3(0, 1, 0), 25, 0, BallPhysicsUtil::RevertForce(40 * 0.145f), false, 0, 0);
    ASSERT_TRUE(manager.ballPhysics->IsActive());
    engine::Ref<engine::Object> fielder = engine::Object::Create("Fielder");
    fielder->transform()->SetPosition(Vector3(5, 0, 60));
    // The doubled scale reaches the glove through its parent. The glove stands at (5 + 2 * 0.3, 2
    // * 1.2, 60 + 2 * 0.2) = (5.6, 2.4, 60.4), and the ball must land there with its local scale
    // still at 0.8.
    fielder->transform()->SetLocalScale(Vector3(2, 2, 2));
    engine::Ref<engine::Object> glove = engine::Object::Create("L_Hand_catch");
    glove->SetParent(fielder, false);
    glove->transform()->SetLocalPosition(Vector3(0.3f, 1.2f, 0.2f));
    manager.CatchTheBall(glove, fielder->transform());
    EXPECT_EQ(manager.ballType, BallType::CatchBall);
    EXPECT_EQ(manager.ballObject->transform()->parent(), glove->transform());
    EXPECT_EQ(manager.ballObject->transform()->localPosition(), Vector3::zero);
    EXPECT_EQ(manager.GetBallPos(), glove->transform()->position());
    EXPECT_FLOAT_EQ(Scale(), 0.8f);
    // The flight has to end with the catch; a path still active would go on moving the ball out of
    // the glove.
    EXPECT_FALSE(manager.ballPhysics->IsActive());
    EXPECT_EQ(manager.catchPlayerPlacement, fielder->transform());
    // A throw from the hand goes back under the ball's own parent and forgets the holder.
    manager.MakeThrowBall(manager.GetBallPos(), Vector3(0, 0, -1), 10, 30 * 0.145f, true);
    EXPECT_EQ(manager.ballType, BallType::ThrowBall);
    // If the ball stayed under the glove, it would move with the fielder during its flight.
    EXPECT_EQ(manager.ballObject->transform()->parent(), field->transform());
    EXPECT_FALSE(manager.catchPlayerPlacement);
    EXPECT_TRUE(manager.ballPhysics->IsActive());
}

TEST_F(BallManagerTest, APitchFliesAlongTheCurveFromTheReleaseToThePlate) {
    // The release lies at z = 17.5 and the aim at z = 0, so the pitch travels towards smaller z
    // although its points run towards larger z. Building the curve has to turn it round.
    const Vector3 release(-0.6f, 1.8f, 17.5f), aim(0.1f, 0.8f, 0.0f);
    Spline* spline = manager.BuildSplinePoint(Pitch(), 0.5f, release, aim, false);
    // The returned pointer is the manager's own spline, so the caller must not delete it.
    ASSERT_EQ(spline, manager.splineBall.get());
    EXPECT_EQ(manager.ballType, BallType::PitchBall);
    EXPECT_EQ(manager.splineZeroPos, engine::Vector2(aim.x, aim.y));
    EXPECT_FLOAT_EQ(manager.pitchRatio, 0.0f);
    EXPECT_LT(Vector3::Distance(spline->FindPosition(0), release), 1e-4f);
    // Building the curve already places the ball, a twentieth of the way along it and not at the
    // release point.
    EXPECT_EQ(manager.GetBallPos(), spline->FindPosition(0.05f));
    const float duration = 0.45f;
    float previousZ = release.z;
    for (float t = 0.05f; t < duration; t += 0.02f) {
        manager.UpdateBallLocation(t, duration);
        // The time passed in is kept as it is while it lies below the duration.
        EXPECT_FLOAT_EQ(manager.pitchTiming, t);
        // The ball must come closer to the plate at each step, never standing still or turning
        // back.
        EXPECT_LT(manager.GetBallPos().z, previousZ);
        previousZ = manager.GetBallPos().z;
    }
    // At the reach time the ball is at the curve's end, over the plate, and stays there.
    manager.UpdateBallLocation(duration, duration);
    const Vector3 plate = manager.GetBallPos();
    EXPECT_EQ(plate, spline->FindPosition(1));
    // The curve reaches 17.2 forward and the release is 17.5 away, so its end is only expected
    // near the aim. The exact check is the one above, against the curve's own end.
    EXPECT_NEAR(plate.z, 0.0f, 1.0f);
    EXPECT_NEAR(plate.x, aim.x, 0.7f);
    manager.UpdateBallLocation(duration + 0.2f, duration);
    EXPECT_EQ(manager.GetBallPos(), plate);
    // The call passed 0.65 s, but the stored time stops at the duration of 0.45 s.
    EXPECT_FLOAT_EQ(manager.pitchTiming, duration);
    // Only a pitched ball follows the curve.
    manager.BuildSplinePoint(Pitch(), 0.5f, release, aim, false);
    // The curve was built just before, so it is the role alone that keeps the ball from following
    // it.
    manager.SetBallType(BallType::HitBall, {});
    const Vector3 before = manager.GetBallPos();
    manager.UpdateBallLocation(0.2f, duration);
    EXPECT_EQ(manager.GetBallPos(), before);
}

TEST_F(BallManagerTest, ASampleCurveLeavesTheBallAlone) {
    manager.SetBallType(BallType::HitBall, {});
    // A position off the curve and a role other than PitchBall make any change by the sample
    // visible.
    manager.ballObject->transform()->SetPosition(Vector3(3, 3, 3));
    manager.BuildSplinePoint_Sample(Pitch(), 1.0f, Vector3(0, 1.8f, 17.5f), Vector3(0, 0.8f, 0));
    EXPECT_EQ(manager.ballType, BallType::HitBall);
    EXPECT_EQ(manager.GetBallPos(), Vector3(3, 3, 3));
    // The helper object used to place the sample must be gone when the call returns.
    EXPECT_FALSE(engine::Object::Find("BallSplineSample"));
}

TEST_F(BallManagerTest, ASampleAfterOthersGivesTheCurveAFirstSampleGives) {
    // Releases and aims, the last aimed where the sample first stands (no turn toward it).
    struct Sample {
        float ratio;
        Vector3 release, aim;
    };
    // In the last row the aim coincides with the start, so there is no direction to turn to. A
    // rotation left from the third sample would show up there.
    const Sample samples[] = {
        {1.0f, Vector3(0, 1.8f, 17.5f), Vector3(0, 0.8f, 0)},
        {0.2f, Vector3(-0.6f, 2.0f, 17.0f), Vector3(0.4f, 0.3f, 0)},
        {0.7f, Vector3(0.5f, 1.7f, 18.0f), Vector3(-0.3f, 1.1f, 0)},
        {0.5f, Vector3(0, 1.8f, 17.5f), Vector3(0, 0.8f, manager.throwDistance)},
    };
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.ratio);
        manager.BuildSplinePoint_Sample(Pitch(), s.ratio, s.release, s.aim);
        BallManager fresh;
        // The fresh manager is never initialized, so the distance the sample starts from has to be
        // copied by hand.
        fresh.throwDistance = manager.throwDistance;
        fresh.BuildSplinePoint_Sample(Pitch(), s.ratio, s.release, s.aim);
        // Compared exactly: the manager that built earlier samples and the one that built none
        // must go through the same arithmetic from the same starting state.
        EXPECT_EQ(manager.splineBall->GetRotation(), fresh.splineBall->GetRotation());
        EXPECT_EQ(manager.splineBall->GetStartPos(), fresh.splineBall->GetStartPos());
        for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_EQ(manager.splineBall->FindPosition(t), fresh.splineBall->FindPosition(t));
        EXPECT_EQ(manager.splineZeroPos, fresh.splineZeroPos);
    }
    EXPECT_FALSE(engine::Object::Find("BallSplineSample"));
}

TEST_F(BallManagerTest, TheLandingMarkGrowsWithTheBallsHeightAndGoesAtTheImpact) {
    manager.OnHit(Vector3(4, 0, 30));
    manager.UpdateBallIndicator();
    engine::Ref<engine::Projector> decal = manager.ballIndicator->GetComponent<engine::Projector>();
    // The sizes fit 0.5 + 0.15 * height: 0.5 at height 0 and 0.5 + 3.75 = 4.25 at height 25. At
    // height 80 this would give 12.5, but the size is capped at 8.
    EXPECT_FLOAT_EQ(decal->orthographicSize, 0.5f);
    EXPECT_EQ(manager.ballIndicator->transform()->position(), Vector3(4, 5, 30));
    manager.ballObject->transform()->SetPosition(Vector3(4, 25, 30));
    manager.UpdateBallIndicator();
    EXPECT_FLOAT_EQ(decal->orthographicSize, 4.25f);
    manager.ballObject->transform()->SetPosition(Vector3(4, 80, 30));
    manager.UpdateBallIndicator();
    EXPECT_FLOAT_EQ(decal->orthographicSize, 8.0f);
    // In flight the frame update follows the ball; after the first impact the mark is hidden.
    manager.MakeHitBall(Vector3(0, 1, 0), 30, 0, BallPhysicsUtil::RevertForce(35 * 0.145f), false, 0, 0);
    manager.FixedUpdate(0.02f);
    manager.Update();
    EXPECT_TRUE(manager.ballIndicator->ActiveSelf());
    EXPECT_FLOAT_EQ(manager.ballIndicator->transform()->position().x, manager.GetBallPos().x);
    while (!manager.ballPhysics->IsImpacted()) manager.FixedUpdate(0.02f);
    // The loop above has no bound of its own and relies on the launch having built a path that
    // comes down. It stops at the first impact, and a single Update then has to hide the mark.
    manager.Update();
    EXPECT_FALSE(manager.ballIndicator->ActiveSelf());
}

TEST_F(BallManagerTest, LaunchesKeepTheRoleTheCallerSet) {
    engine::Ref<engine::TrailRenderer> trail = manager.ballTrail->GetComponent<engine::TrailRenderer>();
    // Only the difference is checked, because setting up the ball may already have cleared the
    // trail.
    const int clears = trail->ClearCount();
    manager.SetBallType(BallType::PitchBall, {});
    manager.MakeHitBall(Vector3(0, 1, 0.5f), 20, 10, BallPhysicsUtil::RevertForce(40 * 0.145f), true, 3, 0.5f);
    EXPECT_EQ(manager.ballType, BallType::PitchBall);
    EXPECT_TRUE(manager.ballPhysics->IsActive());
    EXPECT_TRUE(manager.ballPhysics->NEW_AIR_RESIST);
    EXPECT_FLOAT_EQ(manager.ballPhysics->GetLRDegree(), 10);
    EXPECT_FLOAT_EQ(manager.ballPhysics->GetMass(), 0.145f);
    EXPECT_TRUE(manager.ballPhysics->GetBallBounceItem(0)->GetSlice());
    // One clear for the role change and the launch together; without it the trail would join the
    // old position to the new start.
    EXPECT_EQ(trail->ClearCount(), clears + 1);
    // The catcher's return throw: 12 m/s at 20 degrees, shown as a direction throw without drag.
    manager.MakeDirectionalThrowBall(Vector3(0, 1.5f, -0.5f), Vector3(0, 0, 1), 20, 1.74f);
    EXPECT_EQ(manager.ballType, BallType::DirectionThrowBall);
    // The hit before this one switched drag on, so the throw has to set the flag itself and not
    // inherit it.
    EXPECT_FALSE(manager.ballPhysics->NEW_AIR_RESIST);
    // 1.74 / 0.145 = 12 m/s: a throw's force is its speed times the mass.
    EXPECT_NEAR(manager.ballPhysics->GetBallBounceItem(0)->GetVelocity(), 12.0f, 1e-4f);
}

TEST_F(BallManagerTest, AThrownBallIsHiddenAfterItsDestroyTime) {
    manager.MakeThrowBall(Vector3(0, 1.5f, 30), Vector3(0, 0, -1), 5, 30 * 0.145f, true);
    // The time is set after the launch, because a launch clears it.
    manager.SetDestroyTime(0.5f);
    // 24 steps are 0.48 s, just short of 0.5, and the two steps further down make 0.52. The count
    // avoids 25 steps, where rounding would decide which side of 0.5 the sum falls on.
    for (int i = 0; i < 24; ++i) manager.FixedUpdate(0.02f);
    manager.Update();
    EXPECT_EQ(manager.ballType, BallType::ThrowBall);
    manager.FixedUpdate(0.02f);
    manager.FixedUpdate(0.02f);
    manager.Update();
    EXPECT_EQ(manager.ballType, BallType::None);
    // Every throw disarms it again.
    manager.MakeThrowBall(Vector3(0, 1.5f, 30), Vector3(0, 0, -1), 5, 30 * 0.145f, true);
    // 60 steps are 1.2 s, far beyond the earlier 0.5 s, so a destroy time left over from the first
    // throw would hide the ball.
    for (int i = 0; i < 60; ++i) manager.FixedUpdate(0.02f);
    manager.Update();
    EXPECT_EQ(manager.ballType, BallType::ThrowBall);
}

TEST_F(BallManagerTest, ALaunchThatCanNeverBeBuiltGivesUpAfterItsBound) {
    engine::Log::SetEnabled(true);
    // Counting starts after the lines already logged, so failures from earlier launches do not
    // enter the sum.
    const size_t before = engine::Log::Lines().size();
    manager.OnHit(Vector3(0, 1, 0));
    // No attempt can succeed with a force that is not a number, so without a bound the retry would
    // never end.
    manager.MakeHitBall(Vector3(0, 1, 0), 20, 0, std::numeric_limits<float>::quiet_NaN(), false, 0, 0);
    int failures = 0;
    const std::vector<std::string> lines = engine::Log::Lines();
    for (size_t i = before; i < lines.size(); ++i) failures += lines[i].find("AddForce Error!!") != std::string::npos;
    // Each attempt logs its failure once, which makes the number of lines the number of attempts.
    EXPECT_EQ(failures, BallManager::MaxLaunchAttempts);
    EXPECT_TRUE(LogContains("launch failed after"));
    EXPECT_FALSE(manager.ballPhysics->IsActive());
    EXPECT_EQ(manager.ballType, BallType::HitBall);
    // The next launch builds normally.
    manager.MakeHitBall(Vector3(0, 1, 0), 20, 0, BallPhysicsUtil::RevertForce(30 * 0.145f), false, 0, 0);
    EXPECT_TRUE(manager.ballPhysics->IsActive());
}

TEST_F(BallManagerTest, ResetHidesTheBallAtTheOriginWithoutAPath) {
    manager.OnHit(Vector3(0, 1, 0));
    manager.MakeHitBall(Vector3(0, 1, 0), 20, 0, BallPhysicsUtil::RevertForce(30 * 0.145f), false, 0, 0);
    // 0.4 s of flight moves the ball and its clock away from zero, so the checks below depend on
    // what Reset does.
    for (int i = 0; i < 20; ++i) manager.FixedUpdate(0.02f);
    manager.Reset();
    EXPECT_EQ(manager.ballType, BallType::None);
    EXPECT_FALSE(manager.ballObject->ActiveSelf());
    EXPECT_EQ(manager.GetBallPos(), Vector3::zero);
    EXPECT_FALSE(manager.ballPhysics->IsActive());
    EXPECT_FLOAT_EQ(manager.ballPhysics->GetLiveTime(), 0.0f);
}

TEST_F(BallManagerTest, WithoutABallInTheSceneNothingHappens) {
    // The fixture's manager has lost its ball here and is not used again; a new manager meets the
    // empty scene instead.
    engine::Object::DestroyImmediate(manager.ballObject);
    BallManager empty;
    empty.Initialize();
    EXPECT_FALSE(empty.ballObject);
    EXPECT_FALSE(empty.splineBall);
    // None of these calls may assume that Initialize found a ball. The position then reads as
    // zero.
    empty.SetReportCallBack([](ObjectReportType) {});
    empty.FixedUpdate(0.02f);
    empty.Update();
    empty.MakeHitBall(Vector3::zero, 20, 0, 300, false, 0, 0);
    EXPECT_EQ(empty.GetBallPos(), Vector3::zero);
}

} // namespace
