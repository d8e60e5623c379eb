/*
 * Loads the scenes of the stadium table's rows and checks them against those rows: object names,
 * facing of the collision meshes, surfaces met by ray and sphere casts, and the drawn parts with
 * their camera. The fixture registers the game scenes and fills the table; a test then passes its
 * check to WithStadium, which loads a scene, hands over its root and unloads it again, so that one
 * stadium's colliders do not answer another's casts. Home plate is the origin, z runs toward
 * centre field and x toward first base. Fence distances come from the row, so scene and row must
 * change together.
 */
#include "app/AppConfig.h"
#include "app/GameScenes.h"
#include "app/SceneType.h"
#include "ball/Attribute.h"
#include "ball/MeshAttribute.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tables/StadiumTBL.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <set>

using engine::LayerMask;
using engine::Physics;
using engine::Vector3;

namespace {

// The horizontal direction of a field angle: 0 toward centre field, positive toward first base.
Vector3 Toward(float degrees) {
    const float a = degrees * engine::Math::Deg2Rad;
    // The result has unit length: 0 degrees gives (0, 0, 1), 45 about (0.71, 0, 0.71) toward the
    // right pole, and 180 points behind home plate.
    return Vector3(std::sin(a), 0, std::cos(a));
}

std::string Upper(std::string text) {
    // toupper is undefined for negative char values, hence the cast. The text is taken by value,
    // so the caller's string keeps its case.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The surface a ray or sphere cast met: the attribute's name, "none" without an attribute, "-"
// without a hit.
std::string Surface(const std::optional<engine::RaycastHit>& hit) {
    // An empty optional must not be dereferenced, so the miss is answered first. Keeping "-" apart
    // from "none" matters: plain ground is a hit without an attribute, while a ray down into the
    // park on the wall layer should meet nothing.
    if (!hit) return "-";
    engine::Ref<Attribute> attribute = hit->gameObject->GetComponent<Attribute>();
    return attribute ? engine::EnumName(attribute->m_MeshAttrib) : "none";
}

class StadiumSceneTest : public testing_support::EngineFixture {
protected:
    void RegisterScenes() override {
        AppConfig::Reset();
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        RegisterGameScenes();
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // WithStadium and the drawn-stadium test judge a load by its log, so logging has to be on
        // or a reported error would go unnoticed.
        engine::Log::SetEnabled(true);
        ASSERT_TRUE(StadiumTBL::Inst().Initialize());
        // The tests loop over this list; with no rows their loops would pass without checking
        // anything.
        ASSERT_FALSE(StadiumTBL::GetListData().empty());
    }
    void TearDown() override {
        StadiumTBL::Inst().Destroy();
        EngineFixture::TearDown();
        SetBuiltInResourceRoot("");
        AppConfig::Reset();
        engine::Log::SetEnabled(true);
    }

    // Loads the stadium's scene additively as the match loader does, runs `check`, unloads it.
    void WithStadium(const StadiumData& stadium, const std::function<void(engine::Ref<engine::Object> root)>& check) {
        SCOPED_TRACE(stadium.resource);
        // The log is not cleared, only its length remembered, so the loop below looks at lines
        // added by this load. Nothing in between may clear the log.
        const size_t linesBefore = engine::Log::Lines().size();
        auto load = engine::Scenes::LoadAsync(stadium.resource, engine::LoadSceneMode::Additive);
        ASSERT_TRUE(load);
        // The load advances as the engine runs. The limit makes a load that never finishes fail
        // the test instead of hanging it.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return load->IsDone(); }, 5));
        const std::vector<std::string> lines = engine::Log::Lines();
        // Only lines mentioning "object data" fail here; other messages are let through.
        for (size_t i = linesBefore; i < lines.size(); ++i)
            EXPECT_EQ(lines[i].find("object data"), std::string::npos) << lines[i];
        engine::Ref<engine::Object> root = engine::Object::Find(stadium.resource);
        ASSERT_TRUE(root);
        // A fatal assertion inside the check returns from the check alone, so the unloading below
        // still happens and the next stadium starts without this one.
        check(root);
        engine::Scenes::UnloadAsync(stadium.resource);
        // The unload needs a frame to take effect; the lookup after it proves that the root is
        // gone.
        engine::Engine::Frame();
        ASSERT_FALSE(engine::Object::Find(stadium.resource));
    }
};

TEST_F(StadiumSceneTest, EveryStadiumSceneFollowsTheElevenGameScenes) {
    for (SceneType type : engine::EnumValues<SceneType>()) {
        // None stands for no scene, so it has no place in the build list to compare.
        if (type == SceneType::None) continue;
        EXPECT_EQ(engine::Scenes::NameOfBuildIndex(static_cast<int>(type)), engine::EnumName(type));
    }
    const auto& stadiums = StadiumTBL::GetListData();
    // The game scenes hold build indices 0 to 10 and the stadiums follow from 11. With three
    // stadiums, for example, the list would have 14 entries.
    ASSERT_EQ(engine::Scenes::BuildListCount(), 11 + static_cast<int>(stadiums.size()));
    // A set makes the order of the stadium scenes irrelevant. Together with the exact count above,
    // a missing or foreign scene is still noticed.
    std::set<std::string> appended;
    for (int i = 11; i < engine::Scenes::BuildListCount(); ++i) appended.insert(engine::Scenes::NameOfBuildIndex(i));
    for (const StadiumData* stadium : stadiums) EXPECT_TRUE(appended.count(stadium->resource)) << stadium->resource;
}

TEST_F(StadiumSceneTest, EachStadiumHasItsNamedObjectsOnce) {
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        WithStadium(*stadium, [&](engine::Ref<engine::Object> root) {
            std::set<std::string> names;
            // A std::function is used because the lambda has to call itself by name. The walk
            // starts with the root's children, so the root's own name is not part of the set.
            std::function<void(engine::Object*)> walk = [&](engine::Object* o) {
                for (int i = 0; i < o->ChildCount(); ++i) {
                    engine::Object* child = o->ChildRaw(i);
                    // insert reports false for a name already present. Names must be unique across
                    // the whole tree, not just among siblings, because StadiumManager looks
                    // objects up by name alone.
                    EXPECT_TRUE(names.insert(child->Name()).second) << "twice: " << child->Name();
                    walk(child);
                }
            };
            walk(root.Get());
            const std::string initials = Upper(stadium->info.szInitial);
            for (const char* side : {"_dugout_home", "_dugout_away"})
                EXPECT_TRUE(names.count(initials + side)) << initials + side;
            // Home 0: the home dugout on the first-base side (x > 0).
            const float homeX = root->FindChild("Dugouts/" + initials + "_dugout_home")->transform()->position().x;
            // The comparison works both ways: home 0 needs x above 0, and any other value needs
            // the home dugout at x of 0 or less.
            EXPECT_EQ(homeX > 0, stadium->info.home == 0);
            int cameraRoots = 0;
            // The camera object is a root of the scene beside the stadium's root, so a walk below
            // the stadium would not find it.
            for (const engine::Ref<engine::Object>& other : engine::Scenes::GetSceneByName(stadium->resource).RootObjects())
                cameraRoots += other->Name().find("CAMERA") != std::string::npos;
            EXPECT_EQ(cameraRoots, 1);
        });
    }
}

// Floors, the mound and the stands face up; walls face home plate.
TEST_F(StadiumSceneTest, EveryTriangleFacesThePlayArea) {
    // Colliders with these names are tested as walls; any other mesh collider must face up. A new
    // upright mesh has to be added here or its triangles count as wrong.
    const std::set<std::string> walls = {"Fence", "Backstop", "HomerunLine"};
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        WithStadium(*stadium, [&](engine::Ref<engine::Object> root) {
            for (const engine::Ref<engine::MeshCollider>& collider : root->GetComponentsInChildren<engine::MeshCollider>()) {
                engine::Ref<engine::Mesh> mesh = collider->sharedMesh();
                ASSERT_TRUE(mesh) << collider->gameObject()->Name();
                // A mesh without triangles would leave the count of wrong ones at 0 and pass, so
                // it is refused first.
                ASSERT_GT(mesh->TriangleCount(), 0);
                const bool wall = walls.count(collider->gameObject()->Name()) != 0;
                int wrong = 0;
                for (int i = 0; i < mesh->TriangleCount(); ++i) {
                    const Vector3 n = mesh->TriangleNormal(i);
                    const size_t base = static_cast<size_t>(i) * 3;
                    const Vector3 a = mesh->vertices()[static_cast<size_t>(mesh->triangles()[base])];
                    // A wall triangle must be upright and its normal must point from its first
                    // vertex toward the origin. For a vertex at (0, 3, 120) the way home is (0, 0,
                    // -120): normal (0, 0, -1) gives 120 and passes, while the reversed normal
                    // gives -120 and is counted.
                    wrong += wall ? !(Vector3::Dot(n, Vector3(-a.x, 0, -a.z)) > 0 && std::fabs(n.y) < 1e-3f) : !(n.y > 0);
                }
                EXPECT_EQ(wrong, 0) << collider->gameObject()->Name();
            }
        });
    }
}

