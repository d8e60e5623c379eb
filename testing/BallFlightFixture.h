/*
 * Readies one ball and the constant tables loaded beside it, launches the ball, and measures or
 * checks the path that launch worked out. A test may call LoadStadium first to give the ball
 * something to hit; Launch comes next, and Carry, ArcsInPath, RollsInPath and ExpectSegmentsMeet
 * then read the same `ball` as the latest launch left it. SetUp and TearDown pair each table's
 * Initialize with a Destroy.
 */
#pragma once
// The ball tests' world: the shipped ball, match and defence constants, and a stadium scene of
// the repository loaded so that its collision set answers the ball's casts.
#include "ball/Attribute.h"
#include "ball/BallPhysics.h"
#include "ball/BallPhysicsUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Scene.h"
#include "presentation/GraphicsReaders.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/BallPhysicsConstantsTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/GameConfigTBL.h"
#include "tables/SliceBattedBallTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ball_test {

// Names without the folder: LoadStadium adds it, so stadium_ASH is registered as
// Scenes/stadium_ASH.
constexpr const char* kStadiums[] = {"stadium_ASH", "stadium_BAY", "stadium_BRK"};

class BallFlightFixture : public testing_support::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        Attribute::RegisterReader();
        Vark::Models::Graphics::RegisterSceneReaders();
        ASSERT_TRUE(BallPhysicsConstantsTBL::Inst().Initialize());
        ASSERT_TRUE(SliceBattedBallTBL::Inst().Initialize());
        ASSERT_TRUE(AIDefenseConstTBL::Inst().Initialize());
        ASSERT_TRUE(DefaultCommonTBL::Inst().Initialize());
        ASSERT_TRUE(GameConfigTBL::Inst().Initialize());
        ball = engine::Object::Create("BaseBall")->AddComponent<BallPhysics>();
    }
    void TearDown() override {
        BallPhysicsConstantsTBL::Inst().Destroy();
        SliceBattedBallTBL::Inst().Destroy();
        AIDefenseConstTBL::Inst().Destroy();
        DefaultCommonTBL::Inst().Destroy();
        GameConfigTBL::Inst().Destroy();
        TableFixture::TearDown();
    }

    // Loads the stadium's collision set into the running scenes (one at a time).
    void LoadStadium(const std::string& name) {
        // The next scene is loaded additively, so the one before is unloaded first and a frame is
        // run to let that go through; otherwise two stadiums' colliders could answer the same
        // cast.
        if (!loaded_.empty()) {
            engine::Scenes::UnloadAsync(loaded_);
            engine::Engine::Frame();
        }
        engine::ObjectData::RegisterScene(name, "Scenes/" + name);
        auto load = engine::Scenes::LoadAsync(name, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load) << name;
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 10)) << name;
        loaded_ = name;
    }

    // A batted ball as the ball manager launches it; speed in m/s, angles in degrees.
    bool Launch(float speed, float lh, float lr = 0, bool drag = true, engine::Vector3 start = engine::Vector3(0, 1, 0)) {
        ball->NEW_AIR_RESIST = drag;
        ball->Initialize();
        ball->SetLRDegree(lr);
        ball->SetRotation(engine::Quaternion::AngleAxis(lr, engine::Vector3::up));
        ball->SetMass(BallPhysicsUtil::cfBallMass);
        ball->SetLHDegree(lh);
        ball->SetStartPos(start);
        // The speed goes in as momentum, using the mass set above: 40 m/s becomes 40 * cfBallMass
        // before RevertForce. This call comes last, when angles, mass and start are in place.
        return ball->AddForce(BallPhysicsUtil::RevertForce(speed * BallPhysicsUtil::cfBallMass), false, false);
    }
    static float Horizontal(engine::Vector3 a, engine::Vector3 b) { return std::hypot(b.x - a.x, b.z - a.z); }
    // Measured from the world origin, whatever the start was: an impact at (30, 0, 40) gives 50
    // even for a launch from (3, 1, 4), which is 45 away. For the default start the two distances
    // agree.
    float Carry() const { return Horizontal(engine::Vector3::zero, ball->GetImpactPosition(0)); }
    int ArcsInPath() const {
        int n = 0;
        for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) n += ball->GetBallBounceItem(i)->IsUsed ? 1 : 0;
        return n;
    }
    int RollsInPath() const {
        int n = 0;
        for (int i = 0; i < BallPhysicsUtil::cfBallRollCount; ++i) n += ball->GetBallRollItem(i)->GetUseItem() ? 1 : 0;
        return n;
    }
    // Every segment starts where and when the one before it ended, and the path ends at its live
    // time.
    void ExpectSegmentsMeet() const {
        // The end of the path so far: each used segment must begin here, and then moves both
        // values on.
        float clock = 0;
        engine::Vector3 at = ball->GetStartPos();
        for (int i = 0; i < BallPhysicsUtil::cfBallImpactCount; ++i) {
            const BallBounceItem* arc = ball->GetBallBounceItem(i);
            if (!arc->IsUsed) continue;
            EXPECT_NEAR(arc->GetStartTime(), clock, 1e-4f) << "arc " << i;
            EXPECT_LT(engine::Vector3::Distance(arc->GetStartPos(), at), 1e-3f) << "arc " << i;
            EXPECT_GT(arc->GetEndTime(), arc->GetStartTime()) << "arc " << i;
            clock = arc->GetEndTime();
            at = arc->GetImpactPos();
        }
        // Rolls go on from where the last used arc ended, so all arcs must come before the rolls.
        // Unlike an arc, a roll is not required to last longer than zero.
        for (int j = 0; j < BallPhysicsUtil::cfBallRollCount; ++j) {
            const BallRollItem* roll = ball->GetBallRollItem(j);
            if (!roll->GetUseItem()) continue;
            EXPECT_NEAR(roll->GetStartTime(), clock, 1e-4f) << "roll " << j;
            EXPECT_LT(engine::Vector3::Distance(roll->GetStartPos(), at), 1e-3f) << "roll " << j;
            clock = roll->GetEndTime();
            at = roll->GetImpactPos();
        }
        EXPECT_NEAR(ball->GetLiveTime(), clock, 1e-3f);
    }

    engine::Ref<BallPhysics> ball;

private:
    std::string loaded_;
};

} // namespace ball_test
