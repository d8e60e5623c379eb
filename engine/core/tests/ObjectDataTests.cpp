#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class Marker : public Cloneable<Marker> {
public:
    float weight = 0;
    Ref<Mesh> mesh;
};

class ObjectDataTest : public engine::EngineFixture {
protected:
    void RegisterScenes() override {
        Scenes::Register("Main", [] {});
        ObjectData::RegisterScene("Park", "Stadium/Park");
    }
    void SetUp() override {
        EngineFixture::SetUp();
        ObjectData::RegisterComponent("Marker", [](const Ref<Object>& object, const nlohmann::json& fields, const ObjectDataContext& context) {
            if (context.ReadFloat(fields, "weight", 0) < 0) return false;
            auto marker = object->AddComponent<Marker>();
            marker->weight = context.ReadFloat(fields, "weight", 0);
            if (fields.contains("mesh")) marker->mesh = context.MeshNamed(context.ReadString(fields, "mesh", ""));
            return true;
        });
    }
};

TEST_F(ObjectDataTest, SceneBuildsObjectsLayersTransformsComponentsAndMeshes) {
    AddText("Stadium/Park", R"({
        "meshes": {"Tri": {"vertices": [0,0,0, 0,0,1, 1,0,0], "triangles": [0,1,2]}},
        "objects": [
          {"name": "Field", "layer": "Floor", "position": [1, 2, 3], "rotation": [0, 90, 0],
           "components": [{"type": "Marker", "weight": 2.5, "mesh": "Tri"}],
           "children": [{"name": "Mound", "layer": 16, "active": false, "tag": "Finish", "scale": [2, 2, 2]}]},
          {"name": "Stand"}
        ]})");
    Scenes::LoadNow("Park", LoadSceneMode::Single);
    Ref<Object> field = Object::Find("Field");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->layer, Layers::Floor);
    EXPECT_TRUE(field->transform()->localPosition() == Vector3(1, 2, 3));
    EXPECT_NEAR(field->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    auto marker = field->GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->weight, 2.5f);
    ASSERT_TRUE(marker->mesh);
    EXPECT_EQ(marker->mesh->TriangleCount(), 1);
    // Clockwise seen from above: the front face looks up.
    EXPECT_TRUE(marker->mesh->TriangleNormal(0) == Vector3(0, 1, 0));
    Ref<Object> mound = field->FindChild("Mound");
    ASSERT_TRUE(mound);
    EXPECT_EQ(mound->layer, Layers::Floor_Mound);
    EXPECT_FALSE(mound->ActiveSelf());
    EXPECT_EQ(mound->tag, "Finish");
    EXPECT_TRUE(Object::Find("Stand"));
}

TEST_F(ObjectDataTest, TemplateAppliesRootAndChildren) {
    AddText("Figure/Data", R"({"root": {"name": "ignored", "layer": 13,
        "children": [{"name": "Root_Dummy", "children": [{"name": "Bip001 Pelvis", "position": [0, 1, 0]}]}]}})");
    Ref<Template> figure = ObjectData::RegisterTemplate("Figure/Player", "Figure/Data");
    Ref<Object> copy = Instantiate(figure);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->layer, Layers::VisCollision);
    Ref<Object> pelvis = copy->FindChild("Root_Dummy/Bip001 Pelvis");
    ASSERT_TRUE(pelvis);
    EXPECT_TRUE(pelvis->transform()->position() == Vector3(0, 1, 0));
}

TEST_F(ObjectDataTest, TreesOfOneFileShareItsMeshes) {
    AddText("Parts/Cap", R"({"meshes": {"Box": {"vertices": [0,0,0, 0,0,1, 1,0,0], "triangles": [0,1,2]}},
        "root": {"name": "Cap", "components": [{"type": "Marker", "mesh": "Box"}]}})");
    Ref<Object> first = Instantiate(ObjectData::RegisterTemplate("Parts/CapA", "Parts/Cap"));
    Ref<Object> second = Instantiate(ObjectData::RegisterTemplate("Parts/CapB", "Parts/Cap"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    Ref<Mesh> mesh = first->GetComponent<Marker>()->mesh;
    EXPECT_TRUE(mesh);
    EXPECT_EQ(second->GetComponent<Marker>()->mesh, mesh);
}

struct BadFile {
    const char* name;
    const char* text;
    const char* logged;
};

class ObjectDataBadInput : public ObjectDataTest, public testing::WithParamInterface<BadFile> {};

TEST_P(ObjectDataBadInput, LogsAndKeepsTheRest) {
    AddText("Stadium/Park", GetParam().text);
    Scenes::LoadNow("Park", LoadSceneMode::Single);
    EXPECT_TRUE(LogContains(GetParam().logged)) << GetParam().name;
    EXPECT_TRUE(Scenes::ActiveScene().IsValid());
}

INSTANTIATE_TEST_SUITE_P(Files, ObjectDataBadInput, testing::Values(
    BadFile{"Malformed", "{\"objects\": [", "object data 'Stadium/Park' is not a JSON object"},
    BadFile{"NoObjects", "{}", "has no \"objects\" list"},
    BadFile{"UnknownType", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "object 'A': unknown component type 'Nope'"},
    BadFile{"UnknownLayer", R"({"objects": [{"name": "A", "layer": "Lava"}]})", "unknown layer \"Lava\""},
    BadFile{"RefusedComponent", R"({"objects": [{"name": "A", "components": [{"type": "Marker", "weight": -1}]}]})", "component 'Marker' refused"},
    BadFile{"BadVector", R"({"objects": [{"name": "A", "position": [1, "x", 3]}]})", "\"position\" is not three numbers"},
    BadFile{"BadIndex", R"({"meshes": {"M": {"vertices": [0,0,0], "triangles": [0,1,2]}}, "objects": []})", "triangle index 1 outside 1 vertices"},
    BadFile{"MissingMesh", R"({"objects": [{"name": "A", "components": [{"type": "Marker", "mesh": "Gone"}]}]})", "no mesh 'Gone'"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST(LayerMaskTest, NamesAndBits) {
    EXPECT_EQ(Layers::NameToLayer("Floor_Mound"), 16);
    EXPECT_EQ(Layers::NameToLayer("Lava"), -1);
    EXPECT_EQ(LayerMask::Bit(-1), 1u << 31);
    EXPECT_EQ(LayerMask::Bit(Layers::VisCollision), 8192u);
    EXPECT_EQ(LayerMask::GetMask({"Floor", "Lava", "Floor_Mound"}), (1u << 10) | (1u << 16));
    EXPECT_EQ(LayerMask::DefaultRaycastLayers & LayerMask::Bit(Layers::IgnoreRaycast), 0u);
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
}

} // namespace
