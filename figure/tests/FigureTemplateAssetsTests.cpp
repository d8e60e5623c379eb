// The object-tree templates the match instantiates: the player figure and its rig, the umpires,
// the shadow model, the effects, the part models the dressing builds from, and the ball; and their
// registration at start-up.
#include "app/AppConfig.h"
#include "app/GameScenes.h"
#include "engine/core/Fs.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "tables/PartsItemTBL.h"
#include "tables/PartsMaterialTBL.h"
#include "tables/partsType.h"
#include "testing/FieldAssetData.h"
#include "testing/TableFixture.h"

#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using field_assets::Json;
using field_assets::List;
using field_assets::Text;

// A list entry together with its parsed object data. The object maps the tests build hold pointers
// into tree, so the TemplateFile has to outlive them.
struct TemplateFile {
    std::string path;  // the template's resource path
    std::string data;  // its object-data file
    Json tree;
};

// Reads and parses every listed data file anew on each call, so a test calls it once and keeps the
// vector for as long as it uses anything found in it.
std::vector<TemplateFile> TemplateFiles() {
    std::vector<TemplateFile> files;
    const Json list = field_assets::Read("ObjectData/Templates");
    for (const Json& entry : List(list, "templates"))
        files.push_back({Text(entry, "path"), Text(entry, "data"), field_assets::Read(Text(entry, "data"))});
    return files;
}

// The result points into files, so the vector must neither change nor go away while it is in use.
// It is null when the path is not listed, and the first entry wins if a path is listed twice.
const TemplateFile* Find(const std::vector<TemplateFile>& files, const std::string& path) {
    for (const TemplateFile& f : files)
        if (f.path == path) return &f;
    return nullptr;
}

// Absent coordinates stay 0: an object without the key gives 0, 0, 0, and [1, 2] gives 1, 2, 0.
// Numbers past the third are ignored.
std::array<double, 3> Vector(const Json& object, const char* key) {
    std::array<double, 3> v{0, 0, 0};
    const Json& list = List(object, key);
    for (size_t i = 0; i < 3 && i < list.size(); ++i) v[i] = list[i].get<double>();
    return v;
}

// Position of an object of the tree relative to the root, summing local positions along its path
// (the rig has no rotations).
std::array<double, 3> RootPosition(const std::map<std::string, const Json*>& objects, const std::string& path) {
    std::array<double, 3> p{0, 0, 0};
    // Climbs from the object to the top: "A/B/C" adds the positions of C, B and A, then stops. The
    // root's own position is left out, as the result is relative to it. The map's at() throws for
    // an unknown path, so callers check that the object exists first.
    for (std::string at = path; !at.empty();) {
        const std::array<double, 3> local = Vector(*objects.at(at), "position");
        for (int i = 0; i < 3; ++i) p[i] += local[i];
        // A path without a slash has to be turned into an empty one by hand; cutting at a slash
        // that is not there would return the whole path again and the loop would never end.
        at = at.find('/') == std::string::npos ? "" : at.substr(0, at.rfind('/'));
    }
    return p;
}

class FigureTemplateAssetsTest : public testing_support::TableFixture {};

