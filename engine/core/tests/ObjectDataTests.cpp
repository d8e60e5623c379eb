/*
 * Feeds JSON text to ObjectData and checks the objects, layers, transforms, components and meshes
 * built from it. A test adds text under a path first, then reaches it through a scene load, a
 * template or a direct build call. The fixture ties the scene "Park" to "Stadium/Park" and
 * registers a "Marker" builder, through which component fields and mesh names can be observed.
 * Refusals are read from the log, so the loops that run many cases clear it before each one. Three
 * grades of bad input are told apart: a file refused whole, a field that falls back to its
 * default, and an entry that is logged while the scene stays valid.
 */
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

// Stands in for a real component: it keeps what the registered builder read, one plain number and
// one shared reference, so tests can compare both after a scene load or an Instantiate.
class Marker : public Cloneable<Marker> {
public:
    float weight = 0;
    Ref<Mesh> mesh;
};

class ObjectDataTest : public engine::EngineFixture {
protected:
    void RegisterScenes() override {
        Scenes::Register("Main", [] {});
        // Binds a scene name to a data path only. Each test that loads "Park" supplies the text
        // for that path itself, before the load.
        ObjectData::RegisterScene("Park", "Stadium/Park");
    }
    void SetUp() override {
        EngineFixture::SetUp();
        ObjectData::RegisterComponent("Marker", [](const Ref<Object>& object, const nlohmann::json& fields, const ObjectDataContext& context) {
            // The weight is tested before AddComponent, so a refused entry leaves no Marker on the
            // object. A weight of -1 returns false here and gives the "component 'Marker' refused"
            // line; a missing weight reads as 0 and passes.
            if (context.ReadFloat(fields, "weight", 0) < 0) return false;
            auto marker = object->AddComponent<Marker>();
            marker->weight = context.ReadFloat(fields, "weight", 0);
            // The lookup runs only when the field is present, so a Marker without a mesh does not
            // ask for one named "". A name the file lacks is logged by the lookup, and the builder
            // still returns true.
            if (fields.contains("mesh")) marker->mesh = context.MeshNamed(context.ReadString(fields, "mesh", ""));
            return true;
        });
    }
};

TEST_F(ObjectDataTest, SceneBuildsObjectsLayersTransformsComponentsAndMeshes) {
    // The layer is given once by name ("Floor") and once by number (16), so both spellings are
    // covered. The child also sets fields that the parent leaves out.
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
    // The angle is read back from a stored rotation, so it is compared with a tolerance, while the
    // position is compared directly.
    EXPECT_NEAR(field->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    auto marker = field->GetComponent<Marker>();
    ASSERT_TRUE(marker);
    EXPECT_FLOAT_EQ(marker->weight, 2.5f);
    ASSERT_TRUE(marker->mesh);
    // Three indices make one triangle. Its edges from the first vertex are (0,0,1) and (1,0,0),
    // and their cross product is (0,1,0), the normal expected below.
    EXPECT_EQ(marker->mesh->TriangleCount(), 1);
    // Clockwise seen from above: the front face looks up.
    EXPECT_TRUE(marker->mesh->TriangleNormal(0) == Vector3(0, 1, 0));
    Ref<Object> mound = field->FindChild("Mound");
    ASSERT_TRUE(mound);
    EXPECT_EQ(mound->layer, Layers::Floor_Mound);
    EXPECT_FALSE(mound->ActiveSelf());
    EXPECT_EQ(mound->tag, "Finish");
    // "Stand" has a name and no other field, so this also shows that the remaining fields are
    // optional.
    EXPECT_TRUE(Object::Find("Stand"));
}

TEST_F(ObjectDataTest, TemplateAppliesRootAndChildren) {
    AddText("Figure/Data", R"({"root": {"name": "ignored", "layer": 13,
        "children": [{"name": "Root_Dummy", "children": [{"name": "Bip001 Pelvis", "position": [0, 1, 0]}]}]}})");
    // The template gets a name of its own, separate from the path of its data. Instantiate then
    // makes the copy that the checks look at.
    Ref<Template> figure = ObjectData::RegisterTemplate("Figure/Player", "Figure/Data");
    Ref<Object> copy = Instantiate(figure);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->layer, Layers::VisCollision);
    // The path starts below the copy's root, so the root's own name is not part of it.
    Ref<Object> pelvis = copy->FindChild("Root_Dummy/Bip001 Pelvis");
    ASSERT_TRUE(pelvis);
    // This is the world position. Neither the root nor "Root_Dummy" sets a transform, so the local
    // (0, 1, 0) of the pelvis comes through unchanged.
    EXPECT_TRUE(pelvis->transform()->position() == Vector3(0, 1, 0));
}