TEST_F(StadiumSceneTest, BallFlightAndFieldingQueriesMeetTheAuthoredSurfaces) {
    const uint32_t floor = LayerMask::GetMask({"Floor"}), mound = LayerMask::GetMask({"Floor_Mound"});
    const uint32_t vis = LayerMask::GetMask({"VisCollision"}), inv = LayerMask::GetMask({"InvCollision"});
    const float ball = 0.077f;
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        WithStadium(*stadium, [&](engine::Ref<engine::Object> root) {
            // The fence's height is read from its mesh, and the casts below start relative to it,
            // so they pass just under or over the top whatever height between 3 and 4 a stadium
            // has.
            const float fence = root->FindChild("Fence")->GetComponent<engine::MeshCollider>()->sharedMesh()->bounds().Max().y;
            EXPECT_GE(fence, 3.0f);
            EXPECT_LE(fence, 4.0f);
            const StadiumInfoData& info = stadium->info;
            struct Case {
                const char* what;
                Vector3 origin, direction;
                float maxDistance;
                uint32_t mask;
                const char* surface;
                float distance, tolerance;  // tolerance < 0: only the surface is checked
            };
            // Downward distances give heights: from 20 up, 20 is ground at 0 and 19.75 a mound top
            // at 0.25. The slope's 19.875 with tolerance 0.124 allows heights from 0.001 to 0.249,
            // so neither flat ground nor the top passes. Casts from 101 up with length 101 end at
            // ground level and use the wall layer only: a hit means out of the park, a miss means
            // in play.
            const Case cases[] = {
                {"ground", {5, 20, 60}, {0, -1, 0}, 200, floor | mound, "none", 20, 1e-4f},
                {"mound top", {0, 20, 18.8f}, {0, -1, 0}, 200, floor, "MD_Mound", 19.75f, 0.01f},
                {"mound top, Floor_Mound alone", {0, 100, 18.8f}, {0, -1, 0}, 200, mound, "MD_Mound", 99.75f, 0.01f},
                {"mound slope", {0, 20, 20.8f}, {0, -1, 0}, 200, floor, "MD_Mound", 19.875f, 0.124f},
                {"beyond the mound", {0, 20, 22.0f}, {0, -1, 0}, 200, floor, "none", 20, 1e-4f},
                {"fence in centre", {0, 1, 0}, Toward(0), 150, vis, "FS_Fence", info.penceC, 0.01f},
                {"fence inside the left pole", {0, 1, 0}, Toward(-44.5f), 150, vis, "FS_Fence", info.penceL, 0.6f},
                {"fence inside the right pole", {0, 1, 0}, Toward(44.5f), 150, vis, "FS_Fence", info.penceR, 0.6f},
                {"fence just below its top", {0, fence - 0.2f, 0}, Toward(0), 150, vis, "FS_Fence", info.penceC, 0.01f},
                {"over the fence: the stands", {0, fence + 0.2f, 0}, Toward(0), 150, vis, "HD_Stand", info.penceC + 0.55f, 0.05f},
                {"home-run line", {0, fence + 1, 0}, Toward(0), 150, inv, "HR_HomerunChecker", info.penceC + 0.05f, 0.01f},
                {"home-run line before the stands", {0, fence + 1, 0}, Toward(20), 150, vis | inv, "HR_HomerunChecker", -1, -1},
                {"below the fence top the fence comes first", {0, fence - 0.5f, 0}, Toward(-20), 150, vis | inv, "FS_Fence", -1, -1},
                {"out of the park, behind centre field", {0, 101, info.penceC + 10}, {0, -1, 0}, 101, vis, "HD_Stand", -1, -1},
                {"in the park", {0, 101, info.penceC - 5}, {0, -1, 0}, 101, vis, "-", -1, -1},
                {"out of the park, behind home plate", {0, 101, -40}, {0, -1, 0}, 101, vis, "HD_Stand", -1, -1},
                {"foul territory", {0, 101, -10}, {0, -1, 0}, 101, vis, "-", -1, -1},
                {"backstop", {0, 1, 0}, Toward(180), 150, vis, "HD_Cement", -1, -1},
                {"wall along the first-base line", {0, 1, 0}, Toward(70), 150, vis, "HD_Cement", -1, -1},
                {"wall along the third-base line", {0, 1, 0}, Toward(-70), 150, vis, "HD_Cement", -1, -1},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask);
                // Fatal, so the first wrong surface ends the checks for this stadium; a distance
                // to the wrong surface would say nothing.
                ASSERT_EQ(Surface(hit), c.surface);
                if (hit && c.tolerance >= 0) {
                    EXPECT_NEAR(hit->distance, c.distance, c.tolerance);
                }
            }
            // Fence and wall meet at the poles, at the table's distances.
            for (auto [lr, distance] : {std::pair{-45.0f, info.penceL}, std::pair{45.0f, info.penceR}}) {
                auto pole = Physics::Raycast(Vector3(0, 1, 0), Toward(lr), 150, vis);
                ASSERT_TRUE(pole) << lr;
                EXPECT_NEAR(pole->distance, distance, 0.01f) << lr;
            }
            // The whole fence lies where a park's does. Angles between the fence posts, so that the
            // sphere's contact lies inside the face the ray meets.
            for (float lr = -44.375f; lr <= 45; lr += 5) {
                auto hit = Physics::Raycast(Vector3(0, 1, 0), Toward(lr), 150, vis);
                ASSERT_EQ(Surface(hit), "FS_Fence") << lr;
                EXPECT_GE(hit->distance, 95.0f) << lr;
                EXPECT_LE(hit->distance, 125.0f) << lr;
                // The ball's sweep touches the same face a radius off it, the face looking home.
                auto swept = Physics::SphereCast(Vector3(0, 1, 0), ball, Toward(lr), 150, vis);
                ASSERT_EQ(Surface(swept), "FS_Fence") << lr;
                // Cosine of the angle between the ray and the line straight into the face. Above
                // 0.8 the fence is met within about 37 degrees of head-on, which also keeps the
                // division below well away from zero.
                const float facing = -Vector3::Dot(hit->normal, Toward(lr));
                EXPECT_GT(facing, 0.8f) << lr;
                // Equal normals show that the sphere touched the face itself and not an edge or a
                // neighbouring face; the distance formula below holds only then.
                EXPECT_NEAR(Vector3::Dot(swept->normal, hit->normal), 1.0f, 1e-4f) << lr;
                // The ball's centre stops one radius from the plane, which along a slanted ray is
                // radius / facing sooner. Head-on that is 0.077; at a facing of 0.8 it is about
                // 0.096.
                EXPECT_NEAR(swept->distance, hit->distance - ball / facing, 1e-3f) << lr;
            }
            // A ray into a dugout meets the dugout itself.
            for (const char* side : {"_dugout_home", "_dugout_away"}) {
                engine::Ref<engine::Object> dugout = root->FindChild("Dugouts/" + Upper(info.szInitial) + side);
                ASSERT_TRUE(dugout);
                Vector3 target = dugout->transform()->position();
                // The direction is the dugout's horizontal position and is not unit length, so
                // only the object and its surface are compared, not the distance. Nothing on this
                // layer may stand between home plate and the dugout.
                auto hit = Physics::Raycast(Vector3(0, 0.5f, 0), Vector3(target.x, 0, target.z), 150, vis);
                ASSERT_TRUE(hit) << side;
                EXPECT_EQ(hit->gameObject, dugout) << side;
                EXPECT_EQ(Surface(hit), "HD_Cement") << side;
            }
        });
    }
}

