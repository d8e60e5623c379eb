/*
 * Checks ray casts, sphere casts and the quick near tests against small worlds whose answers can
 * be worked out by hand. The fixtures build these worlds from boxes, spheres and a 2 by 2 quad,
 * and tables of cases then give the collider, point, normal and distance expected. Other tests
 * change the world between casts (enabling, moving, layers, mesh edits, destruction, restart) and
 * expect the next cast to see it. The last ones sweep grids of segments and boxes to show that
 * whatever the quick tests rule out is not hit by a real cast. Counters beside those sweeps keep
 * them from passing with nothing checked.
 */
#include "engine/core/Engine.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace engine;

namespace {

// A miss reads as "-", so a table can expect a miss in the same column as a name, and a failed
// comparison prints what was hit instead.
std::string NameOf(const std::optional<RaycastHit>& hit) { return hit ? hit->gameObject->Name() : "-"; }

// Compares axis by axis, so the tolerance bounds each component and not the length of the
// difference, and a failure names the axis that is off.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// Builders shared by the tests here. They return the collider, not its object, so a test can go on
// to resize, disable or move what it made.
class PhysicsTest : public engine::EngineFixture {
protected:
    // Sets the layer and the local pose on an object that has no parent yet, so these values are
    // also its world pose until a test parents it.
    Ref<Object> Make(const std::string& name, int layer, Vector3 position, Vector3 euler = Vector3(),
                     Vector3 scale = Vector3(1, 1, 1)) {
        Ref<Object> object = Object::Create(name);
        object->layer = layer;
        object->transform()->SetLocalPosition(position);
        object->transform()->SetLocalEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        return object;
    }
    // The size is set after the collider was added, so the box enters with its default shape first
    // and the later change has to reach the world before the next cast.
    Ref<BoxCollider> Box(const std::string& name, int layer, Vector3 position, Vector3 size, Vector3 euler = Vector3()) {
        Ref<BoxCollider> box = Make(name, layer, position, euler)->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    Ref<SphereCollider> Sphere(const std::string& name, int layer, Vector3 position, float radius) {
        Ref<SphereCollider> sphere = Make(name, layer, position)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    // A square of side 2 in the xz plane around the origin, facing up.
    Ref<Mesh> Quad() {
        // Triangle 0, 1, 2 has edges (0, 0, 2) and (2, 0, 2) from its first corner; their cross
        // product is (0, 4, 0), so the front faces up. Swapping two indices would turn the face
        // down and make rays from above miss.
        auto mesh = std::make_unique<Mesh>("Quad");
        mesh->SetData({{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}}, {0, 1, 2, 0, 2, 3});
        // The counter gives each quad its own resource name (Test/Quad0, Test/Quad1), so several
        // quads in one test are separate meshes and an edit to one leaves the others alone.
        return Resources::Register("Test/Quad" + std::to_string(meshes_++), std::move(mesh));
    }
    // The mesh is handed over last, when the transform already holds its scale; a scale of 100
    // turns the quad's side of 2 into 200, from -100 to 100.
    Ref<MeshCollider> MeshObject(const std::string& name, int layer, Ref<Mesh> mesh, Vector3 position,
                                 Vector3 euler = Vector3(), Vector3 scale = Vector3(1, 1, 1)) {
        Ref<MeshCollider> collider = Make(name, layer, position, euler, scale)->AddComponent<MeshCollider>();
        collider->SetSharedMesh(mesh);
        return collider;
    }

private:
    int meshes_ = 0;
};

// A floor, a wall facing home (−z), a rotated box, a sphere and a box on the layer an unknown
// name's mask bit selects.
class RayTableTest : public PhysicsTest {
protected:
    // The base set-up runs first, before anything is created. The wall ends up at z 60, x -20 to
    // 20 and y 0 to 4: its scale of 2 stretches the quad's half side of 1 around y 2. Later tests
    // rely on these numbers.
    void SetUp() override {
        PhysicsTest::SetUp();
        MeshObject("Floor", Layers::Floor, Quad(), Vector3(0, 0, 0), Vector3(), Vector3(100, 1, 100));
        // The quad stood up about x: its front turns from up toward −z.
        MeshObject("Wall", Layers::VisCollision, Quad(), Vector3(0, 2, 60), Vector3(-90, 0, 0), Vector3(20, 1, 2));
        // Turned 30 degrees about y, so a ray along z meets a slanted face; the box still stands
        // on the floor, from y 0 to 2.
        Box("Box", Layers::Default, Vector3(10, 1, 20), Vector3(2, 2, 2), Vector3(0, 30, 0));
        Sphere("Ball", Layers::Default, Vector3(-10, 1, 20), 1.0f);
        Box("Stray", 31, Vector3(30, 1, 20), Vector3(2, 2, 2));
        // Stands in the way of rays along z at x 0, in front of the wall. Cases with a mask of all
        // layers therefore aim at x 5 when they want the wall.
        Box("Hidden", Layers::IgnoreRaycast, Vector3(0, 1, 40), Vector3(2, 2, 2));
    }
};

TEST_F(RayTableTest, RaysHitTheNearestColliderWithItsPointNormalAndDistance) {
    const uint32_t all = 0xFFFFFFFFu;
    // The cases below expect this mask to select the box on layer 31, so a name that is not a
    // layer gives bit 31 and not an empty mask.
    const uint32_t unknown = LayerMask::Bit(Layers::NameToLayer("NoSuchLayer"));
    // The face lies 1 from the box's centre along its own normal. A ray at 30 degrees to that
    // normal covers 1 / cos 30 = 1.1547 instead, so from z 0 it hits at 20 - 1.1547 = 18.845.
    const float boxFace = 1.0f / std::cos(30.0f * Math::Deg2Rad);
    const float sin30 = 0.5f, cos30 = std::sqrt(3.0f) / 2;
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        uint32_t mask;
        const char* hit;
        Vector3 point, normal;
        float distance;
    };
    // Directions need not be of unit length: (0, -3, 4) has length 5, yet the hit from height 3 is
    // expected at distance 5, measured in world units. On the sphere, a ray 0.3 above the centre
    // meets the surface sqrt(1 - 0.09) = 0.954 before the centre's z. A ray that starts inside a
    // box or sphere passes out of it and hits what lies behind; the back faces of the floor and
    // wall are passed too.
    const Case cases[] = {
        {"straight down onto the floor", {3, 20, 4}, {0, -1, 0}, 200, all, "Floor", {3, 0, 4}, {0, 1, 0}, 20},
        {"far out on the scaled floor", {70, 5, -80}, {0, -1, 0}, Physics::Infinity, all, "Floor", {70, 0, -80}, {0, 1, 0}, 5},
        {"slanted onto the floor", {0, 3, 0}, {0, -3, 4}, 100, all, "Floor", {0, 0, 4}, {0, 1, 0}, 5},
        {"up through the floor's back face", {3, -5, 4}, {0, 1, 0}, 100, all, "-", {}, {}, 0},
        {"onto the wall's front", {5, 1, 0}, {0, 0, 1}, 300, all, "Wall", {5, 1, 60}, {0, 0, -1}, 60},
        {"through the wall's back", {5, 1, 100}, {0, 0, -1}, 30, all, "-", {}, {}, 0},
        {"onto the rotated box", {10, 1, 0}, {0, 0, 1}, 100, all, "Box", {10, 1, 20 - boxFace}, {-sin30, 0, -cos30}, 20 - boxFace},
        {"from inside the box", {10, 1, 20}, {0, -1, 0}, 100, all, "Floor", {10, 0, 20}, {0, 1, 0}, 1},
        {"short of the box", {10, 1, 0}, {0, 0, 1}, 15, all, "-", {}, {}, 0},
        {"onto the sphere off its centre", {-10, 1.3f, 0}, {0, 0, 1}, 100, all, "Ball", {-10, 1.3f, 20 - std::sqrt(0.91f)}, {0, 0.3f, -std::sqrt(0.91f)}, 20 - std::sqrt(0.91f)},
        {"from inside the sphere", {-10, 1, 20}, {0, 0, 1}, 50, all, "Wall", {-10, 1, 60}, {0, 0, -1}, 40},
        {"past a box the mask leaves out", {10, 1, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"VisCollision"}), "Wall", {10, 1, 60}, {0, 0, -1}, 60},
        {"a mask of an unknown name: bit 31", {30, 1, 0}, {0, 0, 1}, 100, unknown, "Stray", {30, 1, 19}, {0, 0, -1}, 19},
        {"the same box outside a named mask", {30, 1, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Default", "Floor"}), "-", {}, {}, 0},
        {"the default mask skips Ignore Raycast", {0, 1, 0}, {0, 0, 1}, 100, LayerMask::DefaultRaycastLayers, "Wall", {0, 1, 60}, {0, 0, -1}, 60},
        {"Ignore Raycast asked for by name", {0, 1, 0}, {0, 0, 1}, 100, LayerMask::GetMask({"Ignore Raycast"}), "Hidden", {0, 1, 39}, {0, 0, -1}, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics::Raycast(c.origin, c.direction, c.maxDistance, c.mask);
        // Stops the test on a wrong name, since the point and normal of another collider would
        // only add noise, and a missing hit must not be read below.
        ASSERT_EQ(NameOf(hit), c.hit);
        // An expected miss has no fields to compare; the zeros in its row are fillers.
        if (!hit) continue;
        ExpectNear(hit->point, c.point, 1e-4f, "point");
        ExpectNear(hit->normal, c.normal, 1e-4f, "normal");
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        // The three references have to agree: the collider's own object is the one reported.
        EXPECT_TRUE(hit->collider && hit->transform && hit->collider->gameObject() == hit->gameObject);
    }
}

// The start (3, 20, 4) with direction straight down hits the floor in the table above, so each
// miss here comes from the one argument that was spoilt: a zero direction, a NaN in the origin, or
// a length that is zero, negative or NaN.
TEST_F(RayTableTest, BadRaysHitNothing) {
    const float nan = std::nanf("");
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 20, 4), Vector3(0, 0, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, nan, 4), Vector3(0, -1, 0)));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 20, 4), Vector3(0, -1, 0), 0));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 20, 4), Vector3(0, -1, 0), -5));
    EXPECT_FALSE(Physics::Raycast(Vector3(3, 20, 4), Vector3(0, -1, 0), nan));
    // A negative radius is refused while zero, checked next, is accepted.
    EXPECT_FALSE(Physics::SphereCast(Vector3(3, 20, 4), -1, Vector3(0, -1, 0), 100));
    // A radius of zero is a ray.
    EXPECT_EQ(NameOf(Physics::SphereCast(Vector3(3, 20, 4), 0, Vector3(0, -1, 0), 100)), "Floor");
}

