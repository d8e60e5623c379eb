// The match camera: its tweens and followers, the spline movers, the depth-of-field setter, the
// shots and the user's choices, shake and eased look, the action cameras, the mechanics' camera
// and bat-hand requests, and the shipped shots' framing.
#include "ball/BallManager.h"
#include "engine/core/Prefs.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PostProcessVolume.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "presentation/BSpline.h"
#include "presentation/CameraAuthoring.h"
#include "presentation/GameAction.h"
#include "presentation/GameCamera.h"
#include "tables/CameraDataTBL.h"
#include "tables/HitCameraMovementTBL.h"
#include "testing/TableFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

// Column order as the tests read it back: number, name, action, type, level, index, position x y
// z, rotation x y z, field of view, near, far, two flags, a clip column, look offset x y z,
// damping, shadow distance. The tests lean on exact numbers and on gaps: five auto-play rows make
// the list length 5, and GameEnd, Batter_View_03, TraceCamera_02 and BatterLinkCamera_R have no
// row, so a new row for one of them changes what several tests check.
constexpr const char* kShots =
    "Ver.20191206\n"
    "1,Batter_View_01,None,Batter_View_01,_00,2,1.5,-3,10,20,0,38,0.3,1000,True,True,-,0,0,0,0,40\n"
    "2,Batter_View_02,None,Batter_View_02,_00,0,1.5,-4,5,0,0,40,0.3,1000,False,False,-,0,0,0,0,45\n"
    "3,Pitcher_View_02,None,Pitcher_View_02,_00,1,2,10,0,180,0,34,0.3,1000,False,False,-,0,0,0,0,50\n"
    "4,TraceCamera_01,TraceTarget,TraceCamera_01,_00,0,12,-12,20,0,0,55,0.3,1000,False,False,-,0,3,-8,0.3,120\n"
    "5,AutoPlayCamera_01,None,AutoPlayCamera_01,_00,0,6,-25,12,0,0,45,0.3,1000,False,False,-,0,0,0,0,100\n"
    "6,AutoPlayCamera_02,None,AutoPlayCamera_02,_00,1,6,-25,12,0,0,45,0.3,1000,False,False,-,0,0,0,0,100\n"
    "7,AutoPlayCamera_03,None,AutoPlayCamera_03,_00,2,6,-25,12,0,0,45,0.3,1000,False,False,-,0,0,0,0,100\n"
    "8,AutoPlayCamera_04,None,AutoPlayCamera_04,_00,3,6,-25,12,0,0,45,0.3,1000,False,False,-,0,0,0,0,100\n"
    "9,AutoPlayCamera_05,None,AutoPlayCamera_05,_00,4,6,-25,12,0,0,45,0.3,1000,False,False,-,0,0,0,0,100\n"
    "10,Pitcher_come_R,None,Pitcher_come_R,_00,0,1.6,14,0,0,0,32,0.3,1000,True,False,-,0,0,0,0,30\n"
    "11,Steal_Defense,StealDefense,Steal_Defense,_00,8,4,30,10,-120,0,35,0.3,1000,False,False,-,0,2,-5,0.25,60\n";
// Joined to shot 10 by its number. No other shot here has focus data, which is why Batter_View_01
// must switch depth of field off. The last three values are focus distance 3.5, aperture 2.8 and
// focal length 85.
constexpr const char* kFocus = "Ver.20191206\n10,Pitcher_come_R,Object,0,0,0,3.5,2.8,85\n";

// Drives one component by hand, outside the engine's loop, so nothing else on the camera object
// advances. A step is 0.02 s, so 50 steps make one second.
void Steps(engine::Component& tween, int count) {
    for (int i = 0; i < count; ++i) tween.FixedUpdate();
}