TEST_F(ObjectDataTest, TreesOfOneFileShareItsMeshes) {
    AddText("Parts/Cap", R"({"meshes": {"Box": {"vertices": [0,0,0, 0,0,1, 1,0,0], "triangles": [0,1,2]}},
        "root": {"name": "Cap", "components": [{"type": "Marker", "mesh": "Box"}]}})");
    // Two template names are registered over one data path. The trees are separate, but "Box" has
    // to resolve to the same Mesh in both.
    Ref<Object> first = Instantiate(ObjectData::RegisterTemplate("Parts/CapA", "Parts/Cap"));
    Ref<Object> second = Instantiate(ObjectData::RegisterTemplate("Parts/CapB", "Parts/Cap"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    Ref<Mesh> mesh = first->GetComponent<Marker>()->mesh;
    // Checked before the comparison, because two empty references would also be equal.
    EXPECT_TRUE(mesh);
    EXPECT_EQ(second->GetComponent<Marker>()->mesh, mesh);
}

// One bad file per row. The name becomes the suffix of the generated test, so it must be unique
// and made of characters that googletest accepts there; the last field is a fragment of the
// expected log text, not the full line.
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
    // Bad data must not stop the scene load itself: the active scene is valid even when the text
    // does not parse.
    EXPECT_TRUE(Scenes::ActiveScene().IsValid());
}

// The rows run from text that cannot be parsed down to a single wrong field. In "BadIndex" three
// floats make one vertex, so index 0 is in range and index 1 is the first one outside. Its empty
// "objects" list keeps the message about a missing list out of that case.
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

// Objects nested `levels` deep, the innermost named "Bottom".
std::string Chain(int levels) {
    // Both loops run levels - 1 times, so the brackets opened are the brackets closed. Chain(1) is
    // the "Bottom" object alone, and Chain(2) is one "L" with "Bottom" as its child.
    std::string text;
    for (int i = 1; i < levels; ++i) text += R"({"name": "L", "children": [)";
    text += R"({"name": "Bottom"})";
    for (int i = 1; i < levels; ++i) text += "]}";
    return text;
}

