/*
 * Checks the state that a drawing backend reads: which lights and cameras are live, which explicit
 * renders reach it, and the bind poses a skinned mesh gets from object data. The skinning test
 * goes the whole way from JSON text through a registered template and Instantiate to the mesh
 * shared by the copies.
 */
#include "engine/core/Backends.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderLog.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class DrawnStateTest : public EngineFixture {};

TEST_F(DrawnStateTest, LightsAreLiveWhileEnabledAndActiveAndNotAfterRestart) {
    Ref<Object> a = Object::Create("A");
    Ref<Light> first = a->AddComponent<Light>();
    Ref<Light> second = Object::Create("B")->AddComponent<Light>();
    ASSERT_EQ(Light::Live().size(), 2u);
    EXPECT_EQ(Light::Live()[0], first);
    first->SetEnabled(false);
    ASSERT_EQ(Light::Live().size(), 1u);
    EXPECT_EQ(Light::Live()[0], second);
    first->SetEnabled(true);
    second->Owner()->SetActive(false);
    ASSERT_EQ(Light::Live().size(), 1u);
    EXPECT_EQ(Light::Live()[0], first);
    // The restart happens while both light handles are still held, so the live list must be
    // emptied by the engine and not by the lights being disabled.
    Engine::Shutdown();
    Engine::Start(EngineConfig{});
    EXPECT_TRUE(Light::Live().empty());
}

// Keeps the cameras of explicit renders in call order and ignores whole frames.
struct CountingBackend : RenderBackend {
    void RenderFrame() override {}
    void RenderCamera(Camera& camera) override { rendered.push_back(Ref<Camera>(&camera)); }
    std::vector<Ref<Camera>> rendered;
};

TEST_F(DrawnStateTest, AnExplicitRenderIsRecordedAndReachesTheInstalledBackendOnce) {
    Ref<Camera> camera = Object::Create("Painter")->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->Render();
    EXPECT_EQ(RenderLog::RenderCalls().size(), 1u) << "headless: recorded only";

    CountingBackend backend;
    Backends::SetRender(&backend);
    camera->Render();
    // The backend is a local of this test, so it is uninstalled before it goes out of scope;
    // otherwise the engine would hold a dangling pointer.
    Backends::SetRender(nullptr);
    ASSERT_EQ(backend.rendered.size(), 1u);
    EXPECT_EQ(backend.rendered[0], camera);
    EXPECT_EQ(RenderLog::RenderCalls().size(), 2u);
    EXPECT_TRUE(Camera::Live().empty()) << "a disabled camera is not live";
}

// A part whose vertices sit in its tree's space around the hand's rest position.
const char* kPart = R"({
  "meshes": {"Part": {"vertices": [0.9,1,0, 1.1,1,0, 1,1.2,0], "triangles": [0,1,2]}},
  "root": {"name": "Part", "position": [5, 0, 0], "children": [
    {"name": "Glove", "components": [{"type": "SkinnedMeshRenderer", "mesh": "Part", "bones": ["Root/Hand"]}]},
    {"name": "Root", "children": [{"name": "Hand", "position": [1, 1, 0], "rotation": [0, 90, 0]}]}
  ]}})";

TEST_F(DrawnStateTest, APartReadFromObjectDataGivesItsMeshTheRestPoseItsBonesWereBoundIn) {
    AddText("Data/Part", kPart);
    ObjectData::RegisterTemplate("Player/Part", "Data/Part");
    Ref<Object> part = Instantiate(Resources::Load<Template>("Player/Part"));
    ASSERT_TRUE(part);
    Ref<SkinnedMeshRenderer> glove = part->FindChild("Glove")->GetComponent<SkinnedMeshRenderer>();
    // Reading the bones resolves any paths still pending, so the bind poses are set before they
    // are read below.
    ASSERT_EQ(glove->bones().size(), 1u);
    const std::vector<Matrix4x4>& poses = glove->sharedMesh->bindposes();
    ASSERT_EQ(poses.size(), 1u);
    // Mesh space to the hand's: the hand's rest position is the bone's origin.
    const Vector3 origin = poses[0].MultiplyPoint3x4(Vector3(1, 1, 0));
    // The part's own position cancels out: with the part at (5, 0, 0), mesh point (1, 1, 0) is
    // world (6, 1, 0), just where the hand stands.
    EXPECT_NEAR(origin.Magnitude(), 0, 1e-5f);
    // One unit along +z from the hand. Its yaw of 90 points its x axis along −z, so in its frame
    // the point lies at x −1.
    const Vector3 side = poses[0].MultiplyPoint3x4(Vector3(1, 1, 1));
    EXPECT_NEAR(side.x, -1, 1e-5f) << "turned into the hand's frame";

    // A second copy, bound while posed otherwise, keeps the mesh's first pose.
    const Matrix4x4 first = poses[0];
    Ref<Object> again = Instantiate(Resources::Load<Template>("Player/Part"));
    again->FindChild("Root/Hand")->transform()->SetLocalPosition(Vector3(3, 0, 0));
    Ref<SkinnedMeshRenderer> other = again->FindChild("Glove")->GetComponent<SkinnedMeshRenderer>();
    // Drops the bound bones and makes the path pending again, counted from the glove's parent; the
    // bones() call below then binds the moved hand.
    other->SetBonePaths({"Root/Hand"}, "", 1);
    ASSERT_EQ(other->bones().size(), 1u);
    EXPECT_EQ(glove->sharedMesh->bindposes()[0].m03, first.m03);
}

} // namespace
} // namespace engine