// A camera object as the match scene has it, over a small shot table.
class CameraTest : public testing_support::TableFixture {
protected:
    // The order matters: stored choices are cleared and the tables filled before anything reads
    // them, and the camera object must exist before Initialize, which finds it by name and
    // otherwise leaves the camera unbound.
    void SetUp() override {
        TableFixture::SetUp();
        for (const char* key : {"ViewCameraNumber", "BatterCameraNumber", "PitcherCameraNumber"})
            engine::Prefs::DeleteKey(key);
        PutTable("CameraData", kShots);
        PutTable("CameraData_DOF", kFocus);
        ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
        object = Match::GameCamera::CreateCameraObject();
        camera.Initialize();
        ASSERT_TRUE(camera.camera);
    }
    // The camera is a singleton that outlives the fixture, so a lock set by one test would
    // silently block the shots of the next.
    void TearDown() override {
        // Tests point this at a GameManager local to their body, which is already gone here, so it
        // is cleared before Destroy or any later call can read it.
        Match::Instance::gameMgr = nullptr;
        camera.Destroy();
        camera.SetLock(false);
        // A test's callback captures a local vector by reference and must not be called after that
        // test has ended.
        Match::GameCamera::onShadowDistance = nullptr;
        CameraDataTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    Vector3 Position() const { return object->transform()->localPosition(); }
    Vector3 Forward() const { return object->transform()->Forward(); }
    // Stands for the start of a new match: the stored view choices are read again and the state of
    // the previous match must be gone.
    void Reinitialize() {
        camera.Destroy();
        camera.Initialize();
    }

    // A reference to the shared instance, not a fresh camera per test; whatever a test changes
    // stays until SetUp or TearDown undoes it.
    Match::GameCamera& camera = Match::GameCamera::Inst();
    Ref<engine::Object> object;
};

// ---- bad rows ----

TEST_F(CameraTest, RowsWithUnknownCodesAreRefusedOrNeverShown) {
    // An unknown name fails the file's load (the loader logs it and keeps the stored shots).
    PutTable("CameraData", std::string(kShots) +
                               "12,Odd,None,NoSuchShot,_00,0,1,0,0,0,0,40,0.3,1000,False,False,-,0,0,0,0,40\n");
    // Drops the rows loaded by SetUp, so that the next Initialize has to parse the changed text.
    CameraDataTBL::Inst().Destroy();
    EXPECT_THROW(CameraDataTBL::Inst().Initialize(), std::exception);
    // A number outside the camera types loads but no request reaches it.
    PutTable("CameraData", std::string(kShots) +
                               "12,Odd,None,300,_00,0,1,0,0,0,0,40,0.3,1000,False,False,-,0,0,0,0,40\n"
                               "13,Deep,None,GameEnd,9,0,1,0,0,0,0,40,0.3,1000,False,False,-,0,0,0,0,40\n");
    CameraDataTBL::Inst().Destroy();
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    // Makes the camera initialise again after the reload, so the setter queried below belongs to
    // the new rows. Row 12 has an unknown type number, while row 13 has a known type but the level
    // 9; neither may be handed out.
    Reinitialize();
    for (CameraType type : {static_cast<CameraType>(300), CameraType::GameEnd})
        EXPECT_EQ(camera.cameraSetter->GetCameraData(type), nullptr) << static_cast<int>(type);
}

// ---- tweens ----

TEST(CameraEase, IsAnSCurveClampedAtBothEnds) {
    // The tolerance of 1e-3 is tight enough to pin the curve: the familiar 3u² - 2u³ gives 0.1563
    // at 0.25 and would fail against 0.1667. Inputs of -1 and 3 check the clamping.
    const struct {
        float u, e;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.1667f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(Match::CameraEase(c.u), c.e, 1e-3f) << c.u;
}

TEST_F(CameraTest, TweenWaitsItsDelayPassesTheMidpointAndEndsOnItsValue) {
    Ref<Match::SmoothFov> fov = camera.camSmoothFov();
    fov->Set(30, 50, 0.5f, 1.0f);
    const struct {
        int steps; // of 0.02 s, counted from Set
        float value;
        // With a delay of 0.5 s and a duration of 1 s, 25 steps reach 0.5 s, where the value is
        // still 30. 50 steps reach 1.0 s, half way, so 40. 76 steps are one more than the exact
        // 75, which leaves room for float rounding before the tween must report that it has
        // stopped.
        bool running;
    } cases[] = {{25, 30, true}, {50, 40, true}, {76, 50, false}};
    int done = 0;
    for (const auto& c : cases) {
        // The step counts are totals since Set, so just the difference to the previous case is
        // run: 25, then 25, then 26.
        Steps(*fov, c.steps - done);
        done = c.steps;
        EXPECT_NEAR(camera.camera->fieldOfView, c.value, 1e-3f) << c.steps;
        EXPECT_EQ(fov->IsRunning(), c.running) << c.steps;
    }
}

TEST_F(CameraTest, TweensStartFromTheCurrentValueWhereAskedAndStopWhereTheyStand) {
    camera.camera->fieldOfView = 21;
    Ref<Match::SmoothFov> fov = camera.camSmoothFov();
    // A start value of -1 means "from where the camera is now". From 21 to 13 over 2 s, 50 steps
    // are half way: 21 - 8 / 2 = 17.
    fov->Set(-1, 13, 0, 2);
    EXPECT_FLOAT_EQ(fov->orig, 21);
    Steps(*fov, 50);
    const float mid = camera.camera->fieldOfView;
    EXPECT_NEAR(mid, 17, 1e-3f);
    // Stop neither jumps to the end value nor goes back to the start, so a further second of steps
    // must leave 17 untouched.
    fov->Stop();
    Steps(*fov, 50);
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, mid);

    Ref<Match::SmoothMove> move = camera.camMove();
    object->transform()->SetPosition(Vector3(0, 1, 0));
    move->Set(Vector3(10, 1, 0), 0, 1);
    // 60 steps are 1.2 s, safely past the 1 s duration, so the end value is checked and not a
    // point on the curve.
    Steps(*move, 60);
    EXPECT_NEAR(object->transform()->position().x, 10, 1e-4f);

    Ref<Match::SmoothPositionLook> look = camera.camPosLook();
    // From the origin, a look that ends on (5, 0, 0) points straight along +x, so the x part of
    // Forward is 1.
    object->transform()->SetPosition(Vector3());
    look->Set(Vector3(0, 0, 5), Vector3(5, 0, 0), 0, 1);
    Steps(*look, 60);
    EXPECT_NEAR(Forward().x, 1, 1e-4f) << "looks at the end point";
}

TEST_F(CameraTest, PauseHoldsTheTweensAndTheLookAtButNotTheZoom) {
    Match::GameManager gm;
    Match::Instance::gameMgr = &gm;
    // The pause flag is read through Instance::gameMgr, so the manager has to be published first.
    // Its address stays there after the test body ends, until TearDown clears it.
    gm.gameInfo->pause = true;
    object->transform()->SetPosition(Vector3());
    Ref<engine::Object> target = engine::Object::Create("Runner");
    target->transform()->SetPosition(Vector3(20, 0, 0));
    Ref<Match::SmoothFov> fov = camera.camSmoothFov();
    camera.camera->fieldOfView = 30;
    fov->Set(30, 50, 0, 1);
    Steps(*fov, 20);
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 30);
    // The clock itself must stand still: if time ran on during a pause, the tween would jump ahead
    // as soon as play resumed.
    EXPECT_FLOAT_EQ(fov->playbackTime, 0);
    Ref<Match::SmoothLookAt> look = camera.camLookAt();
    look->SetTarget(target);
    // Without smoothing a single LateUpdate turns the camera fully, so the checks before and after
    // the pause need no series of steps.
    look->smooth = false;
    const Vector3 before = Forward();
    look->LateUpdate();
    EXPECT_EQ(Forward(), before);
    Ref<Match::SmoothZoomIn> zoom = object->AddComponent<Match::SmoothZoomIn>();
    zoom->SetTarget(target);
    zoom->LateUpdate();
    // The zoom is linear in distance, from 50 degrees at 0 m to 10 degrees at 50 m. The target is
    // 20 m away, so 50 - 40 * 0.4 = 34, and this is reached although the game is paused.
    EXPECT_NEAR(camera.camera->fieldOfView, 50 - 40 * 20.0f / 50, 1e-3f);
    gm.gameInfo->pause = false;
    look->LateUpdate();
    EXPECT_NEAR(Forward().x, 1, 1e-4f);
    target->transform()->SetPosition(Vector3(80, 0, 0));
    zoom->LateUpdate();
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 10) << "10 degrees at 50 m and beyond";
}