// Our front face winds clockwise seen from the front, so its normal is Cross(b − a, c − a);
// Bullet's back-face filter must keep exactly those faces, also under a mirroring scale.
TEST_F(PhysicsTest, MeshTrianglesAreHitOnTheirFrontFaceOnly) {
    auto mesh = std::make_unique<Mesh>("Pane");
    // Seen from −z (from home plate) these wind clockwise: the front faces home.
    mesh->SetData({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, {0, 1, 2, 0, 2, 3});
    // From the first corner the edges are (0, 2, 0) and (2, 2, 0), whose cross product is (0, 0,
    // -4). Every expected side below rests on this normal, so a wrong one ends the test here.
    ASSERT_TRUE(mesh->TriangleNormal(0) == Vector3(0, 0, -1));
    Ref<Mesh> pane = Resources::Register("Test/Pane", std::move(mesh));
    MeshObject("Plain", 0, pane, Vector3(0, 0, 10));
    // Scaling x by -2 reverses the winding of the placed corners: their cross product now points
    // toward +z. The expected normal is still -z, so the cast must allow for the mirroring and not
    // read the front off the placed winding alone.
    MeshObject("Mirrored", 0, pane, Vector3(10, 0, 10), Vector3(), Vector3(-2, 1, 1));
    // Half a turn about y really does move the front to +z, unlike the mirroring beside it.
    MeshObject("Turned", 0, pane, Vector3(20, 0, 10), Vector3(0, 180, 0));
    struct Case {
        float x;
        Vector3 origin, direction;
        const char* hit;
        Vector3 normal;
    };
    // Two rays for each pane, from z 0 and from z 20 with the pane at z 10 between them; exactly
    // one of the two sides may answer.
    const Case cases[] = {
        {0, {0, 0, 0}, {0, 0, 1}, "Plain", {0, 0, -1}},  {0, {0, 0, 20}, {0, 0, -1}, "-", {}},
        {10, {10, 0, 0}, {0, 0, 1}, "Mirrored", {0, 0, -1}}, {10, {10, 0, 20}, {0, 0, -1}, "-", {}},
        {20, {20, 0, 0}, {0, 0, 1}, "-", {}},              {20, {20, 0, 20}, {0, 0, -1}, "Turned", {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hit) + " at x " + std::to_string(c.x) + " from z " + std::to_string(c.origin.z));
        auto hit = Physics::Raycast(c.origin, c.direction, 100);
        ASSERT_EQ(NameOf(hit), c.hit);
        if (hit) ExpectNear(hit->normal, c.normal, 1e-5f, "normal");
        // A thin sphere follows the same front-face rule as the ray, so it shares the expected
        // name. Its normal is not compared here.
        auto swept = Physics::SphereCast(c.origin, 0.1f, c.direction, 100);
        EXPECT_EQ(NameOf(swept), c.hit) << "sphere cast";
    }
}

// One box goes through a list of changes with a cast after each. The steps build on one another,
// so moving or removing one shifts the expected distances of those after it.
TEST_F(PhysicsTest, CollidersFollowEnablingActivationDestructionAndTransforms) {
    Ref<Object> parent = Make("Parent", 0, Vector3(0, 0, 0));
    Ref<BoxCollider> box = Box("Target", Layers::VisCollision, Vector3(0, 0, 10), Vector3(2, 2, 2));
    // The parent stands at the origin without turn or scale, so the box's local position equals
    // its world position at first.
    box->gameObject()->SetParent(parent, true);
    const uint32_t vis = LayerMask::GetMask({"VisCollision"});
    // Gives -1 for a miss, which no real hit can return, so a step can expect a miss as a number.
    auto distance = [&] {
        auto hit = Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), 100, vis);
        return hit ? hit->distance : -1.0f;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        float distance;
    };
    // Traced from "moved": the box's centre at z 20 with half depth 1 gives 19. The parent at -5
    // takes it to 15, so 14. Scaling z by 2 puts the centre at -5 + 2 * 20 = 35 with half depth 2,
    // so 33. Size 6 makes the half depth 3 * 2 = 6, so 29. Letting go of the parent must keep that
    // 29, with the scale in it. Turned by 90 degrees, the box lies off to the side and the ray
    // misses.
    const Step steps[] = {
        {"as made", [] {}, 9},
        {"disabled", [&] { box->SetEnabled(false); }, -1},
        {"enabled again", [&] { box->SetEnabled(true); }, 9},
        {"its object inactive", [&] { box->gameObject()->SetActive(false); }, -1},
        {"its object active again", [&] { box->gameObject()->SetActive(true); }, 9},
        {"its parent inactive", [&] { parent->SetActive(false); }, -1},
        {"its parent active again", [&] { parent->SetActive(true); }, 9},
        {"moved", [&] { box->transform()->SetPosition(Vector3(0, 0, 20)); }, 19},
        {"its parent moved", [&] { parent->transform()->SetPosition(Vector3(0, 0, -5)); }, 14},
        {"its parent scaled", [&] { parent->transform()->SetLocalScale(Vector3(1, 1, 2)); }, 33},
        {"its parent turned away", [&] { parent->transform()->SetLocalEulerAngles(Vector3(0, 90, 0)); }, -1},
        {"its parent turned back", [&] { parent->transform()->SetLocalEulerAngles(Vector3(0, 0, 0)); }, 33},
        {"resized", [&] { box->SetSize(Vector3(2, 2, 6)); }, 29},
        {"on another layer", [&] { box->gameObject()->layer = Layers::Floor; }, -1},
        {"back on its layer", [&] { box->gameObject()->layer = Layers::VisCollision; }, 29},
        {"unparented where it stands", [&] { box->gameObject()->SetParent(Ref<Object>(), true); }, 29},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_NEAR(distance(), step.distance, 1e-4f) << step.what;
    }
    // Destruction is put off until the frame runs, so the collider keeps answering casts in
    // between; after the frame it is gone.
    Object::Destroy(box->gameObject());
    EXPECT_NEAR(distance(), 29, 1e-4f) << "until the destruction point";
    Engine::Frame();
    EXPECT_FLOAT_EQ(distance(), -1) << "after it";
    // Placed where the first box began, to show that the world takes new colliders after a removal
    // and that the old one no longer answers for it.
    Ref<BoxCollider> other = Box("Other", Layers::VisCollision, Vector3(0, 0, 10), Vector3(2, 2, 2));
    EXPECT_NEAR(distance(), 9, 1e-4f);
    // Destroys the collider component alone, without a frame in between. The count below must then
    // be 0, as the parent has no collider.
    Object::DestroyImmediate(other);
    EXPECT_FLOAT_EQ(distance(), -1) << "a collider destroyed at once";
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 0);
}