TEST_F(FigureTemplateAssetsTest, EveryTemplateFileIsASoundTree) {
    const std::vector<TemplateFile> files = TemplateFiles();
    // Without this, a list that could not be read would let the loop pass with nothing tested.
    ASSERT_GT(files.size(), 7u);
    std::set<std::string> paths;
    for (const TemplateFile& f : files) {
        SCOPED_TRACE(f.path);
        // The insert reports false for a path seen before, so two entries for one path fail here.
        EXPECT_TRUE(paths.insert(f.path).second);
        // This one is fatal, because everything below reads the tree through its root.
        ASSERT_TRUE(f.tree.is_object() && f.tree.contains("root") && f.tree["root"].is_object());
        const auto objects = field_assets::Objects(f.tree);
        // A tree without meshes gets an empty object, so a component in it that names a mesh fails
        // the check further down.
        const Json meshes = f.tree.value("meshes", Json::object());
        for (const auto& [name, mesh] : meshes.items()) {
            const Json& vertices = List(mesh, "vertices");
            const Json& triangles = List(mesh, "triangles");
            // Vertices are a flat list of coordinates, three to a vertex, and triangles a flat
            // list of indices, three to a triangle.
            EXPECT_TRUE(!vertices.empty() && vertices.size() % 3 == 0) << name;
            EXPECT_TRUE(!triangles.empty() && triangles.size() % 3 == 0) << name;
            for (const Json& index : triangles) {
                // Twelve numbers make four vertices, so indices 0 to 3 are valid and 4 fails. A
                // negative index turns into a huge number when read as size_t and fails too.
                EXPECT_LT(index.get<size_t>(), vertices.size() / 3) << name;
            }
        }
        for (const auto& [opath, object] : objects) {
            for (const Json& component : List(*object, "components")) {
                const std::string where = opath + " " + Text(component, "type");
                if (component.contains("mesh")) {
                    EXPECT_TRUE(meshes.contains(Text(component, "mesh"))) << where;
                }
                for (const Json& bone : List(component, "bones"))
                    EXPECT_TRUE(objects.count(bone.get<std::string>())) << where << " bone " << bone;
                if (component.contains("rootBone")) {
                    EXPECT_TRUE(objects.count(Text(component, "rootBone"))) << where;
                }
                // A component may name its materials as a list, as a single one, or both; they are
                // gathered so that each gets the same check, that its file can be read and names a
                // shader.
                std::vector<std::string> materials;
                for (const Json& m : List(component, "materials")) materials.push_back(m.get<std::string>());
                if (component.contains("material")) materials.push_back(Text(component, "material"));
                for (const std::string& m : materials) {
                    EXPECT_FALSE(Text(field_assets::Read(m), "shader").empty()) << where << " material " << m;
                }
                if (Text(component, "type") == "Animator") {
                    EXPECT_FALSE(List(field_assets::Read(Text(component, "controller")), "layers").empty()) << where;
                }
                for (const Json& clip : List(component, "clips")) {
                    // A clip with no length counts as 0 and fails along with one whose length
                    // really is 0.
                    EXPECT_GT(field_assets::Read(clip.get<std::string>()).value("length", 0.0), 0.0) << where;
                }
            }
        }
    }
}