// ---- spline movers ----

TEST_F(CameraTest, SplineNeedsFourControlPointsAndMoversStopWithoutTarget) {
    Ref<engine::Object> holder = engine::Object::Create("Spline");
    Ref<Match::BSpline> spline = holder->AddComponent<Match::BSpline>();
    // Three points are one short of the minimum. Initialize then fails and FindPosition answers
    // with the zero vector instead of reading past the list.
    for (int i = 0; i < 3; ++i) spline->m_controlPoints.push_back(engine::Object::Create("P")->AddComponent<Match::BSplineControlPoint>());
    EXPECT_FALSE(spline->Initialize());
    EXPECT_TRUE(LogContains("BSpline, Control Point Length <= 3"));
    EXPECT_EQ(spline->FindPosition(0.5f), Vector3());
    // With the flag off, the failure is reported through the other message, even though the three
    // points are still in the list.
    spline->hasControlPoints = false;
    EXPECT_FALSE(spline->Initialize());
    EXPECT_TRUE(LogContains("BSpline, No Control Point..."));

    Ref<Match::BSplineMover> mover = holder->AddComponent<Match::BSplineMover>();
    // The mover is started without a target. One Update must both end it and mark it complete, so
    // that code waiting for the end of the movement does not wait for ever.
    mover->SetActive();
    mover->Update();
    EXPECT_FALSE(mover->bActive);
    EXPECT_TRUE(mover->bComplete);
}

TEST_F(CameraTest, OverrunPathPutsItsMarkersOnTheBases) {
    Ref<Match::OverrunPath_CatmullRom> path = engine::Object::Create("Overrun")->AddComponent<Match::OverrunPath_CatmullRom>();
    // The markers have to be in the list before Start, which moves them to home, first, second and
    // third in that order. They are created at other places, so the index decides which base a
    // marker gets.
    for (int i = 0; i < 4; ++i) path->goBase.push_back(engine::Object::Create("Base"));
    path->Start();
    const Vector3 bases[] = {Vector3(), Vector3(19.1f, 0, 19.4f), Vector3(0, 0, 38.5f), Vector3(-19.1f, 0, 19.4f)};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(path->goBase[static_cast<size_t>(i)]->transform()->position(), bases[i]) << i;
}

// ---- shots ----

TEST_F(CameraTest, MirroredShotNegatesXAndYaw) {
    for (bool mirror : {false, true}) {
        // ActiveCamera ignores a request for the type already shown, so without this reset the
        // mirrored pass would still see the unmirrored pose.
        camera.cameraType = CameraType::None;
        camera.ActiveCamera(CameraType::Batter_View_01, mirror);
        EXPECT_EQ(Position(), Vector3(mirror ? -2.0f : 2.0f, 1.5f, -3)) << mirror;
        // Mirroring is a reflection in the plane x = 0: x goes from 2 to -2 and yaw from 20 to
        // -20, while height, depth and pitch keep their sign. The directions are compared, not the
        // angles, so equivalent angles cannot fail the test.
        const Vector3 expected = Quaternion::Euler(Vector3(10, mirror ? -20.0f : 20.0f, 0)) * Vector3(0, 0, 1);
        EXPECT_NEAR(Vector3::Distance(Forward(), expected), 0, 1e-4f) << mirror;
        EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 38);
    }
}

TEST_F(CameraTest, TheShownShotIsNotRestartedForAnotherTargetOrMirror) {
    Ref<engine::Object> ball = engine::Object::Create("Ball");
    camera.ActiveCamera(CameraType::Batter_View_01, false, ball);
    camera.curCamTime = 2;
    // Both the mirror flag and the target differ here, yet the type is the same, so the whole
    // request is dropped: position, target and running time stay as they were.
    camera.ActiveCamera(CameraType::Batter_View_01, true, engine::Object::Create("Other"));
    EXPECT_EQ(Position().x, 2);
    EXPECT_EQ(camera.goTarget, ball);
    EXPECT_FLOAT_EQ(camera.curCamTime, 2);
}

TEST_F(CameraTest, AShotTellsItsShadowDistanceFlagsAndAction) {
    std::vector<float> told;
    Match::GameCamera::onShadowDistance = [&](float d) { told.push_back(d); };
    camera.ActiveCamera(CameraType::Batter_View_01, false);
    EXPECT_TRUE(camera.isActiveCatcherArm);
    EXPECT_TRUE(camera.IsActiveName());
    camera.ActiveCamera(CameraType::TraceCamera_01, false);
    EXPECT_FALSE(camera.isActiveCatcherArm);
    EXPECT_EQ(camera.actionType, CameraActionType::TraceTarget);
    // One call per shot shown, in order, with the distance from the last column of the row.
    EXPECT_EQ(told, (std::vector<float>{40, 120}));
}

TEST_F(CameraTest, NameFlagIsOffWhileABattedBallFlies) {
    camera.ActiveCamera(CameraType::Batter_View_01, false);
    Match::GameManager gm;
    BallManager ball;
    gm.ballMgr = &ball;
    Match::Instance::gameMgr = &gm;
    for (BallType type : {BallType::PitchBall, BallType::HitBall, BallType::ThrowBall}) {
        // The flag is computed when asked, not stored with the shot: the shot stays
        // Batter_View_01, whose row allows names, and just the ball's state changes the answer.
        // The static query in Instance must agree with it.
        ball.ballType = type;
        EXPECT_EQ(camera.IsActiveName(), type != BallType::HitBall) << static_cast<int>(type);
        EXPECT_EQ(Match::Instance::Camera::isActiveName(), type != BallType::HitBall);
    }
}