// The same ray cast again, also after other rays and after changes of the world, gets what a
// first cast would.
TEST_F(PhysicsTest, ARepeatedRayAnswersAsAFreshOne) {
    Ref<MeshCollider> floor = MeshObject("Floor", Layers::Floor, Quad(), Vector3(0, 0, 0), Vector3(), Vector3(50, 1, 50));
    Ref<BoxCollider> box = Box("Box", Layers::Floor, Vector3(5, 1, 0), Vector3(2, 2, 2));
    const uint32_t mask = LayerMask::GetMask({"Floor"});
    // The same x repeats the ray exactly, which is what a remembered answer would match on. From y
    // 20 the ray reaches both the floor and the box top at y 2.
    auto down = [&](float x) { return Physics::Raycast(Vector3(x, 20, 0.5f), Vector3(0, -1, 0), 200, mask); };
    // The assertion leaves just this lambda on a miss, before the hit is read; the test itself
    // goes on with its next step.
    auto expectHit = [&](float x, const std::string& name, float y, const std::string& what) {
        const auto hit = down(x);
        ASSERT_TRUE(hit) << what;
        EXPECT_EQ(NameOf(hit), name) << what;
        EXPECT_NEAR(hit->point.y, y, 1e-5f) << what;
    };
    for (int i = 0; i < 3; ++i) expectHit(0, "Floor", 0, "again and again");
    // Eight different rays, at x 0.25 to 2, all short of the box that begins at x 4. They come
    // between two casts at x 0, so an answer held from before has to survive them or be found
    // anew.
    for (int i = 0; i < 8; ++i) expectHit(0.25f * static_cast<float>(i + 1), "Floor", 0, "other rays");
    expectHit(0, "Floor", 0, "after other rays");
    expectHit(5, "Box", 2, "on the box");
    // The layer changes by assignment, with no collider call beside it, and the very next
    // identical ray must notice.
    floor->gameObject()->layer = Layers::Default;
    EXPECT_FALSE(down(0)) << "the floor on another layer";
    floor->gameObject()->layer = Layers::Floor;
    expectHit(0, "Floor", 0, "the floor back on its layer");
    // The ray and the mask stay the same and just the floor's pose differs, so the old height 0
    // would show at once.
    floor->transform()->SetPosition(Vector3(0, 0.5f, 0));
    expectHit(0, "Floor", 0.5f, "the floor raised");
    // With the box gone, the ray at x 5 falls through to the floor, now at 0.5.
    Object::DestroyImmediate(box->gameObject());
    expectHit(5, "Floor", 0.5f, "the box gone");
    // Same place, size and layer as the destroyed box, so the point cannot tell the two apart; the
    // name can.
    Box("Other", Layers::Floor, Vector3(5, 1, 0), Vector3(2, 2, 2));
    expectHit(5, "Other", 2, "another box in its place");
    floor->SetEnabled(false);
    EXPECT_FALSE(down(0)) << "the floor disabled";
}

