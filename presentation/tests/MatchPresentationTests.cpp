// The match presentation's rules the match relies on: camera switches, lighting steps, the
// mechanics' camera requests and the tally of its own time.
#include "app/GameSetting.h"
#include "engine/core/Prefs.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "presentation/GameAction.h"
#include "presentation/GameCamera.h"
#include "presentation/Graphics.h"
#include "presentation/PresentationTime.h"
#include "testing/TestLighting.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

// The volumes and the camera singleton outlive a test, so they are put back here, before the
// engine itself is torn down.
class MatchPresentationTest : public engine::EngineFixture {
protected:
    void TearDown() override {
        GameSetting::fVolume_EFFECT = 1.0f;
        GameSetting::fVolume_COMMENTARY = 1.0f;
        GameSetting::fVolume_CHEERSONG = 1.0f;
        Match::GameCamera::Inst().Destroy();
        // A lock left on would make the camera refuse the switches of the next test.
        Match::GameCamera::Inst().SetLock(false);
        EngineFixture::TearDown();
    }
};

TEST_F(MatchPresentationTest, CameraSwitchesUnlessLockedOrAlreadyActiveAndRestartsTheShotTime) {
    Match::GameCamera& camera = Match::GameCamera::Inst();
    camera.Initialize();
    camera.ActiveCamera(CameraType::Batter_View_01, false);
    // The time is set by hand as a marker: a repeated request that restarted the shot would bring
    // it back to 0.
    camera.curCamTime = 2.0f;
    camera.ActiveCamera(CameraType::Batter_View_01, false); // already active
    EXPECT_FLOAT_EQ(camera.curCamTime, 2.0f);
    camera.SetLock(true);
    camera.ActiveCamera(CameraType::Pitcher_View_01, false); // locked
    EXPECT_EQ(camera.cameraType, CameraType::Batter_View_01);
    camera.SetLock(false);
    camera.ActiveCamera(CameraType::Pitcher_View_01, true);
    EXPECT_EQ(camera.cameraType, CameraType::Pitcher_View_01);
    EXPECT_FLOAT_EQ(camera.curCamTime, 0.0f);
}

TEST_F(MatchPresentationTest, ViewCameraStaysWithinTheAutoPlayCamerasAndIsSaved) {
    Match::GameCamera::CreateCameraObject();
    Match::GameCamera& camera = Match::GameCamera::Inst();
    camera.Initialize();
    // The casts allow requests that name no camera at all, such as -3. Whatever is asked for, the
    // result must lie within the range, ends included.
    for (int wanted : {-3, 4, 116, 400}) {
        camera.curViewCamera = static_cast<CameraType>(wanted);
        camera.ActiveViewCamera();
        EXPECT_GE(camera.curViewCamera, CameraType::AutoPlayCamera_01);
        EXPECT_LE(camera.curViewCamera, CameraType::AutoPlayCamera_End);
        // The default of -1 is returned when nothing was saved, and it matches no camera in the
        // range, so a missing save fails here.
        EXPECT_EQ(engine::Prefs::GetInt("ViewCameraNumber", -1), static_cast<int>(camera.curViewCamera));
        // The number is the enum value less 113: camera 116, for example, would be number 3.
        EXPECT_EQ(camera.curViewCameraNO, static_cast<int>(camera.curViewCamera) - 113);
    }
}

TEST_F(MatchPresentationTest, LightingStepIsReappliedOnlyWhenForced) {
    testing_support::TestLighting lighting(18);
    // Starting from -1 makes step 4 a real change, so the first unforced request is accepted and
    // only the second is a repeat.
    lighting.setting().stepIndex = -1;
    Vark::Models::Graphics::Change(4, -1, false);
    EXPECT_EQ(lighting.setting().stepIndex, 4);
    Vark::Models::Graphics::Change(4, -1, false);
    EXPECT_TRUE(LogContains("Graphics setting : The steps are the same and can not be set! (4)"));
    // Below the list: the first step.
    Vark::Models::Graphics::Change(-1, -1, true);
    EXPECT_EQ(lighting.setting().stepIndex, 0);
    // Extra innings keep the night step.
    Vark::Models::Graphics::Change(21, -1, false);
    EXPECT_EQ(lighting.setting().stepIndex, 17);
}

TEST_F(MatchPresentationTest, MechanicsCameraRequestsMapToTheHomeRunViews) {
    Match::GameCamera& camera = Match::GameCamera::Inst();
    camera.Initialize();
    Match::GameAction action(nullptr);
    struct Case {
        Vark::Mechanism::MCameraType request;
        CameraType camera;
    };
    const Case cases[] = {
        {Vark::Mechanism::MCameraType::HomeRun_Base1, CameraType::HomeRun_base1},
        {Vark::Mechanism::MCameraType::HomeRun_Base2, CameraType::HomeRun_base2},
        {Vark::Mechanism::MCameraType::HomeRun_Base3, CameraType::HomeRun_base3},
        {Vark::Mechanism::MCameraType::HomeRun_Score1, CameraType::HomeRun_Score1},
    };
    // The order of the rows matters after the loop: the last one leaves HomeRun_Score1 active, and
    // the failed request below must not change that.
    for (const Case& c : cases) {
        action.OnActiveCamera(c.request);
        EXPECT_EQ(camera.cameraType, c.camera);
    }
    // These two checks pin the numeric values, so an entry inserted earlier in the enum shows up
    // here.
    EXPECT_EQ(static_cast<int>(CameraType::HomeRun_base1), 45);
    EXPECT_EQ(static_cast<int>(CameraType::HomeRun_Score1), 50);
    // The cast gives a value without a matching view. Such a request is logged with its number and
    // the current camera stays.
    action.OnActiveCamera(static_cast<Vark::Mechanism::MCameraType>(7));
    EXPECT_TRUE(LogContains("ActiveCamera type convert failed! : 7"));
    EXPECT_EQ(camera.cameraType, CameraType::HomeRun_Score1);
}

// A camera cut inside a direction is one stretch of presentation time, not two; without a reader
// nothing is counted.
TEST_F(MatchPresentationTest, PresentationTimeCountsNestedWorkOnceAndOnlyWithAReader) {
    // The counter is static so that the lambda below can read it without a capture.
    static uint64_t now = 0;
    PresentationTime::Reset();
    PresentationTime::clock = nullptr;
    { PresentationTime::Scope untimed; }
    // With no clock set, a scope adds nothing to the total.
    EXPECT_EQ(PresentationTime::ticks, 0u);
    PresentationTime::clock = [] { return now; };
    {
        PresentationTime::Scope direction;
        now += 1;
        {
            // This scope opens inside another one, so its 2 ticks belong to the stretch already
            // being timed.
            PresentationTime::Scope cut;
            now += 2;
        }
        now += 4;
    }
    now += 8; // between scopes
    {
        PresentationTime::Scope step;
        now += 16;
    }
    // The outer scope gives 1 + 2 + 4 = 7 and the last one 16, together 23. Counting the nested
    // scope again would give 25, and counting the gap would add 8.
    EXPECT_EQ(PresentationTime::ticks, 23u);
    // Clock and total are shared state, so both are put back for later tests.
    PresentationTime::clock = nullptr;
    PresentationTime::Reset();
    EXPECT_EQ(PresentationTime::ticks, 0u);
}

} // namespace