TEST_F(CameraTest, TypesOutsideTheTablesOrPastTheAutoPlayListGiveNoShot) {
    Match::CameraSetter& setter = *camera.cameraSetter;
    ASSERT_EQ(setter.autoCamCount(), 5);
    // These cover negatives, zero, the numbers between the auto-play list and its End value (118
    // and 122), and values far past the tables. A lookup has to return null rather than index with
    // them.
    for (int type : {-5, 0, 118, 122, 220, 300, 100000})
        EXPECT_EQ(setter.GetCameraData(static_cast<CameraType>(type)), nullptr) << type;
    ASSERT_NE(setter.GetCameraData(CameraType::AutoPlayCamera_End), nullptr);
    // End, number 123, is an alias for the last entry of the list, so with five rows it gives the
    // fifth shot, and the row keeps its own type.
    EXPECT_EQ(setter.GetCameraData(CameraType::AutoPlayCamera_End)->type, CameraType::AutoPlayCamera_05);
    EXPECT_EQ(setter.GetCameraData(CameraType::AutoPlayCamera_03)->type, CameraType::AutoPlayCamera_03);

    // A type without rows: recorded, no action, pose and look target kept.
    Ref<engine::Object> runner = engine::Object::Create("Runner");
    camera.ActiveCamera(CameraType::TraceCamera_01, false, runner);
    const Vector3 pose = Position();
    camera.ActiveCamera(CameraType::GameEnd, false);
    EXPECT_EQ(camera.cameraType, CameraType::GameEnd);
    EXPECT_EQ(camera.actionType, CameraActionType::None);
    EXPECT_EQ(Position(), pose);
    // The request for GameEnd passes no target, and still the runner stays the look target: a type
    // without rows does not reach the code that would replace it.
    EXPECT_EQ(camera.camLookAt()->target, runner->transform());
}

TEST_F(CameraTest, StoredViewsAreClampedWhenShownAndSavedAsShown) {
    // Numbers below the list show the first view and numbers at or past its last entry show End,
    // so 117, 119 and 5000 all give End. 115 lies inside and is kept. A text under the key counts
    // as no number and gives the first view.
    const struct {
        const char* stored; // "" none, else an int, or a text stored under the key
        CameraType shown;
    } cases[] = {{"", CameraType::AutoPlayCamera_01},   {"119", CameraType::AutoPlayCamera_End},
                 {"117", CameraType::AutoPlayCamera_End}, {"115", CameraType::AutoPlayCamera_03},
                 {"-4", CameraType::AutoPlayCamera_01}, {"5000", CameraType::AutoPlayCamera_End},
                 {"text", CameraType::AutoPlayCamera_01}};
    for (const auto& c : cases) {
        // Showing a view writes its number back, so the key left by the previous case has to go,
        // or the case without a stored value would not be one.
        engine::Prefs::DeleteKey("ViewCameraNumber");
        const std::string stored = c.stored;
        if (stored == "text")
            engine::Prefs::SetString("ViewCameraNumber", "113x");
        else if (!stored.empty())
            engine::Prefs::SetInt("ViewCameraNumber", std::stoi(stored));
        Reinitialize();
        camera.ActiveViewCamera();
        EXPECT_EQ(camera.cameraType, c.shown) << c.stored;
        EXPECT_EQ(engine::Prefs::GetInt("ViewCameraNumber", -1), static_cast<int>(c.shown)) << c.stored;
    }
    // With five entries: 113 .. 116, then 123, then 113 again.
    std::vector<CameraType> cycle;
    // The last case left the camera on the first view, index 0. Six steps through five entries
    // wrap once and end on index 1, which the check of curViewCameraNO confirms.
    for (int i = 0; i < 6; ++i) cycle.push_back(camera.NextViewCamera());
    EXPECT_EQ(cycle, (std::vector<CameraType>{CameraType::AutoPlayCamera_02, CameraType::AutoPlayCamera_03,
                                               CameraType::AutoPlayCamera_04, CameraType::AutoPlayCamera_End,
                                               CameraType::AutoPlayCamera_01, CameraType::AutoPlayCamera_02}));
    EXPECT_EQ(camera.curViewCameraNO, 1);
}

TEST_F(CameraTest, BatterAndPitcherChoicesStayInTheirGroups) {
    // The batter group is 22 to 24, so 30 is outside it and falls back to the first entry, not to
    // the nearest one. The pitcher group is 25 to 28; 27 would be a valid choice there, but it is
    // not read back.
    engine::Prefs::SetInt("BatterCameraNumber", 30);
    engine::Prefs::SetInt("PitcherCameraNumber", 27);
    Reinitialize();
    camera.ActiveBatterCamera(false);
    EXPECT_EQ(camera.cameraType, CameraType::Batter_View_01);
    EXPECT_EQ(engine::Prefs::GetInt("BatterCameraNumber"), 22);
    EXPECT_EQ(camera.NextBatterCamera(false), CameraType::Batter_View_02);
    // Batter_View_03 has no row in the small table. The cycle follows the numbers of the group and
    // does not skip a view for lack of a shot.
    EXPECT_EQ(camera.NextBatterCamera(false), CameraType::Batter_View_03);
    EXPECT_EQ(camera.NextBatterCamera(false), CameraType::Batter_View_01) << "24 wraps to 22";
    EXPECT_EQ(camera.curPitcherCamera, CameraType::Pitcher_View_01) << "the pitcher view is never restored";

    // A type outside the pitcher group is refused as a whole: neither the remembered choice nor
    // the shown shot changes.
    camera.SetPitcherCamera(CameraType::Max, false);
    EXPECT_EQ(camera.curPitcherCamera, CameraType::Pitcher_View_01);
    EXPECT_EQ(camera.cameraType, CameraType::Batter_View_01);
    camera.SetPitcherCamera(CameraType::Pitcher_View_02, true);
    EXPECT_EQ(camera.cameraType, CameraType::Pitcher_View_02);
    // The row has x = 1, and the mirror flag turns it into -1.
    EXPECT_EQ(Position(), Vector3(-1, 2, 10));
    EXPECT_EQ(engine::Prefs::GetInt("PitcherCameraNumber"), 26);
    camera.curPitcherCamera = CameraType::Pitcher_View_04;
    EXPECT_EQ(camera.NextPitcherCamera(false), CameraType::Pitcher_View_01) << "28 wraps to 25";
    camera.ActivePitcherCamera_Classic(false, CameraType::Pitcher_View_02);
    EXPECT_EQ(camera.curPitcherCamera, CameraType::Pitcher_View_02);
}

