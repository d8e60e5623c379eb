#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/ReflectionProbe.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Text3D.h"
#include "engine/render/TrailRenderer.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class RenderingDataTest : public engine::EngineFixture {
protected:
    void RegisterScenes() override {
        Scenes::Register("Main", [] {});
        ObjectData::RegisterScene("Park", "Stadium/Park");
    }
    void SetUp() override {
        EngineFixture::SetUp();
        AddText("Player/Material/M_Uniform", R"({"shader": "Vark Shader/Player"})");
        AddText("Player/Material/M_Shadow", R"({"shader": "Vark Shader/Shadow"})");
    }
};

// The skinned body comes before the bones it names.
const char* kFigure = R"({
  "meshes": {"Body": {"vertices": [0,0,0, 0,1,0, 1,0,0], "triangles": [0,1,2]}},
  "root": {"name": "Player", "children": [
    {"name": "Body", "components": [{"type": "SkinnedMeshRenderer", "mesh": "Body",
       "materials": ["Player/Material/M_Uniform", "Player/Material/M_Missing"],
       "bones": ["Root_Dummy/Bip001 Pelvis", "Root_Dummy/Bip001 Pelvis/Spine"], "rootBone": "Root_Dummy",
       "quality": 2, "castShadows": false}]},
    {"name": "Root_Dummy", "children": [{"name": "Bip001 Pelvis", "children": [{"name": "Spine"}]}]},
    {"name": "SHProjector", "components": [{"type": "Projector", "orthographicSize": 0.8,
       "material": "Player/Material/M_Shadow", "enabled": false}]},
    {"name": "Eff_Trail_1", "components": [{"type": "TrailRenderer", "time": 0.3, "emitting": false}]},
    {"name": "NameCard", "components": [{"type": "Text3D", "text": "KIM", "fontSize": 32, "font": "F1",
       "color": [1, 0, 0]}]},
    {"name": "Cap", "components": [{"type": "MeshRenderer", "mesh": "Body", "receiveShadows": false, "enabled": false}]}
  ]}})";

TEST_F(RenderingDataTest, TemplateBuildsRenderersWithBonesOfEachCopy) {
    AddText("Data/Figure", kFigure);
    ObjectData::RegisterTemplate("Player/Figure", "Data/Figure");
    Ref<Object> player = Instantiate(Resources::Load<Template>("Player/Figure"));
    ASSERT_TRUE(player);

    auto body = player->FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->sharedMesh, Resources::Load<Mesh>("Data/Figure/Body"));
    ASSERT_EQ(body->bones().size(), 2u);
    EXPECT_EQ(body->bones()[0], player->FindChild("Root_Dummy/Bip001 Pelvis")->transform());
    EXPECT_EQ(body->bones()[1], player->FindChild("Root_Dummy/Bip001 Pelvis/Spine")->transform());
    EXPECT_EQ(body->rootBone(), player->FindChild("Root_Dummy")->transform());
    EXPECT_EQ(body->quality, SkinQuality::Bone2);
    EXPECT_EQ(body->shadowCastingMode, ShadowCastingMode::Off);
    ASSERT_EQ(body->sharedMaterials().size(), 2u);
    EXPECT_EQ(body->sharedMaterial(), Resources::Load<Material>("Player/Material/M_Uniform"));
    EXPECT_FALSE(body->sharedMaterials()[1]);
    EXPECT_TRUE(LogContains("no material 'Player/Material/M_Missing'"));

    Ref<Object> second = Instantiate(Resources::Load<Template>("Player/Figure"));
    EXPECT_EQ(second->FindChild("Body")->GetComponent<SkinnedMeshRenderer>()->bones()[0],
              second->FindChild("Root_Dummy/Bip001 Pelvis")->transform());

    auto projector = player->FindChild("SHProjector")->GetComponent<Projector>();
    EXPECT_FLOAT_EQ(projector->orthographicSize, 0.8f);
    EXPECT_EQ(projector->material, Resources::Load<Material>("Player/Material/M_Shadow"));
    EXPECT_FALSE(projector->Enabled());
    auto trail = player->FindChild("Eff_Trail_1")->GetComponent<TrailRenderer>();
    EXPECT_FLOAT_EQ(trail->time, 0.3f);
    EXPECT_FALSE(trail->emitting);
    auto card = player->FindChild("NameCard")->GetComponent<Text3D>();
    EXPECT_EQ(card->text, "KIM");
    EXPECT_EQ(card->fontSize, 32);
    EXPECT_EQ(card->font->Name(), "F1");
    EXPECT_TRUE(card->color == Color::red);
    auto cap = player->FindChild("Cap")->GetComponent<MeshRenderer>();
    EXPECT_FALSE(cap->receiveShadows);
    EXPECT_FALSE(cap->Enabled());
    EXPECT_EQ(cap->sharedMesh, body->sharedMesh);
}

