#include "engine/core/Backends.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderLog.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class SceneListsTest : public EngineFixture {};

TEST_F(SceneListsTest, LightsAreLiveWhileEnabledAndActiveAndNotAfterRestart) {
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
    Engine::Shutdown();
    Engine::Start(EngineConfig{});
    EXPECT_TRUE(Light::Live().empty());
}

struct CountingBackend : RenderBackend {
    void RenderFrame() override {}
    void RenderCamera(Camera& camera) override { rendered.push_back(Ref<Camera>(&camera)); }
    std::vector<Ref<Camera>> rendered;
};

TEST_F(SceneListsTest, AnExplicitRenderIsRecordedAndReachesTheInstalledBackendOnce) {
    Ref<Camera> camera = Object::Create("Painter")->AddComponent<Camera>();
    camera->SetEnabled(false);
    camera->Render();
    EXPECT_EQ(RenderLog::RenderCalls().size(), 1u) << "headless: recorded only";

    CountingBackend backend;
    Backends::SetRender(&backend);
    camera->Render();
    Backends::SetRender(nullptr);
    ASSERT_EQ(backend.rendered.size(), 1u);
    EXPECT_EQ(backend.rendered[0], camera);
    EXPECT_EQ(RenderLog::RenderCalls().size(), 2u);
    EXPECT_TRUE(Camera::Live().empty()) << "a disabled camera is not live";
}

} // namespace
} // namespace engine