// Two colliders share one mesh, so an edit of the mesh has to reach both without a call on either
// collider.
TEST_F(PhysicsTest, MeshCollidersFollowTheirMeshAndItsEdits) {
    Ref<Mesh> quad = Quad();
    Ref<MeshCollider> floor = MeshObject("Floor", 0, quad, Vector3(0, 0, 0));
    MeshObject("Twin", 0, quad, Vector3(5, 0, 0));
    // A miss gives -1, a height that no quad here takes. At z 0.5 the rays stay off the quad's
    // diagonal, where both triangles meet.
    auto height = [](float x) {
        auto hit = Physics::Raycast(Vector3(x, 10, 0.5f), Vector3(0, -1, 0), 100);
        return hit ? hit->point.y : -1.0f;
    };
    EXPECT_NEAR(height(0), 0, 1e-5f);
    EXPECT_NEAR(height(5), 0, 1e-5f);
    // Raised by half a metre: both colliders of the mesh take the new triangles.
    quad->SetData({{-1, 0.5f, -1}, {-1, 0.5f, 1}, {1, 0.5f, 1}, {1, 0.5f, -1}}, {0, 1, 2, 0, 2, 3});
    EXPECT_NEAR(height(0), 0.5f, 1e-5f);
    EXPECT_NEAR(height(5), 0.5f, 1e-5f);
    // With no mesh set the collider has nothing to hit, though it is still enabled; giving the
    // mesh back brings in its edited triangles, not the first ones.
    floor->SetSharedMesh(Ref<Mesh>());
    EXPECT_FLOAT_EQ(height(0), -1);
    floor->SetSharedMesh(quad);
    EXPECT_NEAR(height(0), 0.5f, 1e-5f);
    // A destroyed mesh leaves its colliders without triangles.
    Resources::Reset();
    // The colliders themselves are still there when the resource goes, so both casts run with
    // colliders whose mesh no longer exists and must miss.
    EXPECT_FLOAT_EQ(height(0), -1);
    EXPECT_FLOAT_EQ(height(5), -1);
}

// A mesh takes no vertex that is not finite nor vertices spreading wider than a float holds; a
// collider whose mesh, scaled into the world, spreads that wide takes no part (its lookup grid
// would count NaN cells).
TEST_F(PhysicsTest, GeometryBeyondAFloatIsRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        std::vector<Vector3> vertices;
        const char* logged;
    };
    // In the third case each vertex is finite by itself, but from -3e38 to 3e38 is 6e38, more than
    // the largest float of about 3.4e38. Checking single vertices would let it through.
    const Case cases[] = {
        {"an infinite vertex", {{0, 0, 0}, {0, 0, 1}, {inf, 0, 0}}, "a vertex is not finite"},
        {"a vertex that is not a number", {{0, 0, 0}, {0, std::nanf(""), 1}, {1, 0, 0}}, "a vertex is not finite"},
        {"an extent past the largest float", {{-3e38f, 0, 0}, {0, 0, 1}, {3e38f, 0, 0}}, "the vertices spread wider than a float holds"},
    };
    for (const Case& c : cases) {
        // Two cases expect the same message, so the log is emptied for each; otherwise the second
        // would pass on the first one's line.
        Log::Clear();
        Mesh mesh("Bad");
        // Good data goes in first, so that the refusal can be shown to leave the mesh as it was.
        ASSERT_TRUE(mesh.SetData({{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}, {0, 1, 2}));
        EXPECT_FALSE(mesh.SetData(c.vertices, {0, 1, 2})) << c.what;
        EXPECT_TRUE(LogContains(c.logged)) << c.what;
        EXPECT_TRUE(mesh.vertices()[2] == Vector3(1, 0, 0)) << c.what << ": the old data stays";
    }
    // Two upright triangles at x -1 and 1: scaled along x, each stays finite while the span
    // between them does not.
    auto pair = std::make_unique<Mesh>("Pair");
    // Each triangle lies in a plane of constant x, so scaling x does not lengthen its edges. At
    // scale 2e38 the two planes are 4e38 apart, which overflows, so the check must look at the
    // whole mesh and not triangle by triangle.
    ASSERT_TRUE(pair->SetData({{-1, 0, 0}, {-1, 0, 1}, {-1, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0, 1}}, {0, 1, 2, 3, 4, 5}));
    Log::Clear();
    MeshObject("Pair", 0, Resources::Register("Test/Pair", std::move(pair)), Vector3(0, 0, 0), Vector3(), Vector3(2e38f, 1, 1));
    // One quad whose own edges overflow once scaled.
    MeshObject("Wide", 0, Quad(), Vector3(0, 0, 0), Vector3(), Vector3(3e38f, 1, 1));
    // Lies under the wide quad, which would be hit first at y 0 if it took part. Getting the floor
    // shows both that the quad is left out and that the world still answers beside it.
    MeshObject("Floor", 0, Quad(), Vector3(0, -1, 0), Vector3(), Vector3(10, 1, 10));
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 10, 0), Vector3(0, -1, 0), 100)), "Floor");
    EXPECT_TRUE(LogContains("mesh collider of 'Pair' reaches beyond what a float holds"));
    EXPECT_TRUE(LogContains("mesh collider of 'Wide' reaches beyond what a float holds"));
}

// Short rays that just reach a turned, scaled mesh hit it where a long ray does, also after the
// mesh moved; rays stopping short of it miss.
TEST_F(PhysicsTest, RaysJustReachingAMeshHitItWhereverItIs) {
    // Turned about two axes, so the ramp's triangles line up with no world axis and the rays meet
    // them at heights that differ from spot to spot.
    Ref<MeshCollider> ramp = MeshObject("Ramp", 0, Quad(), Vector3(0, 5, 0), Vector3(30, 15, 0), Vector3(40, 1, 40));
    const Vector3 down(0, -1, 0);
    // The second round moves the same collider by 200, well beyond the ramp's own reach of at most
    // about 57 from its centre, so the old and new places do not overlap.
    for (float shift : {0.0f, 200.0f}) {
        if (shift > 0) ramp->transform()->SetLocalPosition(Vector3(shift, 5, 0));
        for (Vector3 at : {Vector3(0, 40, 0), Vector3(12.5f, 40, -20), Vector3(-20, 40, 15), Vector3(3, 40, 25)}) {
            at.x += shift;
            const std::string where = at.ToString();
            // The long ray measures where the surface is; the short rays are then cut to that
            // length, so no height has to be worked out for the tilted ramp.
            auto far = Physics::Raycast(at, down, 100);
            ASSERT_TRUE(far) << where;
            // Reaches a tenth of a millimetre past the surface. A search that trims its range too
            // tightly along the ray would lose this hit.
            auto near = Physics::Raycast(at, down, far->distance + 1e-4f);
            ASSERT_TRUE(near) << where;
            EXPECT_FLOAT_EQ(near->distance, far->distance) << where;
            // Tolerance 0: the contact may not depend on how long the ray was allowed to be.
            ExpectNear(near->point, far->point, 0, where);
            EXPECT_FALSE(Physics::Raycast(at, down, far->distance - 0.01f)) << where;
            // Where the ramp was before it moved, nothing is left.
            if (shift > 0) {
                EXPECT_FALSE(Physics::Raycast(at - Vector3(shift, 0, 0), down, 100)) << where;
            }
        }
    }
}