TEST_F(FigureTemplateAssetsTest, ThePlayerFigureCarriesTheRigOfAPlayer) {
    const std::vector<TemplateFile> files = TemplateFiles();
    const TemplateFile* figure = Find(files, "Player/Model/PlayerCommon");
    ASSERT_TRUE(figure);
    const auto objects = field_assets::Objects(figure->tree);
    int bones = 0;
    for (const auto& [path, object] : objects) {
        // Finding the prefix at position 0 means the path starts with it, so the count takes in
        // the objects below Root_Dummy but neither that object nor those outside the rig.
        if (path.rfind("Root_Dummy/", 0) != 0) continue;
        ++bones;
        // RootPosition adds up local positions without turning them, so a rotation in the rig
        // would make the joint positions below wrong.
        EXPECT_FALSE(object->contains("rotation")) << path;
    }
    EXPECT_GE(bones, 27);
    // Height (y) and side (x, + to the player's right) of the joints of a player 1.8 m tall; a side
    // range of 0, 0 is not tested.
    struct Joint {
        std::string path;
        double minY, maxY, minX, maxX;
    };
    // Shared beginnings of the joint paths. Objects are looked up by their full path, so each
    // joint is also checked to hang from the right parent.
    const std::string spine = "Root_Dummy/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2";
    const std::string leftHand = spine + "/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand";
    const std::string rightHand = spine + "/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand";
    const std::string legs = "Root_Dummy/Bip001 Pelvis/Bip001 ";
    const std::vector<Joint> joints = {
        {"Root_Dummy/Bip001 Pelvis", 0.9, 1.1, 0, 0},
        {spine + "/Bip001 Neck", 1.45, 1.6, 0, 0},
        {spine + "/Bip001 Neck/Bip001 Head/Bip001 HeadNub", 1.75, 1.85, 0, 0},
        {leftHand, 1.35, 1.55, -0.85, -0.6},
        {rightHand, 1.35, 1.55, 0.6, 0.85},
        {leftHand + "/L_Hand_throw", 1.35, 1.55, -0.9, -0.6},
        {leftHand + "/L_Hand_catch", 1.35, 1.55, -0.9, -0.6},
        {rightHand + "/R_Hand_throw", 1.35, 1.55, 0.6, 0.9},
        {rightHand + "/R_Hand_catch", 1.35, 1.55, 0.6, 0.9},
        {legs + "L Thigh/Bip001 L Calf/Bip001 L Foot", 0.03, 0.15, -0.15, -0.05},
        {legs + "R Thigh/Bip001 R Calf/Bip001 R Foot", 0.03, 0.15, 0.05, 0.15},
    };
    for (const Joint& j : joints) {
        // Fatal, since RootPosition would throw on a path that does not exist.
        ASSERT_TRUE(objects.count(j.path)) << j.path;
        const std::array<double, 3> p = RootPosition(objects, j.path);
        EXPECT_TRUE(p[1] >= j.minY && p[1] <= j.maxY) << j.path << " at height " << p[1];
        // The left hand, for example, has to lie between -0.85 and -0.6, while the pelvis has both
        // bounds at 0 and only its height is checked.
        if (j.minX != 0 || j.maxX != 0) {
            EXPECT_TRUE(p[0] >= j.minX && p[0] <= j.maxX) << j.path << " at side " << p[0];
        }
    }
    for (const char* child : {"ShadowPlane", "SHProjector", "NameCard", "Error_Group/bad_pitch",
                              "Error_Group/hit_pitch", "Error_Group/wild_pitch"})
        EXPECT_TRUE(objects.count(child)) << child;
    EXPECT_TRUE(field_assets::Component(*objects.at("SHProjector"), "Projector"));
    // The empty path is the key of the root object itself.
    const Json* animator = field_assets::Component(*objects.at(""), "Animator");
    ASSERT_TRUE(animator);
    EXPECT_EQ(Text(*animator, "controller"), "Player/Animator/PlayerCommon/Defence/Animator_DEF");
    // The figure moves by its animation, so a runner would stay on the spot with this off.
    EXPECT_TRUE(animator->value("applyRootMotion", false));
    EXPECT_TRUE(field_assets::Component(*objects.at(""), "HeadLook"));
}

TEST_F(FigureTemplateAssetsTest, UmpiresShadowModelAndBallHaveTheirParts) {
    const std::vector<TemplateFile> files = TemplateFiles();
    struct Expect {
        const char* path;
        std::vector<std::string> objects;
        std::vector<std::pair<std::string, std::string>> components;  // object path, type
    };
    // Each case lists objects that have to exist by path and then components that have to sit on
    // them, with an empty path standing for the root.
    const std::vector<Expect> cases = {
        {"Player/Model/Judgment_A_01_H", {"Root_Dummy/Bip001 Pelvis", "ShadowPlane"},
         {{"", "Animator"}}},
        {"Player/Model/Judgment_B_01_H", {"Root_Dummy/Bip001 Pelvis", "ShadowPlane"}, {{"", "Animator"}}},
        {"Player/Model/PlayerShadow",
         {"Root_Dummy", "B_Bat_Default_L", "B_Bat_Default_R", "D_GLV_Pit_L", "D_GLV_Pit_R"},
         {{"B_Bat_Default_L", "SkinnedMeshRenderer"}, {"D_GLV_Pit_R", "SkinnedMeshRenderer"}}},
        {"Player/Model/Eff_BallPowder_Batter", {"Powder"}, {{"Powder", "MeshRenderer"}}},
        {"Player/Model/Eff_BallPowder_Pitcher", {"Powder"}, {{"Powder", "MeshRenderer"}}},
        {"Ball/BaseBall", {"Eff_Trail_1", "SHProjector", "BallPos"},
         {{"Eff_Trail_1", "TrailRenderer"}, {"SHProjector", "Projector"}, {"BallPos", "Projector"},
          {"", "ClipAnimation"}}},
    };
    for (const Expect& e : cases) {
        const TemplateFile* f = Find(files, e.path);
        ASSERT_TRUE(f) << e.path;
        const auto objects = field_assets::Objects(f->tree);
        for (const std::string& o : e.objects) {
            EXPECT_TRUE(objects.count(o)) << e.path << " " << o;
        }
        for (const auto& [o, type] : e.components)
            EXPECT_TRUE(objects.count(o) && field_assets::Component(*objects.at(o), type))
                << e.path << " " << o << " " << type;
    }
    // Find's result is used unchecked from here on, because the loop above has already asserted
    // that these templates exist.
    const auto plate = field_assets::Objects(Find(files, "Player/Model/Judgment_A_01_H")->tree);
    EXPECT_EQ(Text(*field_assets::Component(*plate.at(""), "Animator"), "controller"),
              "Player/Animator/PlayerCommon/Judge/Animator_Judge_CH");
    const auto base = field_assets::Objects(Find(files, "Player/Model/Judgment_B_01_H")->tree);
    EXPECT_EQ(Text(*field_assets::Component(*base.at(""), "Animator"), "controller"),
              "Player/Animator/PlayerCommon/Judge/Animator_Judge");
    // A shadow model child other than the rig gives one shadow mesh each.
    for (const Json& child : List(Find(files, "Player/Model/PlayerShadow")->tree["root"], "children"))
        if (Text(child, "name") != "Root_Dummy") {
            EXPECT_TRUE(field_assets::Component(child, "SkinnedMeshRenderer"));
        }
}