// The drawn stadium: every part has a renderer with its material and no collider; a dome has its
// roof high over the field, an open-air stadium its light towers and sky; the display camera,
// off, looks from behind centre field at the mound.
TEST_F(StadiumSceneTest, TheDrawnStadiumHasEveryPartAndTheDisplayCamera) {
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        // Counted before the load, so the check at the end covers loading, the check itself and
        // unloading.
        const size_t linesBefore = engine::Log::Entries().size();
        WithStadium(*stadium, [&](engine::Ref<engine::Object> root) {
            engine::Ref<engine::Object> visual = root->FindChild("Visual");
            ASSERT_TRUE(visual);
            std::vector<std::string> parts = {"Grass", "Dirt", "Lines", "Bases", "Track", "FenceWall", "StandsSeats",
                                              "Scoreboard"};
            if (stadium->info.isDome) {
                parts.push_back("Roof");
            } else {
                parts.push_back("Sky");
                for (int i = 1; i <= 6; ++i) parts.push_back("LightTower_" + std::to_string(i));
            }
            // The exact count catches parts that are not listed: a dome has the 8 common ones plus
            // the roof, 9 in all, and an open-air stadium has 8 plus the sky and 6 towers, 15.
            EXPECT_EQ(visual->ChildCount(), static_cast<int>(parts.size()));
            for (const std::string& name : parts) {
                engine::Ref<engine::Object> part = visual->FindChild(name);
                ASSERT_TRUE(part) << name;
                auto renderer = part->GetComponent<engine::MeshRenderer>();
                ASSERT_TRUE(renderer) << name;
                EXPECT_TRUE(renderer->sharedMesh && renderer->sharedMesh->TriangleCount() > 0) << name;
                EXPECT_TRUE(renderer->sharedMaterial()) << name;
            }
            // Drawn geometry must stay out of the physics queries, or casts could meet it instead
            // of the collision meshes.
            EXPECT_TRUE(visual->GetComponentsInChildren<engine::Collider>(true).empty());
            EXPECT_EQ(static_cast<bool>(visual->FindChild("Roof")), stadium->info.isDome);
            if (engine::Ref<engine::Object> roof = visual->FindChild("Roof")) {
                const float crown = roof->GetComponent<engine::MeshRenderer>()->sharedMesh->bounds().Max().y;
                EXPECT_GT(crown, 50.0f);
                EXPECT_LT(crown, 80.0f);
            }
            engine::Ref<engine::Object> cameras;
            // The camera's parent is looked up among this scene's roots, because it does not hang
            // under the stadium's root.
            for (const engine::Ref<engine::Object>& other : engine::Scenes::GetSceneByName(stadium->resource).RootObjects())
                if (other->Name() == "STADIUM_CAMERA") cameras = other;
            ASSERT_TRUE(cameras);
            engine::Ref<engine::Object> display = cameras->FindChild("DisplayCamera");
            ASSERT_TRUE(display);
            // The camera has to be stored switched off, and the remaining checks read its
            // placement without turning it on.
            EXPECT_FALSE(display->ActiveSelf());
            ASSERT_TRUE(display->GetComponent<engine::Camera>());
            const Vector3 at = display->transform()->position();
            const Vector3 toMound = (Vector3(0, 0, 19) - at).Normalized();
            EXPECT_GT(at.z, 100.0f);
            // Both vectors have unit length, so the dot product is the cosine of the aiming error;
            // 0.999 allows about 2.5 degrees.
            EXPECT_GT(Vector3::Dot(display->transform()->rotation() * Vector3::forward, toMound), 0.999f);
        });
        const std::vector<engine::LogEntry>& entries = engine::Log::Entries();
        // Stricter than WithStadium's own look at the log: any entry above or below Info level
        // added since the count is a failure, whatever its text.
        for (size_t i = linesBefore; i < entries.size(); ++i)
            if (entries[i].level != engine::LogLevel::Info) ADD_FAILURE() << stadium->resource << ": " << entries[i].text;
    }
}

} // namespace