// A scene for swept spheres with a face, a box edge, a curved surface and the open border of a
// mesh to touch. The step covers z 10 to 20 and y 0 to 1, so its front edge is where the edge
// cases aim.
class SphereCastTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        MeshObject("Floor", Layers::Floor, Quad(), Vector3(0, 0, 0), Vector3(), Vector3(100, 1, 100));
        // A raised step: a box whose top edge runs along x at z 10, y 1.
        Box("Step", Layers::VisCollision, Vector3(0, 0.5f, 15), Vector3(40, 1, 10));
        Sphere("Ball", Layers::VisCollision, Vector3(-30, 1, 0), 1.0f);
        // A ledge mesh: a square at y 2 over x 19..21, z −1..1.
        MeshObject("Ledge", Layers::VisCollision, Quad(), Vector3(20, 2, 0));
    }
    // The table works its contacts out from this radius. It must stay above 0.05: the edge cases
    // take the root of r * r - 0.05 * 0.05, and the two cases that start in touch sit 0.05 from a
    // surface.
    static constexpr float r = 0.077f;
};

// The distance goes to the sphere's centre while the point lies on the surface, so for a face met
// head on the two differ by the radius: down from y 5 the distance is 5 - 0.077 = 4.923 with the
// point at y 0.
TEST_F(SphereCastTest, FirstContactGivesTheContactPointAndTheSurfaceNormal) {
    // How high the centre stands over an edge when the sphere, falling 0.05 to the side of it,
    // first touches: sqrt(0.077² - 0.05²) = 0.0586. From y 3 to the step's edge at y 1 that makes
    // 2 - 0.0586 = 1.9414.
    const float edge = std::sqrt(r * r - 0.05f * 0.05f);
    // The component of a unit vector at 45 degrees. Starting 3 such steps from the edge puts the
    // centre exactly 3 away, so contact comes at 3 - r.
    const float diagonal = 1 / std::sqrt(2.0f);
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float maxDistance;
        uint32_t mask;
        const char* hit;
        Vector3 point, normal;
        float distance, tolerance;
    };
    const uint32_t every = 0xFFFFFFFFu;
    // In the slanted case the centre starts at 3 + r and drops 3, which along (0, -3, 4) is a path
    // of 5. A collider the sphere already touches at its start is passed: at y 1.05 it overlaps
    // the step's top, goes through and meets the floor at 1.05 - r = 0.973. Started at 0.05 over
    // the floor, it slides along without a hit.
    const Case cases[] = {
        {"down onto the floor's face", {3, 5, -4}, {0, -1, 0}, 20, every, "Floor", {3, 0, -4}, {0, 1, 0}, 5 - r, 1e-4f},
        {"slanted onto the floor", {3, 3 + r, -4}, {0, -3, 4}, 20, every, "Floor", {3, 0, 0}, {0, 1, 0}, 5, 1e-4f},
        {"onto the step's front face", {5, 0.5f, 0}, {0, 0, 1}, 20, every, "Step", {5, 0.5f, 10}, {0, 0, -1}, 10 - r, 1e-4f},
        {"down onto the step's edge", {5, 3, 10 - 0.05f}, {0, -1, 0}, 20, every, "Step", {5, 1, 10}, {0, edge / r, -0.05f / r}, 2 - edge, 2e-5f},
        {"onto the step's edge at 45 degrees", {5, 1 + 3 * diagonal, 10 - 3 * diagonal}, {0, -1, 1}, 20, every, "Step", {5, 1, 10}, {0, diagonal, -diagonal}, 3 - r, 2e-5f},
        {"down onto the ledge's edge", {20, 5, 1 + 0.05f}, {0, -1, 0}, 20, every, "Ledge", {20, 2, 1}, {0, edge / r, 0.05f / r}, 3 - edge, 2e-5f},
        {"onto the sphere", {-30, 1, -10}, {0, 0, 1}, 20, every, "Ball", {-30, 1, -1}, {0, 0, -1}, 9 - r, 1e-4f},
        {"past the step the mask leaves out", {5, 0.5f, 0}, {0, 0, 1}, 20, LayerMask::GetMask({"Floor"}), "-", {}, {}, 0, 0},
        {"short of the step", {5, 0.5f, 0}, {0, 0, 1}, 9, every, "-", {}, {}, 0, 0},
        {"starting within reach of the step, through it", {5, 1.05f, 12}, {0, -1, 0}, 20, every, "Floor", {5, 0, 12}, {0, 1, 0}, 1.05f - r, 1e-4f},
        {"starting on the floor, along it", {-5, 0.05f, -5}, {1, 0, 0}, 3, every, "-", {}, {}, 0, 0},
        {"up through the floor's back face", {3, -2, -4}, {0, 1, 0}, 5, every, "-", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Physics::SphereCast(c.origin, r, c.direction, c.maxDistance, c.mask);
        ASSERT_EQ(NameOf(hit), c.hit);
        if (!hit) continue;
        ExpectNear(hit->point, c.point, c.tolerance, "point");
        // Ten times looser than the point: the normal is the offset from contact to centre divided
        // by the small radius, so a tiny shift of the contact grows by about 1 / 0.077 = 13.
        ExpectNear(hit->normal, c.normal, c.tolerance * 10, "normal");
        EXPECT_NEAR(hit->distance, c.distance, c.tolerance);
    }
}

class ColliderDataTest : public PhysicsTest {
protected:
    // Ties the scene name "Park" to the text resource "Stadium/Park", the name under which the
    // test puts its JSON. The empty "Main" adds no colliders of its own.
    void RegisterScenes() override {
        Scenes::Register("Main", [] {});
        ObjectData::RegisterScene("Park", "Stadium/Park");
    }
};