TEST_F(FigureTemplateAssetsTest, EveryPartOfTheTablesHasASkinnedModel) {
    ASSERT_TRUE(PartsItemTBL::Inst().Initialize());
    ASSERT_TRUE(PartsMaterialTBL::Inst().Initialize());
    const std::vector<TemplateFile> files = TemplateFiles();
    // Indexed by path because each part of the tables is looked up once among all the templates.
    // The pointers reach into files, which has to stay alive and unchanged.
    std::map<std::string, const TemplateFile*> byPath;
    for (const TemplateFile& f : files) byPath[f.path] = &f;
    // Item types whose model carries two materials; every other type has exactly one.
    const std::set<int> gloves = {301, 302, 303, 304, 305, 306, 307, 308, 403, 404};
    int checked = 0;
    for (const auto& [tid, rows] : PartsMaterialTBL::GetDicData()) {
        const PartsItemData* item = PartsItemTBL::GetData(tid);
        ASSERT_TRUE(item) << tid;
        // The mesh folder of the parts path rules: "Player/Mesh/" and the kind's name.
        const std::string kind = engine::EnumName(static_cast<partsType>(item->type));
        // The item's type gives the folder and the mesh name comes from the first of the part's
        // material rows, so a kind K with mesh M has to be listed as "Player/Mesh/K/M".
        const std::string path = "Player/Mesh/" + kind + "/" + rows.front().mesh;
        auto it = byPath.find(path);
        ASSERT_NE(it, byPath.end()) << path;
        const auto objects = field_assets::Objects(it->second->tree);
        // The skinned object sits directly below the template's root under the item's name, so the
        // name alone is its path.
        auto part = objects.find(item->name);
        ASSERT_NE(part, objects.end()) << path;
        const Json* skin = field_assets::Component(*part->second, "SkinnedMeshRenderer");
        ASSERT_TRUE(skin) << path;
        EXPECT_FALSE(List(*skin, "bones").empty()) << path;
        const Json& materials = List(*skin, "materials");
        // Fatal, so that the first material is not read from an empty list.
        ASSERT_EQ(materials.size(), gloves.count(item->type) ? 2u : 1u) << path;
        EXPECT_EQ(materials[0].get<std::string>(), "Player/Material/" + rows.front().material) << path;
        ++checked;
    }
    // Confirms that the loop went through as many parts as the table says it holds.
    EXPECT_EQ(checked, static_cast<int>(PartsMaterialTBL::GetDicData().Size()));
    // The tables are single shared instances, so they are emptied for later tests, in the reverse
    // of the order in which they were loaded.
    PartsMaterialTBL::Inst().Destroy();
    PartsItemTBL::Inst().Destroy();
}

