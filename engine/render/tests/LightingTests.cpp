/*
 * Checks the scene-wide look state and a post-processing profile against a running engine. The
 * first test fills the static render and lightmap settings, restarts the engine and expects the
 * defaults back, because that state belongs to one engine run. The second works on a local profile
 * whose settings objects are looked up by effect type.
 */
#include "engine/core/Engine.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LightingTest : public engine::EngineFixture {};

TEST_F(LightingTest, SkyCopyIsKeptUntilRestartAndRestartClearsTheSceneLook) {
    Material shared(Shader::Load("Skybox/Blend"));
    shared.SetColor("_Tint", Color::gray);
    RenderSettings::SetSkybox(Ref<Material>(&shared));
    // This overload takes over the new material and returns a handle to it; the Ref overload is
    // given a stack object, which the settings must not own.
    Ref<Material> copy = RenderSettings::SetSkybox(std::make_unique<Material>(*RenderSettings::skybox()));
    ASSERT_TRUE(copy);
    EXPECT_EQ(RenderSettings::skybox(), copy);
    copy->SetFloat("_Blend", 1);
    EXPECT_FALSE(shared.HasProperty("_Blend"));
    RenderSettings::SetSkybox(Ref<Material>(&shared));
    EXPECT_TRUE(copy) << "an earlier copy stays alive for holders of its handle";

    Texture2D color("Lightmap-0_comp_light", 1024, 1024), dir("Lightmap-0_comp_dir", 1024, 1024);
    LightProbes night("Night");
    LightmapSettings::SetLightmaps({{Ref<Texture2D>(&color), Ref<Texture2D>(&dir)}});
    LightmapSettings::SetLightProbes(Ref<LightProbes>(&night));
    RenderSettings::SetAmbientLight(Color::blue);

    Engine::Shutdown();
    Engine::Start(EngineConfig{});
    // The handle does not keep its material alive: it reads false once the restart has destroyed
    // the copy.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(RenderSettings::skybox());
    EXPECT_TRUE(RenderSettings::ambientLight() == Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_TRUE(LightmapSettings::lightmaps().empty());
    EXPECT_FALSE(LightmapSettings::lightProbes());
}

TEST_F(LightingTest, ProfileHoldsOneSettingsObjectPerEffectWithOverridableValues) {
    PostProcessProfile profile("Stadium_PP");
    EXPECT_FALSE(profile.HasSettings<DepthOfField>());
    Ref<DepthOfField> dof = profile.AddSettings<DepthOfField>();
    EXPECT_EQ(profile.AddSettings<DepthOfField>(), dof) << "one settings object per effect";
    profile.AddSettings<Bloom>();

    Ref<DepthOfField> found;
    ASSERT_TRUE(profile.TryGetSettings(found));
    EXPECT_EQ(found, dof);
    Ref<ColorGrading> grading;
    EXPECT_FALSE(profile.TryGetSettings(grading));

    EXPECT_FALSE(dof->focusDistance.overrideState);
    // Override writes the value and raises the flag in one call; aperture, not overridden here,
    // keeps its default of 5.6.
    dof->focusDistance.Override(18.5f);
    EXPECT_TRUE(dof->focusDistance.overrideState);
    EXPECT_FLOAT_EQ(dof->focusDistance.value, 18.5f);
    EXPECT_FLOAT_EQ(dof->aperture.value, 5.6f);
    EXPECT_TRUE(profile.GetSetting<Bloom>()->active);
}

} // namespace
} // namespace engine