TEST_F(CameraTest, LockStopsShotsTraceAndShakeButNotTheShotTime) {
    camera.ActiveCamera(CameraType::Batter_View_01, false);
    camera.SetLock(true);
    camera.ActiveCamera(CameraType::TraceCamera_01, false);
    EXPECT_EQ(camera.cameraType, CameraType::Batter_View_01);
    camera.Shake();
    for (int i = 0; i < 5; ++i) camera.FixedUpdate();
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 38);
    // Five steps of 0.02 s: the time of the shot goes on while locked, although neither the
    // requested shot nor the shake took effect.
    EXPECT_NEAR(camera.curCamTime, 0.1f, 1e-5f);
}

TEST_F(CameraTest, ShakePeaksOneAndAHalfDegreesAboveAndEndsNearTheStart) {
    camera.camera->fieldOfView = 30;
    camera.Shake();
    float peak = 0;
    int steps = 0;
    // The limit of 100 steps ends the loop if shakeTime never runs out, so a broken shake fails
    // the step check below instead of hanging the run.
    while (camera.shakeTime > 0 && steps < 100) {
        camera.FixedUpdate();
        peak = std::max(peak, camera.camera->fieldOfView);
        ++steps;
    }
    // Two cycles last 0.3 s, which is 15 steps; the sixteenth allows for float rounding.
    EXPECT_LE(steps, 16) << "two cycles of 0.15 s";
    // The wave's crest is 1.5 degrees; the 0.02 s steps come within 0.1 of it.
    EXPECT_LE(peak, 31.5f + 1e-4f);
    EXPECT_GT(peak, 31.39f);
    const float last = camera.camera->fieldOfView;
    EXPECT_NEAR(last, 30, 0.5f);
    camera.FixedUpdate();
    // The shake leaves the field of view at its last value, within half a degree of the start, and
    // does not restore 30. Code that needs the exact value must set it again.
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, last) << "not reset afterwards";
}

TEST_F(CameraTest, EasedLookClosesOnTheTargetAtARateProportionalToTheDistance) {
    Ref<engine::Object> runner = engine::Object::Create("Runner");
    runner->transform()->SetPosition(Vector3(10, 0, 0));
    camera.SetTarget(runner);
    // Entering the mode takes the target's present position, (10, 0, 0), as the starting point of
    // the eased look.
    camera.SetAfterError(true);
    EXPECT_EQ(camera.targetAfterError, Vector3(10, 0, 0));
    runner->transform()->SetPosition(Vector3(20, 0, 0));
    camera.FixedUpdate();
    // The gap is 20 - 10 = 10, and a step closes 0.02 of it, so x becomes 10.2. The next step
    // would start from a gap of 9.8 and move a little less.
    EXPECT_NEAR(camera.targetAfterError.x, 10.2f, 1e-4f);
    // Even the same object counts as a new target, so SetAfterError has to be called after
    // SetTarget.
    camera.SetTarget(runner);
    EXPECT_FALSE(camera.isAfterError) << "a new target leaves the mode";
}

TEST_F(CameraTest, ANewMatchForgetsThePreviousScenesTargetShakeAndEasedLook) {
    Ref<engine::Object> runner = engine::Object::Create("Runner");
    camera.SetTarget(runner);
    camera.SetAfterError(true);
    camera.Shake();
    engine::Object::DestroyImmediate(runner);
    // The camera does not keep its target alive. After the object is destroyed, the handle tests
    // false and TargetPos falls back to the zero vector.
    EXPECT_FALSE(camera.goTarget) << "a weak handle";
    EXPECT_EQ(camera.TargetPos(), Vector3());
    Reinitialize();
    EXPECT_FALSE(camera.isAfterError);
    EXPECT_FLOAT_EQ(camera.shakeTime, 0);
    EXPECT_EQ(camera.cameraType, CameraType::None);
    camera.camera->fieldOfView = 44;
    camera.FixedUpdate();
    // A shake carried over from the old match would move the value away from 44 in this step.
    EXPECT_FLOAT_EQ(camera.camera->fieldOfView, 44);
}

TEST_F(CameraTest, MissingCameraObjectOrComponentIsLoggedAndLeavesTheCameraUnbound) {
    camera.Destroy();
    engine::Object::DestroyImmediate(object);
    camera.Initialize();
    EXPECT_TRUE(LogContains("[CAMERA] object find failed!"));
    EXPECT_FALSE(camera.camera);
    // An object with the right name but no camera component gets past the first check and fails at
    // the second, which has its own message.
    engine::Object::Create(Match::GameCamera::kCameraObjectName);
    camera.Initialize();
    EXPECT_TRUE(LogContains("[CAMERA] camera find failed!"));
    camera.ActiveCamera(CameraType::Batter_View_02, false);
    // With nothing bound, the request is still recorded, so callers may ask for shots without
    // testing for a camera first.
    EXPECT_EQ(camera.cameraType, CameraType::Batter_View_02);
}

TEST_F(CameraTest, ActionCamerasAreRegisteredOnceUnlessForced) {
    // The refused camera is destroyed with its unique_ptr, and the registered one stays. The
    // dynamic_cast below shows that it is still the trace camera.
    camera.AddACamera(CameraActionType::TraceTarget, std::make_unique<Match::StealDefenseCamera>(), false);
    EXPECT_TRUE(LogContains("already exist camera : TraceTarget"));
    camera.ActiveCamera(CameraType::TraceCamera_01, false);
    EXPECT_NE(dynamic_cast<Match::TraceTargetCamera*>(camera.CurACamera()), nullptr);
    camera.AddACamera(CameraActionType::TraceTarget, std::make_unique<Match::StealDefenseCamera>(), true);
    // The replacement takes effect at once, without another ActiveCamera call. A pointer taken
    // from CurACamera before a forced AddACamera must not be used afterwards.
    EXPECT_NE(dynamic_cast<Match::StealDefenseCamera*>(camera.CurACamera()), nullptr);
}