// The start-up registration makes every listed template loadable by its path.
class TemplateRegistrationTest : public testing_support::EngineFixture {
protected:
    // The configuration is reset before the engine starts, so nothing set by an earlier test
    // reaches this one.
    void SetUp() override {
        AppConfig::Reset();
        EngineFixture::SetUp();
    }
    void TearDown() override {
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        EngineFixture::TearDown();
        // The folder goes last, once the resource root no longer points to it. It has no name if
        // the test never called UseRootWithList, and then there is nothing to delete.
        if (!folder_.empty()) std::filesystem::remove_all(folder_);
    }
    // A resource root of its own whose template list has the given text (none: no list).
    void UseRootWithList(const char* text) {
        // The running test's name is part of the folder's name, so two tests do not share a
        // folder.
        folder_ = std::filesystem::temp_directory_path() / ("orv3_" + std::string(testing::UnitTest::GetInstance()
                                                                                      ->current_test_info()
                                                                                      ->name()));
        // Clears what an earlier case or a broken-off run has left; an old list would otherwise be
        // found by the case that needs none.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "TBL");
        std::filesystem::create_directories(folder_ / "resources" / "ObjectData");
        if (text) engine::Fs::WriteAllText((folder_ / "resources" / "ObjectData" / "Templates.json").string(), text);
        // Set only after the folder is filled, so the root never points to a half-built tree.
        SetBuiltInResourceRoot(folder_.string());
    }

private:
    std::filesystem::path folder_;
};

TEST_F(TemplateRegistrationTest, StartUpRegistersEveryListedTemplate) {
    SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
    RegisterGameStartup();
    // The errors the next test expects all start with this tag, so its absence shows that the list
    // was read and every entry accepted.
    EXPECT_FALSE(LogContains("[LOCAL RESOURCE]"));
    const Json list = field_assets::Read("ObjectData/Templates");
    ASSERT_FALSE(List(list, "templates").empty());
    for (const Json& entry : List(list, "templates")) {
        engine::Ref<engine::Template> t = engine::Resources::Load<engine::Template>(Text(entry, "path"));
        ASSERT_TRUE(t) << Text(entry, "path");
        // A template is named after the last part of its path: "Player/Model/PlayerCommon" gives
        // "PlayerCommon".
        EXPECT_EQ(t->Name(), Text(entry, "path").substr(Text(entry, "path").rfind('/') + 1));
    }
}

TEST_F(TemplateRegistrationTest, ABadListIsReportedAndItsSoundEntriesStillRegister) {
    struct Case {
        const char* text;  // none: no list
        const char* logged;
        bool registered;   // "Figure/A" loads afterwards
    };
    // A missing list, a list cut off in the middle, and one whose first entry lacks its data file
    // while the second is complete. The case that registers "Figure/A" comes last, because nothing
    // here takes a registration back before the next case.
    const std::vector<Case> cases = {
        {nullptr, "[LOCAL RESOURCE] Error : ObjectData/Templates is missing", false},
        {"{\"templates\": [", "[LOCAL RESOURCE] Error : ObjectData/Templates could not be read", false},
        {R"({"templates": [{"path": "Figure/B"}, {"path": "Figure/A", "data": "ObjectData/A"}]})",
         "[LOCAL RESOURCE] Error : a template of ObjectData/Templates needs a path and a data file", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(no list)");
        // Empties the log, so a message from the case before cannot satisfy this one's check.
        engine::Log::Clear();
        UseRootWithList(c.text);
        RegisterGameStartup();
        EXPECT_TRUE(LogContains(c.logged));
        // No file "ObjectData/A" is written to the folder, so this also shows that a template can
        // be had from the list entry alone, before its data is needed.
        EXPECT_EQ(static_cast<bool>(engine::Resources::Load<engine::Template>("Figure/A")), c.registered);
        EXPECT_FALSE(engine::Resources::Load<engine::Template>("Figure/B"));
    }
}

} // namespace
