#include "engine/core/Engine.h"
#include "engine/core/Object.h"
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
    };
    for (const Case& c : cases) {
        Ref<Camera> camera = MakeCamera(c.what, c.position, c.euler);
        camera->orthographic = c.orthographic;
        Vector3 screen = camera->WorldToScreenPoint(c.world);
        ExpectNear(camera->ScreenToWorldPoint(screen), c.world, 1e-3f, c.what);
        Vector3 viewport = camera->WorldToViewportPoint(c.world);
        ExpectNear(camera->ViewportToWorldPoint(viewport), c.world, 1e-3f, c.what);
        // z is the distance along the camera's forward axis.
        float along = Vector3::Dot(c.world - c.position, camera->transform()->Forward());
        EXPECT_NEAR(screen.z, along, 1e-3f) << c.what;
    }
}

TEST_F(CameraTest, ProjectionMapsTheViewEdgesToTheScreenEdges) {
    Ref<Camera> camera = MakeCamera("cam");
    const float halfHeight = 10 * std::tan(30 * Math::Deg2Rad);  // field of view 60 at distance 10
    const float halfWidth = halfHeight * 2400.0f / 1080.0f;
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(1200, 540, 10), 1e-2f, "centre");
    ExpectNear(camera->WorldToScreenPoint(Vector3(halfWidth, halfHeight, 10)), Vector3(2400, 1080, 10), 1e-2f,
               "top right");
    ExpectNear(camera->WorldToViewportPoint(Vector3(-halfWidth, -halfHeight, 10)), Vector3(0, 0, 10), 1e-5f,
               "bottom left");

    camera->orthographic = true;
    camera->orthographicSize = 2;
    ExpectNear(camera->WorldToViewportPoint(Vector3(0, 2, 50)), Vector3(0.5f, 1, 50), 1e-5f, "orthographic top");
}

TEST_F(CameraTest, TargetTextureSetsThePixelRectAndAspect) {
    RenderTexture texture(1280, 720, 100);
    Ref<Camera> camera = MakeCamera("cam");
    EXPECT_FLOAT_EQ(camera->aspect(), 2400.0f / 1080.0f);
    camera->targetTexture = Ref<RenderTexture>(&texture);
    EXPECT_FLOAT_EQ(camera->aspect(), 1280.0f / 720.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 5)), Vector3(640, 360, 5), 1e-2f, "texture centre");
}

TEST_F(CameraTest, RayFromScreenPointStartsOnTheNearPlane) {
    Ref<Camera> camera = MakeCamera("cam", Vector3(0, 1, 0), Vector3(0, 90, 0));
    Ray centre = camera->ScreenPointToRay(Vector3(1200, 540, 0));
    ExpectNear(centre.origin, Vector3(0.3f, 1, 0), 1e-4f, "origin");
    ExpectNear(centre.direction, Vector3(1, 0, 0), 1e-4f, "direction");

    Vector3 target(20, 4, 7);
    Ray toTarget = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    Vector3 toPoint = (target - toTarget.origin).Normalized();
    ExpectNear(toTarget.direction, toPoint, 1e-4f, "through the point");
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Ref<Camera> ui = MakeCamera("UICamera");
    Ref<Camera> first = MakeCamera("Main A");
    Ref<Camera> second = MakeCamera("Main B");
    first->gameObject()->tag = "MainCamera";
    second->gameObject()->tag = "MainCamera";
    EXPECT_EQ(Camera::Main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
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