TEST_F(CameraTest, ZoomShotFliesInFromBehindTheMound) {
    camera.ActivePitcherZoomCamera(true, true);
    EXPECT_EQ(camera.cameraType, CameraType::Pitcher_ZoomInCam_L);
    // The small table has no row for this type, so the start position comes from the code and not
    // from a shot.
    EXPECT_EQ(object->transform()->position(), Vector3(1, 3, 40));
    EXPECT_TRUE(camera.camMove()->IsRunning());
    EXPECT_FLOAT_EQ(camera.camMove()->delay, 0.25f);
    EXPECT_FLOAT_EQ(camera.camMove()->duration, 0.75f);
}

TEST_F(CameraTest, ThrowToTheInfieldWidensOnlyANarrowView) {
    for (float fov : {8.0f, 13.0f, 40.0f}) {
        // A tween left running by the previous case would make the IsRunning check true for a view
        // that needs no widening.
        camera.camSmoothFov()->Stop();
        camera.camera->fieldOfView = fov;
        camera.SetupThrowToInfieldCam(0.5f);
        // The limit is strict: 8 starts a tween to 13, while exactly 13 and 40 are left alone. 30
        // steps are 0.6 s, enough to finish the 0.5 s tween.
        EXPECT_EQ(camera.camSmoothFov()->IsRunning(), fov < 13) << fov;
        Steps(*camera.camSmoothFov(), 30);
        EXPECT_FLOAT_EQ(camera.camera->fieldOfView, fov < 13 ? 13 : fov) << fov;
    }
}

TEST_F(CameraTest, DefenderCameraTracesTheBallUnlessTheShotFollowsIt) {
    const struct {
        CameraType shown;
        bool overrun;
        CameraType after;
    } cases[] = {{CameraType::TraceCamera_01, true, CameraType::TraceCamera_01},
                 {CameraType::Batter_View_01, false, CameraType::TraceCamera_02},
                 {CameraType::BatterLinkCamera_R, false, CameraType::BatterLinkCamera_R},
                 {CameraType::BatterLinkCamera_R, true, CameraType::TraceCamera_02}};
    for (const auto& c : cases) {
        camera.cameraType = CameraType::None;
        camera.ActiveCamera(c.shown, false);
        // Without a row for this shot ActiveCamera sets the action to None, so it is set by hand
        // to what a linked shot would have.
        if (c.shown == CameraType::BatterLinkCamera_R) camera.actionType = CameraActionType::BatterLink;
        camera.CheckDefenderCamera(c.overrun);
        EXPECT_EQ(camera.cameraType, c.after) << static_cast<int>(c.shown) << c.overrun;
    }
}

// ---- depth of field ----

TEST_F(CameraTest, FocusFollowsTheShotsRule) {
    ASSERT_TRUE(camera.dofSetter);
    Ref<engine::DepthOfField> dof = camera.dofSetter->dof;
    object->transform()->SetPosition(Vector3());
    object->transform()->SetRotation(Quaternion::identity);
    Ref<engine::Object> target = engine::Object::Create("Pitcher");
    target->transform()->SetPosition(Vector3(1, 0, 7));
    using F = CameraData::DOF::FocusType;
    const struct {
        F type;
        bool withTarget;
        Vector3 point;
        bool active;
        float distance;
    } cases[] = {{F::Object, true, Vector3(), true, 7},       {F::Object, false, Vector3(), false, 0},
                 {F::Position, false, Vector3(0, 0, -4), true, -4}, {F::Distance, true, Vector3(), true, 3.5f}};
    for (const auto& c : cases) {
        CameraData::DOF shot;
        shot.focusType = c.type;
        shot.focusPosition = c.point;
        shot.focusDistance = 3.5f;
        shot.aperture = 2.8f;
        shot.focalLength = 85;
        camera.dofSetter->Apply(shot, c.withTarget ? target : Ref<engine::Object>());
        EXPECT_EQ(dof->active, c.active) << static_cast<int>(c.type);
        if (!c.active) continue;
        EXPECT_NEAR(dof->focusDistance.value, c.distance, 1e-4f) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(dof->aperture.value, 2.8f);
        EXPECT_FLOAT_EQ(dof->focalLength.value, 85);
    }
    camera.dofSetter->Apply(std::nullopt, target);
    EXPECT_FALSE(dof->active) << "a shot without depth of field";
}

TEST_F(CameraTest, ShotsHandTheirFocusToTheSetterWithTheTarget) {
    Ref<engine::DepthOfField> dof = camera.dofSetter->dof;
    Ref<engine::Object> pitcher = engine::Object::Create("Pitcher");
    pitcher->transform()->SetPosition(Vector3(0, 1.6f, 18.44f));
    camera.ActiveCamera(CameraType::Pitcher_come_R, false, pitcher);
    EXPECT_TRUE(dof->active);
    // The camera stands at z = 14 and looks along +z, so the pitcher at 18.44 is 4.44 away. After
    // he moves to 20, the LateUpdate below must give 6.
    EXPECT_NEAR(dof->focusDistance.value, 4.44f, 1e-3f);
    pitcher->transform()->SetPosition(Vector3(0, 1.6f, 20));
    camera.dofSetter->LateUpdate();
    EXPECT_NEAR(dof->focusDistance.value, 6, 1e-3f) << "a moving target stays in focus";
    camera.SetTarget({});
    // Clearing the target takes effect at once, with no LateUpdate in between.
    EXPECT_FALSE(dof->active);
    camera.ActiveCamera(CameraType::Batter_View_01, false, pitcher);
    EXPECT_FALSE(dof->active);
}

TEST_F(CameraTest, TheFirstVolumeWithADepthOfFieldInChildOrderWins) {
    Ref<engine::Object> group = engine::Object::Create("Group");
    std::vector<Ref<engine::PostProcessProfile>> profiles;
    for (const char* name : {"Plain", "First", "Second"}) {
        Ref<engine::Object> child = engine::Object::Create(name);
        child->SetParent(group, false);
        auto profile = engine::Resources::Register(std::string("PostProcess/") + name,
                                                   std::make_unique<engine::PostProcessProfile>(name));
        if (std::string(name) != "Plain") profile->AddSettings<engine::DepthOfField>();
        child->AddComponent<engine::PostProcessVolume>()->profile = profile;
        profiles.push_back(profile);
    }
    // Child 0 has a profile without depth of field and child 1 is switched off, so a search that
    // took the first volume, or just active ones, would end on the wrong child.
    group->Child(1)->SetActive(false);
    Ref<DepthOfFieldSetter> setter = DepthOfFieldSetter::Setup(camera.camera, group);
    ASSERT_TRUE(setter);
    EXPECT_EQ(setter->gameObject()->Name(), "First") << "inactive ones are searched too";
    EXPECT_EQ(setter->dof, profiles[1]->GetSetting<engine::DepthOfField>());
    EXPECT_FALSE(DepthOfFieldSetter::Setup(camera.camera, engine::Object::Create("Empty")));
    EXPECT_TRUE(LogContains("[DOF] Depth Of Field object not found."));
}