// Reads colliders from a scene's data and casts at them, so a field that was dropped or misread
// shows as a wrong distance.
TEST_F(ColliderDataTest, ReadersBuildCollidersFromObjectTrees) {
    Resources::Register("Stadium/Park", std::make_unique<TextAsset>("Park", R"({
        "meshes": {"Quad": {"vertices": [-1,0,-1, -1,0,1, 1,0,1, 1,0,-1], "triangles": [0,1,2, 0,2,3]}},
        "objects": [
          {"name": "Field", "layer": "Floor", "scale": [50, 1, 50], "components": [{"type": "MeshCollider", "mesh": "Quad"}]},
          {"name": "Crate", "position": [0, 0, 10], "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [2, 2, 4]}]},
          {"name": "Post", "position": [5, 0, 0], "components": [{"type": "SphereCollider", "center": [0, 3, 0], "radius": 0.25}]},
          {"name": "Plain", "position": [-5, 0, 0], "components": [{"type": "SphereCollider"}, {"type": "BoxCollider", "enabled": false, "size": [9, 9, 9]}]},
          {"name": "Bad", "components": [{"type": "BoxCollider", "size": [1, -1, 1]}, {"type": "SphereCollider", "radius": -2},
                                         {"type": "MeshCollider", "mesh": "Missing"}]}
        ]})"));
    // The resource has to be registered before this, as loading reads the scene's objects from it.
    Scenes::LoadNow("Park", LoadSceneMode::Single);
    struct Case {
        Vector3 origin, direction;
        const char* hit;
        float distance;
    };
    // Crate: centre z 10 less half of 4 gives 8, hit at y 1 where its centre offset lifts it.
    // Post: 5 - 0.25 = 4.75. Plain names no radius, so the default 0.5 gives 4.5. Its disabled box
    // would reach from -4.5 to 4.5 around the object; it would stop that ray at 0.5 and also be
    // struck by the last ray at y 4, which must miss.
    const Case cases[] = {
        {{30, 10, 30}, {0, -1, 0}, "Field", 10},  {{0, 1, 0}, {0, 0, 1}, "Crate", 8},
        {{5, 3, -5}, {0, 0, 1}, "Post", 4.75f},   {{-5, 0, -5}, {0, 0, 1}, "Plain", 4.5f},
        {{-5, 4, -5}, {0, 0, 1}, "-", 0},
    };
    for (const Case& c : cases) {
        auto hit = Physics::Raycast(c.origin, c.direction, 100);
        ASSERT_EQ(NameOf(hit), c.hit);
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.hit;
        }
    }
    // The messages name the field at fault, so a bad entry in the data can be found; the rest of
    // the scene loads all the same.
    EXPECT_TRUE(LogContains("box collider \"size\" has a negative component"));
    EXPECT_TRUE(LogContains("sphere collider \"radius\" is negative"));
    EXPECT_TRUE(LogContains("no mesh 'Missing'"));
    // A refused entry leaves no half-made collider with default values behind.
    EXPECT_EQ(Object::Find("Bad")->ComponentCount(), 1) << "only its transform";
}

// Goes from a template to a copy, then through a shutdown and a start. The world is reached
// through static functions, so colliders of the first run would carry over unless they are emptied
// out.
TEST_F(PhysicsTest, InstantiatedCollidersTakePartAndARestartEmptiesTheWorld) {
    Ref<Template> crate = Templates::Register("Test/Crate", [](const Ref<Object>& root) {
        root->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    });
    // The copy is moved after it was made, so its collider has to follow from the template's pose
    // to z 10, where the front face is 9 away.
    Ref<Object> copy = Instantiate(crate);
    copy->transform()->SetPosition(Vector3(0, 0, 10));
    auto hit = Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1));
    ASSERT_EQ(NameOf(hit), copy->Name());
    EXPECT_NEAR(hit->distance, 9, 1e-5f);
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 1) << "the template's prototype is no part of the world";
    Engine::Shutdown();
    EngineConfig config;
    Engine::Start(config);
    EXPECT_EQ(PhysicsWorld::ColliderCount(), 0);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1)));
    // A new box must take part again after the restart; an empty world that accepts nothing would
    // pass the two checks above.
    Box("Fresh", 0, Vector3(0, 0, 5), Vector3(2, 2, 2));
    EXPECT_EQ(NameOf(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1))), "Fresh");
}

// The quick segment test never rules out a cast that hits: segments all around a turned, scaled
// ramp (long triangles), a wall, a box and a sphere, as rays and as swept spheres.
TEST_F(RayTableTest, SegmentsRuledOutByTheQuickTestAreNeverHit) {
    MeshObject("Ramp", Layers::VisCollision, Quad(), Vector3(0, 5, -30), Vector3(30, 15, 0), Vector3(40, 1, 40));
    // Not of unit length as written; they are normalised where used, so that the length alone sets
    // how far a segment reaches.
    const Vector3 steps[] = {{0, -1, 0}, {0.7f, -0.7f, 0}, {0, 0, 1}, {-0.3f, 0.2f, 0.9f}, {1, 0, 0}};
    int ruledOut = 0, hits = 0;
    // 17 by 12 by 36 starting points, with 5 directions and 2 lengths, make 73,440 segments. They
    // begin under the floor and reach past the wall, so they come at the faces from both sides.
    for (float x = -34; x <= 34; x += 4.25f)
        for (float y = -0.5f; y <= 16; y += 1.5f)
            for (float z = -60; z <= 64; z += 3.5f)
                for (const Vector3& step : steps)
                    for (float length : {0.3f, 4.0f}) {
                        const Vector3 from(x, y, z), to = from + step.Normalized() * length;
                        const std::vector<Vector3> path = {from, to};
                        bool near[1] = {false};
                        const bool any = Physics::SegmentsNear(path, 0.1f, LayerMask::DefaultRaycastLayers, near);
                        // With a single segment the summary and its one entry say the same thing.
                        EXPECT_EQ(any, near[0]);
                        const bool rayHit = Physics::Raycast(from, step.Normalized(), length).has_value();
                        const bool sphereHit = Physics::SphereCast(from, 0.1f, step.Normalized(), length).has_value();
                        // Counts a segment once even when both casts hit it; the total is checked
                        // at the end.
                        hits += rayHit || sphereHit;
                        // For rays alone the test also rules out segments that cannot cross a
                        // front face.
                        bool rayNear[1] = {false};
                        // Asked again with radius 0, since the radius of 0.1 above keeps segments
                        // a bare ray would not need. This narrower answer must still keep whatever
                        // the ray hits.
                        Physics::SegmentsNear(path, 0, LayerMask::DefaultRaycastLayers, rayNear);
                        if (!rayNear[0]) {
                            EXPECT_FALSE(rayHit) << from.ToString() << " " << to.ToString();
                        }
                        // A kept segment promises nothing: it may hit or miss. The claim runs one
                        // way, so just the ruled-out segments are held to it.
                        if (near[0]) continue;
                        ++ruledOut;
                        // Both casts are checked, because the segment was ruled out for a radius
                        // of 0.1, which covers the ray as well.
                        EXPECT_FALSE(rayHit) << from.ToString() << " " << to.ToString();
                        EXPECT_FALSE(sphereHit) << from.ToString() << " " << to.ToString();
                    }
    // The test rules out most of the empty space and sees the hits.
    EXPECT_GT(hits, 100);
    EXPECT_GT(ruledOut, 20000);
}