TEST_F(RenderingDataTest, SceneBuildsCamerasLightsAndProbesAndReportsBadValues) {
    AddText("Stadium/Park", R"({"objects": [
      {"name": "BatterCamera", "components": [{"type": "Camera", "fieldOfView": 35, "nearClipPlane": 1,
         "farClipPlane": 500, "depth": 2, "cullingMask": -1}]},
      {"name": "MapCamera", "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 60,
         "cullingMask": 1024}]},
      {"name": "Sun", "components": [{"type": "Light", "lightType": "Directional", "color": [1, 0.9, 0.8, 1],
         "intensity": 1.2, "shadowStrength": 0.6, "shadows": "Soft"}]},
      {"name": "Lamp", "components": [{"type": "Light", "lightType": "Sun", "shadows": 2, "color": [1e39, 0, 0],
         "intensity": 1e39}]},
      {"name": "Probe", "components": [{"type": "ReflectionProbe", "intensity": 0.4}]},
      {"name": "Skin", "components": [{"type": "SkinnedMeshRenderer", "quality": 3, "bones": ["Nowhere"]}]}
    ]})");
    Scenes::LoadNow("Park", LoadSceneMode::Single);

    auto batter = Object::Find("BatterCamera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(batter->fieldOfView, 35);
    EXPECT_FLOAT_EQ(batter->nearClipPlane, 1);
    EXPECT_FLOAT_EQ(batter->farClipPlane, 500);
    EXPECT_FLOAT_EQ(batter->depth, 2);
    EXPECT_EQ(batter->cullingMask, 0xFFFFFFFFu);
    EXPECT_FALSE(batter->orthographic);
    auto map = Object::Find("MapCamera")->GetComponent<Camera>();
    EXPECT_TRUE(map->orthographic);
    EXPECT_FLOAT_EQ(map->orthographicSize, 60);
    EXPECT_EQ(map->cullingMask, 1024u);

    auto sun = Object::Find("Sun")->GetComponent<Light>();
    EXPECT_EQ(sun->type, LightType::Directional);
    EXPECT_TRUE(sun->color == Color(1, 0.9f, 0.8f, 1));
    EXPECT_FLOAT_EQ(sun->intensity, 1.2f);
    EXPECT_FLOAT_EQ(sun->shadowStrength, 0.6f);
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
    auto lamp = Object::Find("Lamp")->GetComponent<Light>();
    ASSERT_TRUE(lamp) << "a bad value keeps the component with the default";
    EXPECT_EQ(lamp->type, LightType::Directional);
    EXPECT_EQ(lamp->shadows, LightShadows::None);
    EXPECT_TRUE(LogContains("object 'Lamp': \"lightType\" has no member 'Sun'"));
    EXPECT_TRUE(LogContains("object 'Lamp': \"shadows\" is not a text"));
    // Numbers a float holds only as infinity keep the defaults too.
    EXPECT_TRUE(lamp->color == Color::white);
    EXPECT_FLOAT_EQ(lamp->intensity, 1.0f);
    EXPECT_TRUE(LogContains("object 'Lamp': \"color\" is not a colour (3 or 4 numbers)"));
    EXPECT_TRUE(LogContains("object 'Lamp': \"intensity\" is not a finite number"));
    EXPECT_FLOAT_EQ(Object::Find("Probe")->GetComponent<ReflectionProbe>()->intensity, 0.4f);

    auto skin = Object::Find("Skin")->GetComponent<SkinnedMeshRenderer>();
    EXPECT_EQ(skin->quality, SkinQuality::Auto);
    EXPECT_TRUE(LogContains("object 'Skin': \"quality\" 3 is not 0, 1, 2 or 4"));
    ASSERT_EQ(skin->bones().size(), 1u);
    EXPECT_FALSE(skin->bones()[0]);
    EXPECT_TRUE(LogContains("SkinnedMeshRenderer 'Skin': no bone 'Nowhere' below 'Skin'"));
}

} // namespace
} // namespace engine