// ---- action cameras ----

TEST_F(CameraTest, BattedBallFlightScalesWithTheAimPointsDistance) {
    ASSERT_TRUE(HitCameraMovementTBL::Inst().Initialize());
    // Expected values are built from the loaded table, so tuning its numbers does not break the
    // test. Entries 0 and 1 bound the distance; 2 to 7 are near and far pairs for move x, y and z;
    // 14 and 15 are the pair for the field of view. 8 and 11 scale the flight time, with 9 and 12
    // as the shortest durations.
    auto T = [](int n) { return HitCameraMovementTBL::GetData(n); };
    const struct {
        Vector3 aim;
        float t;
        float m; // expected lerp parameter
    } cases[] = {{Vector3(0, 0, T(0) / 2), 2, 0}, {Vector3(3, 0, T(1) * 2), 2, 1},
                 {Vector3(-1, 0, (T(0) + T(1)) / 2), 0.01f, 0.5f}};
    for (const auto& c : cases) {
        const Match::TraceHitCamera::Plan plan = Match::TraceHitCamera::MakePlan(c.aim, c.t);
        const float x = T(2) + (T(3) - T(2)) * c.m;
        // The camera moves to the side opposite the ball: an aim point with x > 0 gives a negative
        // move, while x = 0 counts with the negative side and gives a positive one.
        EXPECT_NEAR(plan.move.x, c.aim.x > 0 ? -x : x, 0.05f) << c.m;
        EXPECT_NEAR(plan.move.y, T(4) + (T(5) - T(4)) * c.m, 0.05f);
        EXPECT_NEAR(plan.move.z, T(6) + (T(7) - T(6)) * c.m, 0.05f);
        EXPECT_NEAR(plan.fov, T(14) + (T(15) - T(14)) * c.m, 0.05f);
        EXPECT_FLOAT_EQ(plan.moveDuration, std::max(c.t * T(8), T(9)));
        EXPECT_FLOAT_EQ(plan.lookDuration, std::max(c.t * T(11), T(12)));
    }
    EXPECT_FLOAT_EQ(Match::TraceHitCamera::MakePlan(Vector3(0, 0, 50), 0.01f).moveDuration, T(9)) << "short flight";
    // TearDown releases just the camera table, so this one is released here.
    HitCameraMovementTBL::Inst().Destroy();
}

TEST_F(CameraTest, ActionCamerasWithoutTheirSubjectLeaveTheCameraStill) {
    camera.ActiveCamera(CameraType::TraceCamera_01, false);
    const Vector3 pose = Position();
    const Vector3 look = Forward();
    for (int i = 0; i < 10; ++i) {
        camera.FixedUpdate();
        // The tween, trace and look-at run in separate updates, so both are stepped here; ten
        // rounds would make a small drift per step visible.
        camera.camLookAt()->LateUpdate();
    }
    EXPECT_FALSE(camera.camLookAt()->target);
    EXPECT_EQ(Position(), pose);
    EXPECT_EQ(Forward(), look);

    Match::BatterLinkCamera link;
    link.UpdateTrace();
    EXPECT_FALSE(camera.camMove()->IsRunning()) << "no batter actor";
}

TEST_F(CameraTest, StealDefenceTurnsAtOnceAndKeepsFollowing) {
    Ref<engine::Object> ball = engine::Object::Create("Ball");
    ball->transform()->SetPosition(Vector3(0, 2, 38.5f));
    camera.ActiveCamera(CameraType::Steal_Defense, false, ball);
    const Vector3 toBall = (ball->transform()->position() - object->transform()->position()).Normalized();
    // The first turn aims at the ball itself and needs no update. The row's offset and damping are
    // handed to the look-at, which does the following from then on.
    EXPECT_NEAR(Vector3::Distance(Forward(), toBall), 0, 1e-4f);
    EXPECT_EQ(camera.camLookAt()->target, ball->transform());
    EXPECT_EQ(camera.camLookAt()->offset, Vector3(0, 2, -5));
    EXPECT_FLOAT_EQ(camera.camLookAt()->damping, 0.25f);
    EXPECT_EQ(camera.camLookAt()->camNo, 11);
}

// ---- the mechanics' requests ----

TEST_F(CameraTest, MechanicsRequestsMapOrAreRefusedAndBatHandNeedsABatter) {
    Match::GameAction action(nullptr);
    action.OnActiveCamera(static_cast<Vark::Mechanism::MCameraType>(3));
    EXPECT_EQ(camera.cameraType, CameraType::HomeRun_Score1);
    // 3 still has a camera type to map to and 4 has none. The refused request logs its number and
    // must leave the shown shot as it is.
    action.OnActiveCamera(static_cast<Vark::Mechanism::MCameraType>(4));
    EXPECT_TRUE(LogContains("ActiveCamera type convert failed! : 4"));
    EXPECT_EQ(camera.cameraType, CameraType::HomeRun_Score1);
    // This action was built with a null manager, so both calls must return without touching it.
    action.Bat_To_OtherHand();
    action.Bat_To_MainHand();
    Match::GameManager gm;
    Match::GameAction bound(&gm);
    bound.Bat_To_OtherHand(); // no batter between batters: nothing
    camera.camera->fieldOfView = 9;
    bound.SetupThrowToInfieldCam(1);
    EXPECT_TRUE(camera.camSmoothFov()->IsRunning());
}

// ---- authoring ----