// Rays crossing a mesh's face by a few millimetres, straight or slanted, on its edges too, hit it
// wherever and however the mesh is placed (turned, stretched, mirrored), and the quick test keeps
// their segments; rays stopping a few millimetres in front of it miss.
TEST_F(PhysicsTest, RaysCrossingAFaceByMillimetresHitIt) {
    struct Pose {
        const char* what;
        Vector3 position, euler, scale;
    };
    // The last two poses mirror the quad: one negative scale reverses the winding, while negative
    // x and y together cancel that but turn the quad's up side over. The poses are far apart, but
    // they are also tested one at a time.
    const Pose poses[] = {
        {"level", {0, 0, 0}, {}, {30, 1, 30}},
        {"turned and raised", {40, 3, -20}, {0, 37, 0}, {8, 1, 8}},
        {"steep", {-35, 4, 60}, {-80, 20, 0}, {12, 1, 3}},
        {"mirrored", {5, 2, 110}, {-90, 0, 0}, {-20, 1, 2}},
        {"mirrored twice and tilted", {-90, 1, -60}, {25, -50, 10}, {-6, -1, 9}},
    };
    // Local points of the quad: inside one triangle, on the shared diagonal, near a corner.
    const Vector3 spots[] = {{0.3f, 0, -0.5f}, {0.4f, 0, 0.4f}, {-0.98f, 0, 0.97f}};
    // Used both for the way in front of the face and the way behind it, so a segment may begin 0.3
    // in front and end just 1 mm behind, or the other way round.
    const float depths[] = {0.001f, 0.004f, 0.02f, 0.3f};
    for (const Pose& pose : poses) {
        Ref<MeshCollider> mesh = MeshObject(pose.what, Layers::VisCollision, Quad(), pose.position, pose.euler, pose.scale);
        Ref<Transform> t = mesh->transform();
        // The front: the quad's up side as placed (a mirroring scale keeps it facing out).
        const Vector3 front = (t->TransformPoint(Vector3(0, 1, 0)) - t->TransformPoint(Vector3::zero)).Normalized();
        for (const Vector3& spot : spots)
            for (float in : depths)
                for (float out : depths)
                    for (const Vector3& slant : {Vector3::zero, Vector3(0.6f, 0, 0.3f)}) {
                        const Vector3 at = t->TransformPoint(spot);
                        const Vector3 side = t->TransformDirection(slant);
                        // Both ends are offset along the same line, front plus side, in opposite
                        // senses, so the segment passes exactly through the spot. The slant has no
                        // local y, so it runs along the face and leaves the depth in front of it
                        // unchanged.
                        const Vector3 from = at + front * in + side * in, to = at - front * out - side * out;
                        SCOPED_TRACE(std::string(pose.what) + " at " + at.ToString() + " from " + std::to_string(in) +
                                     " to " + std::to_string(out));
                        const Vector3 dir = (to - from).Normalized();
                        // The length allowed is just the segment's own, so the ray ends as little
                        // as 1 mm behind the face and still has to hit.
                        auto hit = Physics::Raycast(from, dir, Vector3::Distance(from, to), LayerMask::Bit(Layers::VisCollision));
                        ASSERT_EQ(NameOf(hit), pose.what);
                        ExpectNear(hit->point, at, 2e-3f, "point");
                        const std::vector<Vector3> path = {from, to};
                        bool near[1] = {false};
                        // The same segment must survive the quick test, or a caller that trusts it
                        // would skip a cast that hits.
                        EXPECT_TRUE(Physics::SegmentsNear(path, 0, LayerMask::Bit(Layers::VisCollision), near));
                        // Stopping short in front of the face, or coming from behind it, misses.
                        EXPECT_FALSE(Physics::Raycast(at + front * 0.05f, -front, 0.05f - in, LayerMask::Bit(Layers::VisCollision)));
                        // The same line walked backwards, from behind the face, with 5 to spend:
                        // it reaches the face but from the wrong side.
                        EXPECT_FALSE(Physics::Raycast(to, -dir, 5, LayerMask::Bit(Layers::VisCollision)));
                    }
        // Takes this pose out of the world before the next one, so a hit in the next round can
        // come from no other mesh.
        mesh->gameObject()->SetActive(false);
    }
}

// Boxes the whole-path test clears hold no segment the segment test keeps, for rays and swept
// spheres; boxes around a collider, or with corners that are not finite, are not cleared.
// Paths coming down across the wall (its top at y = 4) at any slope: through its face even a
// millimetre under the top edge they hit it, both straight and after the quick test; a few
// millimetres over it they pass.
TEST_F(RayTableTest, PathsJustUnderAWallsTopEdgeHitItAndJustOverItPass) {
    const uint32_t mask = LayerMask::Bit(Layers::VisCollision);
    // Places along the wall inside its x range of -20 to 20, the last half a metre from its end.
    for (float x : {-13.7f, 0.0f, 6.1f, 19.5f})
        for (float slope : {0.0f, 0.2f, 1.0f, 4.0f})
            for (float below : {0.5f, 0.02f, 0.005f, 0.001f, -0.004f, -0.02f}) {
                // Where the path crosses the wall's plane. With below 0.001 that is y 3.999, a
                // millimetre under the top; the negative values cross over it, at 4.004 and 4.02.
                const Vector3 at(x, 4.0f - below, 60.0f);
                // The ends lie one step before and one behind the wall, shifted up and down by the
                // slope, so the crossing is their midpoint whatever the slope. At slope 4 the path
                // starts at about y 8 and still has to meet the right spot.
                const Vector3 from = at + Vector3(0, slope, -1), to = at + Vector3(0, -slope, 1);
                SCOPED_TRACE(at.ToString() + " slope " + std::to_string(slope));
                const Vector3 dir = (to - from).Normalized();
                const float length = Vector3::Distance(from, to);
                auto hit = Physics::Raycast(from, dir, length, mask);
                const std::vector<Vector3> path = {from, to};
                bool near[1] = {false};
                Physics::SegmentsNear(path, 0, mask, near);
                // The quick test is held to its answer just for real hits. For a path a few
                // millimetres over the edge it may say near, and that is no error.
                if (below > 0) {
                    ASSERT_EQ(NameOf(hit), "Wall");
                    ExpectNear(hit->point, at, 2e-3f, "point");
                    EXPECT_TRUE(near[0]);
                } else {
                    EXPECT_EQ(NameOf(hit), "-");
                }
                // Asked again, the same answer.
                EXPECT_EQ(NameOf(Physics::Raycast(from, dir, length, mask)), NameOf(hit));
            }
}

