/*
 * Checks the camera's conversions between world, screen, viewport and clip space, the choice of
 * the main camera and the record of what was rendered. Tests build their cameras with MakeCamera
 * and compare points with ExpectNear, whose label tells the cases of a loop apart. Expected pixels
 * rest on the fixture's 2400 by 1080 screen unless a test sets a resolution or a target texture.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderLog.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

class CameraTest : public EngineFixture {
protected:
    static Ref<Camera> MakeCamera(const std::string& name, Vector3 position = Vector3(),
                                  Vector3 euler = Vector3()) {
        Ref<Object> object = Object::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
};

// The tolerance is absolute and applies to each axis alone. The checks are non-fatal, so one call
// can report all three axes and a loop still goes on to its next case.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

TEST_F(CameraTest, WorldScreenAndViewportPointsRoundTrip) {
    struct Case {
        const char* what;
        bool orthographic;
        Vector3 position;
        Vector3 euler;
        Vector3 world;
    };
    const Case cases[] = {
        {"perspective ahead", false, Vector3(0, 1.5f, -10), Vector3(), Vector3(2, 3, 20)},
        {"perspective turned and tilted", false, Vector3(5, 2, -3), Vector3(10, 35, 0), Vector3(12, 1, 30)},
        {"perspective rolled", false, Vector3(0, 0, 0), Vector3(0, 0, 20), Vector3(-3, 4, 9)},
        {"orthographic", true, Vector3(0, 20, 0), Vector3(90, 0, 0), Vector3(1.5f, 0, -2)},
        {"orthographic turned", true, Vector3(-4, 3, 8), Vector3(-15, 200, 5), Vector3(-7, 1, 2)},
        {"perspective behind home plate", false, Vector3(0, 2.5f, -12), Vector3(8, 0, 0), Vector3(19.1f, 0, 19.4f)},
    };
    for (const Case& c : cases) {
        Ref<Camera> camera = MakeCamera(c.what, c.position, c.euler);
        camera->orthographic = c.orthographic;
        // The depth has to survive in z: a pixel alone stands for a whole line of world points,
        // and z picks the one to return to.
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f, c.what);
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f, c.what);
        // z is the distance along the camera's forward axis.
        float along = Vector3::Dot(c.world - c.position, camera->transform()->Forward());
        // In the first case the camera at z −10 looks along +z at a point at z 20, so the depth is
        // 30, although the straight-line distance is longer.
        EXPECT_NEAR(screen.z, along, 1e-3f) << c.what;
    }
}

TEST_F(CameraTest, ProjectionMapsTheViewEdgesToTheScreenEdges) {
    Ref<Camera> camera = MakeCamera("cam");
    // About 5.77, half the view's height at that distance; the aspect widens it to a half width of
    // about 12.83.
    const float halfHeight = 10 * std::tan(30 * Math::Deg2Rad);  // field of view 60 at distance 10
    const float halfWidth = halfHeight * 2400.0f / 1080.0f;
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(1200, 540, 10), 1e-2f, "centre");
    ExpectNear(camera->WorldToScreenPoint(Vector3(halfWidth, halfHeight, 10)), Vector3(2400, 1080, 10), 1e-2f,
               "top right");
    ExpectNear(camera->WorldToViewportPoint(Vector3(-halfWidth, -halfHeight, 10)), Vector3(0, 0, 10), 1e-5f,
               "bottom left");

    // The orthographic half height is orthographicSize at any depth, so y 2 reaches the top edge
    // even at distance 50, while x 0 stays in the middle at 0.5.
    camera->orthographic = true;
    camera->orthographicSize = 2;
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 2, 50)), Vector3(0.5f, 1, 50), 1e-5f, "orthographic top");
}

TEST_F(CameraTest, ViewCentreAndTopEdgeMapToTheRectAtEveryAspect) {
    struct Size {
        int width, height;
    };
    const Size screens[] = {{2400, 1080}, {1280, 720}, {1080, 2400}, {1000, 1000}};
    const Rect rects[] = {Rect(0, 0, 1, 1), Rect(0.25f, 0.1f, 0.5f, 0.8f), Rect(0.5f, 0, 0.5f, 1)};
    Ref<Camera> camera = MakeCamera("cam", Vector3(3, 1, -2), Vector3(12, -30, 0));
    camera->fieldOfView = 40;
    const Vector3 forward = camera->transform()->Forward();
    const Vector3 up = camera->transform()->Up();
    for (const Size& screen : screens) {
        // Both calls come before pixelRect is read, so that the new size is in force; no frame
        // runs in this test.
        Screen::SetResolution(screen.width, screen.height, true);
        Screen::ApplyPendingResolution();
        for (const Rect& rect : rects) {
            camera->rect = rect;
            // On 2400 by 1080 the second rect starts at pixel (600, 108) and measures 1200 by 864,
            // so the view centre must fall on (1200, 540) and the top edge on y 972.
            const Rect pixels = camera->pixelRect();
            const std::string what = std::to_string(screen.width) + "x" + std::to_string(screen.height) + " rect x " +
                                     std::to_string(rect.x) + " w " + std::to_string(rect.width);
            for (bool orthographic : {false, true}) {
                camera->orthographic = orthographic;
                const float distance = 25;
                const Vector3 centre = camera->transform()->position() + forward * distance;
                // The field of view and the orthographic size are vertical: the top edge does
                // not move with the aspect.
                const float halfHeight = orthographic ? camera->orthographicSize : distance * std::tan(20 * Math::Deg2Rad);
                ExpectNear(camera->WorldToScreenPoint(centre),
                           Vector3(pixels.x + pixels.width / 2, pixels.y + pixels.height / 2, distance), 0.05f, what);
                // In perspective halfHeight is about 9.1, from half the field of view of 40 at
                // distance 25. The orthographic size is already a half height and takes no
                // distance.
                ExpectNear(camera->WorldToScreenPoint(centre + up * halfHeight),
                           Vector3(pixels.x + pixels.width / 2, pixels.YMax(), distance), 0.05f, what + " top");
            }
        }
    }
}

TEST_F(CameraTest, ScreenPointsAreViewportPointsScaledIntoThePixelRect) {
    RenderTexture texture(512, 256, 100);
    Ref<Camera> camera = MakeCamera("cam", Vector3(0, 1, -5), Vector3(5, 10, 0));
    camera->targetTexture = Ref<RenderTexture>(&texture);
    // Covers 256 by 128 pixels of the texture from (256, 64) on, hence the aspect of 2. A viewport
    // x of 0.5 lands on pixel 256 + 0.5 * 256 = 384.
    camera->rect = Rect(0.5f, 0.25f, 0.5f, 0.5f);
    const Vector3 world(2, 3, 15);
    Vector3 viewport = camera->WorldToViewportPoint(world);
    Vector3 screen = camera->WorldToScreenPoint(world);
    ExpectNear(screen, Vector3(256 + viewport.x * 256, 64 + viewport.y * 128, viewport.z), 1e-3f, "screen from viewport");
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->ScreenToWorldPoint(Vector3(256, 64, 10)), camera->ViewportToWorldPoint(Vector3(0, 0, 10)), 1e-4f,
               "rect corner");
    // A set aspect overrides the one derived from the pixel rect until ResetAspect brings that
    // back.
    camera->SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->ResetAspect();
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
}

TEST_F(CameraTest, MatricesProjectLikeTheViewportConversion) {
    for (bool orthographic : {false, true}) {
        Ref<Camera> camera = MakeCamera("cam", Vector3(2, 4, -9), Vector3(15, -25, 10));
        camera->orthographic = orthographic;
        camera->nearClipPlane = 0.5f;
        camera->farClipPlane = 200;
        // The right-hand matrix acts first: world to camera, then camera to clip.
        const Matrix4x4 worldToClip = camera->projectionMatrix() * camera->worldToCameraMatrix();
        const char* what = orthographic ? "orthographic" : "perspective";
        for (Vector3 world : {Vector3(1, 2, 30), Vector3(-6, 0, 12), Vector3(10, 8, 60)}) {
            Vector3 ndc = worldToClip.MultiplyPoint(world);
            Vector3 viewport = camera->WorldToViewportPoint(world);
            // Clip coordinates run from −1 to 1 and viewport ones from 0 to 1, so −1 becomes 0 and
            // 0 becomes 0.5.
            EXPECT_NEAR((ndc.x + 1) / 2, viewport.x, 1e-4f) << what;
            EXPECT_NEAR((ndc.y + 1) / 2, viewport.y, 1e-4f) << what;
            // Camera space looks along +z, so its z equals the viewport depth without a change of
            // sign.
            EXPECT_NEAR(camera->worldToCameraMatrix().MultiplyPoint3x4(world).z, viewport.z, 1e-4f) << what;
            ExpectNear(camera->cameraToWorldMatrix().MultiplyPoint3x4(camera->worldToCameraMatrix().MultiplyPoint3x4(world)),
                       world, 1e-3f, what);
        }
        const Vector3 forward = camera->transform()->Forward();
        const Vector3 position = camera->transform()->position();
        // The distances 0.5 and 200 are the clip planes set above; depth must reach −1 at the near
        // one and 1 at the far one in both projections.
        EXPECT_NEAR(worldToClip.MultiplyPoint(position + forward * 0.5f).z, -1, 1e-4f) << what << " near plane";
        EXPECT_NEAR(worldToClip.MultiplyPoint(position + forward * 200).z, 1, 1e-4f) << what << " far plane";
    }
}

TEST_F(CameraTest, TargetTextureSetsThePixelRectAndAspect) {
    RenderTexture texture(1280, 720, 100);
    Ref<Camera> camera = MakeCamera("cam");
    EXPECT_FLOAT_EQ(camera->aspect(), 2400.0f / 1080.0f);
    // The texture replaces the screen as the source of size and aspect at once, with no frame
    // between; the centre of 1280 by 720 is (640, 360).
    camera->targetTexture = Ref<RenderTexture>(&texture);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 5)), Vector3(640, 360, 5), 1e-2f, "texture centre");
}

TEST_F(CameraTest, RayFromScreenPointStartsOnTheNearPlane) {
    Ref<Camera> camera = MakeCamera("cam", Vector3(0, 1, 0), Vector3(0, 90, 0));
    Ray centre = camera->ScreenPointToRay(Vector3(1200, 540, 0));
    // Yaw 90 faces +x and the near plane lies 0.3 ahead, so the origin moves from x 0 to 0.3,
    // although the screen point's z is 0.
    ExpectNear(centre.origin, Vector3(0.3f, 1, 0), 1e-4f, "origin");
    ExpectNear(centre.direction, Vector3(1, 0, 0), 1e-4f, "direction");

    Vector3 target(20, 4, 7);
    Ray toTarget = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    // Measured from the ray's own origin, not the camera's position; in perspective the camera,
    // that origin and the target lie on one line.
    Vector3 toPoint = (target - toTarget.origin).Normalized();
    ExpectNear(toTarget.direction, toPoint, 1e-4f, "through the point");
}

TEST_F(CameraTest, ViewportRaysMatchScreenRays) {
    Ref<Camera> camera = MakeCamera("cam", Vector3(0, 10, -20), Vector3(20, 0, 0));
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const char* what = orthographic ? "orthographic" : "perspective";
        Ray viewport = camera->ViewportPointToRay(Vector3(0.25f, 0.75f, 0));
        // The same point as the viewport's: 0.25 * 2400 = 600 and 0.75 * 1080 = 810.
        Ray screen = camera->ScreenPointToRay(Vector3(600, 810, 0));
        ExpectNear(viewport.origin, screen.origin, 1e-3f, what);
        ExpectNear(viewport.direction, screen.direction, 1e-4f, what);
        // The ray passes through the world point that the screen point shows at any depth.
        Vector3 shown = camera->ScreenToWorldPoint(Vector3(600, 810, 40));
        // The depth of 40 is measured along the forward axis, so on a slanted ray the distance
        // differs and is found by projecting onto the ray's direction.
        float along = Vector3::Dot(shown - screen.origin, screen.direction);
        ExpectNear(screen.GetPoint(along), shown, 1e-3f, what);
    }
    camera->orthographic = true;
    ExpectNear(camera->ScreenPointToRay(Vector3(0, 0, 0)).direction, camera->transform()->Forward(), 1e-5f,
               "orthographic rays are parallel");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Ref<Camera> ui = MakeCamera("UICamera");
    Ref<Camera> first = MakeCamera("Main A");
    Ref<Camera> second = MakeCamera("Main B");
    first->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    // The UI camera was created first but has no tag, so it is passed over.
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // An inactive object counts like a disabled camera. Main then gives none instead of falling
    // back to the untagged camera, which AllCameras still lists.
    second->gameObject()->SetActive(false);
    EXPECT_FALSE(Camera::Main());
    EXPECT_EQ(Camera::AllCameras(), std::vector<Ref<Camera>>{ui});
}

TEST_F(CameraTest, RenderPassRecordsEachEnabledCameraByDepth) {
    RenderTexture texture(256, 64, 24);
    texture.SetName("name texture");
    Ref<Camera> field = MakeCamera("FieldCamera");
    Ref<Camera> ui = MakeCamera("UICamera");
    Ref<Camera> names = MakeCamera("NameCamera");
    field->depth = 0;
    // Created after the field camera but with a lower depth, so it must be recorded first.
    ui->depth = -1;
    ui->clearFlags = CameraClearFlags::Depth;
    names->targetTexture = Ref<RenderTexture>(&texture);
    names->SetEnabled(false);

    Engine::Frame();
    ASSERT_EQ(RenderLog::LastFrame().size(), 2u);
    EXPECT_EQ(RenderLog::LastFrame()[0].cameraPath, "UICamera");
    EXPECT_EQ(RenderLog::LastFrame()[0].clearFlags, CameraClearFlags::Depth);
    EXPECT_EQ(RenderLog::LastFrame()[1].cameraPath, "FieldCamera");
    EXPECT_EQ(RenderLog::LastFrame()[1].targetName, "");

    // An explicit render works on a disabled camera and is recorded apart from the frame's pass.
    // One frame has run by now, so the record says 1; the next frame keeps that record, and
    // LastFrame still holds just the two enabled cameras.
    names->Render();
    Engine::Frame();
    ASSERT_EQ(RenderLog::RenderCalls().size(), 1u);
    EXPECT_EQ(RenderLog::RenderCalls()[0].camera, names);
    EXPECT_EQ(RenderLog::RenderCalls()[0].targetName, "name texture");
    EXPECT_EQ(RenderLog::RenderCalls()[0].frame, 1);
    EXPECT_EQ(RenderLog::LastFrame().size(), 2u);
}

} // namespace
} // namespace engine