TEST_F(CameraTest, AuthoredShotsAndFocusGoBackAsTheyCameIn) {
    std::vector<const CameraData*> rows;
    // The row exists for level _00 alone, yet the request for _02 must find it. The result points
    // into the table, so the table must stay loaded while shot is in use.
    ASSERT_TRUE(CameraDataTBL::GatherFromTBL(CameraType::Pitcher_come_R, CameraLevel::_02, rows));
    const CameraData& shot = *rows.front();
    Ref<engine::Object> holder = engine::Object::Create("Authoring");
    Ref<CameraSetting> setting = holder->AddComponent<CameraSetting>();
    EXPECT_FALSE(setting->isValid());
    setting->Import(shot);
    EXPECT_TRUE(setting->isValid());
    // The test does not add a camera itself; by the end of Import the holder must have one to show
    // the shot with.
    ASSERT_TRUE(holder->GetComponent<engine::Camera>());
    CameraData back;
    setting->Export(back);
    EXPECT_EQ(back.no, shot.no);
    EXPECT_EQ(back.type, shot.type);
    // The position passes through the object's transform on its way back, hence a tolerance
    // instead of an exact comparison.
    EXPECT_NEAR(Vector3::Distance(back.position, shot.position), 0, 1e-4f);
    EXPECT_FLOAT_EQ(back.fov, shot.fov);
    EXPECT_EQ(back.activeName, shot.activeName);
    setting->Replay(true); // no clip: nothing plays, nothing fails

    Ref<DepthOfFieldSetting> focus = camera.dofSetter->gameObject()->AddComponent<DepthOfFieldSetting>();
    focus->SetDOF(true);
    focus->Import(shot.dof);
    EXPECT_TRUE(camera.dofSetter->dof->active);
    std::optional<CameraData::DOF> exported;
    focus->Export(exported);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->focusType, shot.dof->focusType);
    EXPECT_FLOAT_EQ(exported->aperture, shot.dof->aperture);
    focus->Import(std::nullopt);
    EXPECT_FALSE(camera.dofSetter->dof->active);
    focus->Export(exported);
    // The optional still holds the values of the earlier export, so Export has to clear it
    // actively and not just leave it alone.
    EXPECT_FALSE(exported) << "an inactive setting exports none";
    focus->Reset();
    EXPECT_FLOAT_EQ(focus->value.focusDistance, 5);
}

// ---- the shipped shots ----

// What a shot of that name frames; none for shots whose action camera aims them every step.
std::optional<Vector3> Subject(const CameraData& shot) {
    const std::string& n = shot.name;
    // Searching backwards from position 0 can match just at the start of the name, so this is a
    // prefix test.
    auto starts = [&](const char* prefix) { return n.rfind(prefix, 0) == 0; };
    auto has = [&](const char* part) { return n.find(part) != std::string::npos; };
    const Vector3 plate(0, 1, 0), mound(0, 1, 18.44f), field(0, 0, 19);
    const Vector3 first(19.1f, 0.5f, 19.4f), second(0, 0.5f, 38.5f), third(-19.1f, 0.5f, 19.4f);
    switch (shot.action) {
    case CameraActionType::TraceHit:
    case CameraActionType::TraceHomerun:
    case CameraActionType::WildPitch:
    case CameraActionType::StealDefense: return std::nullopt;
    default: break;
    }
    // The order of these tests decides the answer. Base names come first, as "HomeRun_base1" would
    // also match the general "HomeRun_" further down and give the plate.
    if (starts("HomeRun_base1") || has("base1")) return first;
    if (starts("HomeRun_base2") || has("base2") || (has("_02") && starts("Steal"))) return second;
    if (starts("HomeRun_base3") || has("base3") || (has("_03") && starts("Steal"))) return third;
    // Must stand before the general "Pitcher" test: Pitcher_View_02 looks from the mound to the
    // plate, while Pitcher_come_R frames the pitcher himself.
    if (starts("Pitcher_View")) return plate;
    if (starts("Pitcher") || starts("P_") || starts("Change_Pitcher") || starts("Special_Pitcher") ||
        starts("HomeRun_Out_Pitcher"))
        return mound;
    if (starts("Batter") || starts("B_") || starts("Special_Batter") || starts("HomeRun_") || starts("Contend_home") ||
        starts("HitbyPitch") || starts("BaseonBall") || starts("IntentionalWalk") || starts("Change_Batter") ||
        starts("BehindCatch"))
        return plate;
    // A name that matches no rule is checked against the middle of the infield, so a new family of
    // shots needs its own rule if it frames something else.
    return field;
}

class ShippedShotsTest : public testing_support::TableFixture {};

TEST_F(ShippedShotsTest, EveryShotPutsItsSubjectInView) {
    ASSERT_TRUE(CameraDataTBL::Inst().Initialize());
    Ref<engine::Object> object = engine::Object::Create("Shot");
    Ref<engine::Camera> camera = object->AddComponent<engine::Camera>();
    // The aspect ratio decides how wide the view is, so the horizontal limits below hold for 16:9
    // and a narrower screen may cut a subject off.
    camera->SetAspect(16.0f / 9.0f);
    int checked = 0;
    for (const CameraData& shot : CameraDataTBL::Inst().lstData) {
        const std::optional<Vector3> subject = Subject(shot);
        if (!subject) continue;
        object->transform()->SetLocalPosition(shot.position);
        object->transform()->SetLocalEulerAngles(shot.rotation);
        camera->fieldOfView = shot.fov;
        const Vector3 v = camera->WorldToViewportPoint(*subject);
        // The viewport runs from 0 to 1, so this keeps a margin of 5 percent on each side. The
        // depth check is needed too, as it rules out a subject behind the camera or beyond its
        // clipping range.
        EXPECT_TRUE(v.x > 0.05f && v.x < 0.95f && v.y > 0.05f && v.y < 0.95f && v.z > shot.near && v.z < shot.far)
            << shot.name << " sees its subject at " << v.x << ", " << v.y << ", " << v.z;
        ++checked;
    }
    // Guards against a pass without work: an empty table, or a Subject that answers none too
    // often, would otherwise leave nothing to fail.
    EXPECT_GT(checked, 200);
    CameraDataTBL::Inst().Destroy();
}

} // namespace