TEST_F(RayTableTest, PathsInsideAClearedBoxHaveNoNearSegment) {
    MeshObject("Ramp", Layers::VisCollision, Quad(), Vector3(0, 5, -30), Vector3(30, 15, 0), Vector3(40, 1, 40));
    // By the meshes' cells, and down to their triangles.
    int cleared = 0, kept = 0, clearedByFaces = 0;
    for (float x = -36; x <= 36; x += 6.5f)
        for (float y = -1; y <= 16; y += 2.5f)
            for (float z = -62; z <= 66; z += 5.5f)
                for (const Vector3& size : {Vector3(0.4f, 0.3f, 0.5f), Vector3(5, 2, 4)})
                    for (float radius : {0.0f, 0.1f})
                        for (bool faces : {false, true}) {
                            const Vector3 lo(x, y, z), hi = lo + size;
                            const bool near = faces ? Physics::BoxNearFaces(lo, hi, radius, LayerMask::DefaultRaycastLayers)
                                                    : Physics::BoxNear(lo, hi, radius, LayerMask::DefaultRaycastLayers);
                            // A near box is a mere maybe, so there is nothing to check inside it.
                            // The kept boxes are counted for the cell test alone.
                            if (near) {
                                kept += faces ? 0 : 1;
                                continue;
                            }
                            ++(faces ? clearedByFaces : cleared);
                            // Every edge and diagonal between the box's corners.
                            std::vector<Vector3> corners;
                            // The bits of c pick the high or low side for x, y and z: c = 5 is
                            // binary 101 and gives (hi.x, lo.y, hi.z).
                            for (int c = 0; c < 8; ++c)
                                corners.push_back(Vector3(c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z));
                            // Each pair of the 8 corners once, 28 in all. The box is convex, so
                            // all these lines stay inside it and none may be near when the box was
                            // cleared.
                            for (size_t i = 0; i < corners.size(); ++i)
                                for (size_t j = i + 1; j < corners.size(); ++j) {
                                    // Split at the midpoint, so the path has two segments, and
                                    // both have to be ruled out.
                                    const std::vector<Vector3> path = {corners[i], (corners[i] + corners[j]) * 0.5f, corners[j]};
                                    bool near[2] = {true, true};
                                    EXPECT_FALSE(Physics::SegmentsNear(path, radius, LayerMask::DefaultRaycastLayers, near))
                                        << corners[i].ToString() << " " << corners[j].ToString();
                                }
                        }
    // Guards against a sweep that checks nothing: boxes must have been cleared in numbers, and the
    // next line asks that some were kept as well.
    EXPECT_GT(cleared, 1000);
    EXPECT_GT(kept, 100);
    // The ramp's cells hold boxes its plane passes far from.
    EXPECT_GT(clearedByFaces, cleared + 20);
    // Around the wall (the floor is out of the mask), the floor and the box.
    EXPECT_TRUE(Physics::BoxNear(Vector3(-1, 1, 59.5f), Vector3(1, 3, 59.99f), 0, LayerMask::Bit(Layers::VisCollision)));
    // The box ends at z 59.9, 0.1 in front of the wall at z 60, and is cleared for a bare ray.
    // With radius 0.2 in the next check the same box is near, since 59.9 + 0.2 passes 60.
    EXPECT_FALSE(Physics::BoxNear(Vector3(-1, 1, 55), Vector3(1, 3, 59.9f), 0, LayerMask::Bit(Layers::VisCollision)));
    EXPECT_TRUE(Physics::BoxNear(Vector3(-1, 1, 55), Vector3(1, 3, 59.9f), 0.2f, LayerMask::Bit(Layers::VisCollision)));
    // Does not touch the floor but begins 5 mm above it, and must count as near; from 0.1 up, in
    // the next check, it is cleared.
    EXPECT_TRUE(Physics::BoxNear(Vector3(3, 0.005f, 3), Vector3(4, 1, 4), 0, LayerMask::Bit(Layers::Floor)));
    EXPECT_FALSE(Physics::BoxNear(Vector3(3, 0.1f, 3), Vector3(4, 1, 4), 0, LayerMask::Bit(Layers::Floor)));
    // Lies wholly inside the box collider without reaching its surface. A test of surfaces alone
    // would clear it.
    EXPECT_TRUE(Physics::BoxNear(Vector3(9.5f, 0.5f, 19.5f), Vector3(9.6f, 0.6f, 19.6f), 0, LayerMask::DefaultRaycastLayers));
    // No collider here is on the Water layer, so the answer comes from the NaN alone: a box that
    // cannot be judged is kept.
    EXPECT_TRUE(Physics::BoxNear(Vector3(0, std::nanf(""), 0), Vector3(1, 1, 1), 0, LayerMask::Bit(Layers::Water)));
}

TEST_F(RayTableTest, TheQuickTestAnswersPerSegmentAndByLayer) {
    // Across open ground (the box below is on a layer the mask leaves out), then into the wall.
    const std::vector<Vector3> path = {{0, 3, 45}, {0, 3, 52}, {0, 3, 61}};
    // All start as true, so a false afterwards shows that the call wrote it. The path has two
    // segments and the array three entries.
    bool near[3] = {true, true, true};
    EXPECT_TRUE(Physics::SegmentsNear(path, 0, LayerMask::DefaultRaycastLayers, near));
    EXPECT_FALSE(near[0]);
    EXPECT_TRUE(near[1]);
    // Entries past the segments are cleared.
    EXPECT_FALSE(near[2]);
    // A sphere's radius reaches the wall from a little farther.
    const std::vector<Vector3> short_ = {{0, 3, 50}, {0, 3, 59.9f}};
    EXPECT_FALSE(Physics::SegmentsNear(short_, 0, LayerMask::DefaultRaycastLayers, near));
    EXPECT_TRUE(Physics::SegmentsNear(short_, 0.2f, LayerMask::DefaultRaycastLayers, near));
    // Down into the floor: near for every layer but the floor's own only when it is in the mask.
    const std::vector<Vector3> down = {{0, 1, 30}, {0, -1, 30}};
    EXPECT_TRUE(Physics::SegmentsNear(down, 0, LayerMask::DefaultRaycastLayers, near));
    // The same segment through the floor, but with masks that leave the floor's layer out: first
    // one that has other colliders, then one that has none.
    EXPECT_FALSE(Physics::SegmentsNear(down, 0, LayerMask::Bit(Layers::VisCollision), near));
    EXPECT_FALSE(Physics::SegmentsNear(down, 0, LayerMask::Bit(Layers::Water), near));
    // No segments, or a point that is not finite.
    EXPECT_FALSE(Physics::SegmentsNear(std::vector<Vector3>{{0, 5, 30}}, 0, LayerMask::DefaultRaycastLayers, near));
    const std::vector<Vector3> broken = {{0, 5, 30}, {std::nanf(""), 0, 0}};
    // Near although nothing is on that layer: a point that is not finite cannot be ruled out, so
    // the question is left to the real cast, which answers a bad ray with a miss.
    EXPECT_TRUE(Physics::SegmentsNear(broken, 0, LayerMask::Bit(Layers::Water), near));
    EXPECT_TRUE(near[0]);
}

} // namespace