// Files refused as a whole: one line, no object and no mesh of the file built.
TEST_F(ObjectDataTest, FilesBeyondWhatTheyCanHoldBuildNothing) {
    // A valid mesh that goes into every refused file. Finding it afterwards would mean that part
    // of the file was built before the refusal.
    const std::string good = R"("Good": {"vertices": [0,0,0, 0,0,1, 1,0,0], "triangles": [0,1,2]})";
    struct Case {
        const char* what;
        std::string meshes;
        std::string root;
        const char* logged;
    };
    // 1e39 is above the largest float, about 3.4e38. In the second row -3e38 and 3e38 each fit,
    // but their distance of 6e38 does not. Cut to 32 bits, 4294967296 would become the valid index
    // 0, so the check has to see the full number. A chain of 65 is the first depth past the limit.
    const Case cases[] = {
        {"a vertex a float cannot hold", R"("M": {"vertices": [0,0,0, 0,0,1, 1e39,0,0], "triangles": [0,1,2]})", R"({"name": "A"})",
         "mesh 'M' has a vertex that is not finite numbers"},
        {"vertices spreading wider than a float", R"("M": {"vertices": [-3e38,0,0, 0,0,1, 3e38,0,0], "triangles": [0,1,2]})",
         R"({"name": "A"})", "mesh 'M': the vertices spread wider than a float holds"},
        {"an index of 2^32", R"("M": {"vertices": [0,0,0, 0,0,1, 1,0,0], "triangles": [4294967296,1,2]})", R"({"name": "A"})",
         "mesh 'M' has an index 4294967296 that is not an integer of a vertex"},
        {"an index of 2^64 - 1", R"("M": {"vertices": [0,0,0, 0,0,1, 1,0,0], "triangles": [18446744073709551615,1,2]})",
         R"({"name": "A"})", "mesh 'M' has an index 18446744073709551615 that is not an integer of a vertex"},
        {"objects nested 65 deep", "", Chain(65), "objects nest deeper than 64 levels"},
        {"objects nested 5000 deep", "", Chain(5000), "objects nest deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Each case goes through both entry points: an "objects" list for BuildScene and a "root"
        // object for BuildTree.
        for (bool scene : {true, false}) {
            Log::Clear();
            // The row index and a letter make a path for each build, such as "Bad/4S" and
            // "Bad/4T", so no build reuses the text or meshes of another.
            const std::string path = std::string("Bad/") + std::to_string(&c - cases) + (scene ? "S" : "T");
            const std::string meshes = R"("meshes": {)" + good + (c.meshes.empty() ? "" : ", " + c.meshes) + "}";
            // The comma before the second mesh is written only when the case has one, which keeps
            // the JSON well formed for the nesting cases.
            AddText(path, "{" + meshes + (scene ? R"(, "objects": [)" + c.root + "]}" : R"(, "root": )" + c.root + "}"));
            Ref<Object> root = Object::Create("Root");
            EXPECT_FALSE(scene ? ObjectData::BuildScene(path) : ObjectData::BuildTree(path, root)) << c.what;
            // Exactly one line is expected, so a refusal must not be followed by further messages
            // about the same file.
            EXPECT_EQ(Log::Lines().size(), 1u) << c.what;
            EXPECT_TRUE(LogContains(c.logged)) << c.what << ": " << (Log::Lines().empty() ? "" : Log::Lines().back());
            EXPECT_FALSE(Object::Find("A")) << c.what;
            EXPECT_FALSE(Object::Find("Bottom")) << c.what;
            EXPECT_FALSE(Object::Find("L")) << c.what;
            // BuildTree was handed this object to fill, and after a refusal it must still be
            // without children.
            EXPECT_EQ(root->ChildCount(), 0) << c.what;
            EXPECT_FALSE(Resources::Load<Mesh>(path + "/Good")) << c.what;
            Object::DestroyImmediate(root);
        }
    }
    // At the bound the tree builds.
    AddText("Deep/Ok", R"({"objects": [)" + Chain(64) + "]}");
    // Chain(64) is 63 "L" objects around "Bottom", exactly the allowed depth.
    EXPECT_TRUE(ObjectData::BuildScene("Deep/Ok"));
    EXPECT_TRUE(Object::Find("Bottom"));
}

// A field a float or the field's range cannot hold is refused with a line and the field keeps
// its default; the rest of the object is built.
TEST_F(ObjectDataTest, FieldsOutOfRangeKeepTheirDefaults) {
    struct Case {
        const char* what;
        const char* object;
        const char* logged;
    };
    // 4294967309 is 2^32 + 13, which cut to 32 bits would be 13, a real layer, so the range has to
    // be checked before any narrowing. The nested list is expected in the log in the short form
    // [...], not written out.
    const Case cases[] = {
        {"a layer of 2^32 + 13", R"({"name": "A", "layer": 4294967309})", "unknown layer 4294967309"},
        {"a layer of 2^64 - 1", R"({"name": "A", "layer": 18446744073709551615})", "unknown layer 18446744073709551615"},
        {"a layer of -1", R"({"name": "A", "layer": -1})", "unknown layer -1"},
        {"a layer deep in lists", R"({"name": "A", "layer": [[[[[[[[1]]]]]]]]})", "unknown layer [...]"},
        {"a position of 1e39", R"({"name": "A", "position": [1e39, 0, 0]})", "\"position\" is not three numbers"},
        {"a scale of -1e39", R"({"name": "A", "scale": [1, -1e39, 1]})", "\"scale\" is not three numbers"},
        {"a rotation of 1e39", R"({"name": "A", "rotation": [0, 0, 1e39]})", "\"rotation\" is not three numbers"},
        {"a float of 1e39", R"({"name": "A", "components": [{"type": "Marker", "weight": 1e39}]})", "\"weight\" is not a finite number"},
    };
    for (const Case& c : cases) {
        Log::Clear();
        const std::string path = std::string("Fields/") + std::to_string(&c - cases);
        AddText(path, std::string(R"({"objects": [)") + c.object + "]}");
        // Unlike a file refused whole, a bad field still lets the build report success.
        EXPECT_TRUE(ObjectData::BuildScene(path)) << c.what;
        EXPECT_TRUE(LogContains(c.logged)) << c.what << ": " << (Log::Lines().empty() ? "" : Log::Lines().back());
        Ref<Object> a = Object::Find("A");
        ASSERT_TRUE(a) << c.what;
        // All defaults are checked in every case, so a bad field must not disturb its neighbours
        // either.
        EXPECT_EQ(a->layer, 0) << c.what;
        EXPECT_EQ(a->transform()->localPosition(), Vector3(0, 0, 0)) << c.what;
        EXPECT_EQ(a->transform()->localScale(), Vector3(1, 1, 1)) << c.what;
        EXPECT_TRUE(Quaternion::ExactlyEqual(a->transform()->localRotation(), Quaternion::identity)) << c.what;
        // Only the last case has a Marker. ReadFloat returns the fallback 0 for 1e39, the builder
        // accepts 0, and the component stays.
        if (auto marker = a->GetComponent<Marker>()) {
            EXPECT_EQ(marker->weight, 0) << c.what;
        }
        // Every case names its object "A", so the old one has to be gone before the next Find.
        Object::DestroyImmediate(a);
    }
}

TEST_F(ObjectDataTest, IntegersOutsideAnIntAreRefused) {
    const ObjectDataContext context("File", "Object");
    // "big" and "low" lie one past the two ends of a 32-bit int. "wrapped" is 2^64 - 1, which
    // would turn into -1 if narrowed.
    const nlohmann::json fields = nlohmann::json::parse(
        R"({"small": -7, "big": 2147483648, "wrapped": 18446744073709551615, "low": -2147483649, "fraction": 1.5})");
    EXPECT_EQ(context.ReadInt(fields, "small", 0), -7);
    for (const char* key : {"big", "wrapped", "low", "fraction"}) {
        Log::Clear();
        // The fallback 3 differs from what a plain conversion could give, such as 1 for 1.5 or -1
        // for "wrapped".
        EXPECT_EQ(context.ReadInt(fields, key, 3), 3) << key;
        EXPECT_TRUE(LogContains(std::string("\"") + key + "\" is not an integer")) << key;
    }
}

TEST(LayerMaskTest, NamesAndBits) {
    EXPECT_EQ(Layers::NameToLayer("Floor_Mound"), 16);
    EXPECT_EQ(Layers::NameToLayer("Lava"), -1);
    // The result matches a shift count taken modulo 32, where -1 becomes 31.
    EXPECT_EQ(LayerMask::Bit(-1), 1u << 31);
    EXPECT_EQ(LayerMask::Bit(Layers::VisCollision), 8192u);
    // The unknown "Lava" must add no bit. Its layer number is -1, and passing that on to Bit would
    // set bit 31.
    EXPECT_EQ(LayerMask::GetMask({"Floor", "Lava", "Floor_Mound"}), (1u << 10) | (1u << 16));
    EXPECT_EQ(LayerMask::DefaultRaycastLayers & LayerMask::Bit(Layers::IgnoreRaycast), 0u);
    EXPECT_EQ(Layers::LayerToName(2), "Ignore Raycast");
}

} // namespace
