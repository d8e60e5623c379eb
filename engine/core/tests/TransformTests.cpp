/*
 * Checks that the world position, rotation and scale a transform reports agree with its local
 * values after moves, reparenting, copying and refused input. Expected works the world values out
 * again by walking the parent chain, and ExpectWorld compares them with the transform's own
 * answers. One test follows fixed numbers, one makes 400 seeded random changes, one copies a small
 * tree and one feeds NaN and infinities to the setters. Reads are placed between the changes
 * because a stale world value shows up only if it was read before the change.
 */
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

class TransformTest : public engine::EngineFixture {};

// World values the slow way, straight from the local values up the parent chain.
struct Expected {
    static Transform* Parent(Transform* t) { return t->parent().Get(); }
    static Vector3 Point(Transform* t, Vector3 p) {
        // Each level scales, then rotates, then translates, which gives a point in the parent's
        // space for the next round. With a leaf at (0, 0, 2) under a middle at (0, 1, 0) turned by
        // yaw 90, the origin becomes (0, 0, 2) and then (2, 0, 0) + (0, 1, 0) = (2, 1, 0).
        for (; t; t = Parent(t)) p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
        return p;
    }
    static Quaternion Rotation(Transform* t) {
        Quaternion q = Quaternion::identity;
        // The parent's rotation goes on the left so that it applies after the child's; quaternion
        // products do not commute.
        for (; t; t = Parent(t)) q = t->localRotation() * q;
        return q;
    }
    static Vector3 Scale(Transform* t) {
        Vector3 s(1, 1, 1);
        // The plain product per component, with the rotations between the levels left out. The
        // lossy scale is held to this, not to the skew that an uneven scale above a rotated child
        // gives to points.
        for (; t; t = Parent(t)) s = Vector3::Scale(t->localScale(), s);
        return s;
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    // The fixed part covers values near zero and the other grows with the length: for a length of
    // 20 the limit is 0.001 + 0.002 = 0.003.
    const float tolerance = 1e-3f + 1e-4f * expected.Magnitude();
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

void ExpectWorld(Transform* t, const std::string& what) {
    ExpectNear(t->position(), Expected::Point(t, Vector3::zero), what + " position");
    // The difference is taken as one angle, not per component, because q and -q stand for the same
    // rotation.
    EXPECT_LT(Quaternion::Angle(t->rotation(), Expected::Rotation(t)), 0.05f) << what << " rotation";
    ExpectNear(t->lossyScale(), Expected::Scale(t), what + " lossy scale");
    // The position check starts from the origin, where t's own rotation and scale have no effect.
    // This point has three different components and so brings them in.
    const Vector3 p(0.5f, -1, 2);
    ExpectNear(t->TransformPoint(p), Expected::Point(t, p), what + " point");
}

// Counts root as part of its own subtree, since the walk begins at the candidate itself.
bool IsInSubtree(Transform* candidate, Transform* root) {
    for (Transform* t = candidate; t; t = Expected::Parent(t))
        if (t == root) return true;
    return false;
}

Vector3 RandomVector(float lo, float hi) {
    return Vector3(Random::Range(lo, hi), Random::Range(lo, hi), Random::Range(lo, hi));
}

} // namespace

TEST_F(TransformTest, ReadingWorldThenMovingAnAncestorMovesEveryDescendant) {
    auto root = Object::Create("root");
    auto middle = Object::Create("middle");
    auto leaf = Object::Create("leaf");
    middle->SetParent(root, false);
    leaf->SetParent(middle, false);
    middle->transform()->SetLocalPosition(Vector3(0, 1, 0));
    leaf->transform()->SetLocalPosition(Vector3(0, 0, 2));
    // This read comes before the root moves, so a value kept from here would fail the next check.
    EXPECT_EQ(leaf->transform()->position(), Vector3(0, 1, 2));

    root->transform()->SetPosition(Vector3(10, 0, 0));
    EXPECT_EQ(leaf->transform()->position(), Vector3(10, 1, 2));
    // Yaw 90 on the middle turns the leaf's +z toward +x.
    middle->transform()->SetLocalEulerAngles(Vector3(0, 90, 0));
    // The leaf's local (0, 0, 2) turns into (2, 0, 0), on top of the middle at (10, 1, 0).
    EXPECT_EQ(leaf->transform()->position(), Vector3(12, 1, 0));
    EXPECT_EQ(leaf->transform()->Forward(), Vector3(1, 0, 0));
    root->transform()->SetLocalScale(Vector3(2, 2, 2));
    // The root's scale doubles the offsets below it but not its own position: 10 + 2 * 2 = 14 and
    // 2 * 1 = 2.
    EXPECT_EQ(leaf->transform()->position(), Vector3(14, 2, 0));
    EXPECT_EQ(leaf->transform()->lossyScale(), Vector3(2, 2, 2));

    // Reparenting: keeping the world pose, or the local values under the new parent.
    leaf->SetParent(Ref<Object>(), true);
    EXPECT_EQ(leaf->transform()->position(), Vector3(14, 2, 0));
    EXPECT_EQ(leaf->transform()->localPosition(), Vector3(14, 2, 0));
    leaf->SetParent(root, false);
    // The local (14, 2, 0) left from the time without a parent is now read under the root, whose
    // scale makes it (28, 4, 0) before its x of 10 is added.
    EXPECT_EQ(leaf->transform()->position(), Vector3(10 + 28, 4, 0));
}

TEST_F(TransformTest, WorldValuesStayExactThroughRandomChangesAndReparenting) {
    Random::InitState(7);
    std::vector<Ref<Object>> objects;
    for (int i = 0; i < 14; ++i) {
        objects.push_back(Object::Create("n" + std::to_string(i)));
        // The int form of Range leaves out its upper bound, so i itself is not drawn and an object
        // cannot become its own parent. Of the values 0 to 3, a 0 leaves the object without a
        // parent.
        if (i > 0 && Random::Range(0, 4) > 0) objects.back()->SetParent(objects[Random::Range(0, i)], false);
    }
    auto node = [&](int i) { return objects[static_cast<size_t>(i)]->transform().Get(); };
    const int count = static_cast<int>(objects.size());
    for (int step = 0; step < 400; ++step) {
        Transform* t = node(Random::Range(0, count));
        switch (Random::Range(0, 7)) {
        case 0: t->SetLocalPosition(RandomVector(-5, 5)); break;
        case 1: t->SetLocalRotation(Quaternion::Euler(RandomVector(0, 360))); break;
        // Scales stay clear of zero because setting a world position under a scaled parent needs
        // the inverse of that scale.
        case 2: t->SetLocalScale(RandomVector(0.5f, 1.5f)); break;
        case 3: t->SetPosition(RandomVector(-20, 20)); break;
        case 4: t->SetRotation(Quaternion::Euler(RandomVector(0, 360))); break;
        case 5: t->Rotate(RandomVector(-30, 30), Random::Range(0, 2) == 0 ? Space::Self : Space::World); break;
        default: {
            Transform* parent = Random::Range(0, 5) == 0 ? nullptr : node(Random::Range(0, count));
            // Going under itself or a descendant would close the parent chain into a loop, and the
            // walks in Expected would not end. Such a draw becomes a move to the top level.
            if (parent && IsInSubtree(parent, t)) parent = nullptr;
            t->SetParent(Ref<Transform>(parent), Random::Range(0, 2) == 0);
        }
        }
        // Reads in between warm the caches that the next change must invalidate.
        node(Random::Range(0, count))->position();
        // The full check reads every node and so warms them all. Doing it at steps 0, 20 and so on
        // up to 380 leaves stretches in which read and unread nodes are mixed.
        if (step % 20 != 0) continue;
        for (int i = 0; i < count; ++i) ExpectWorld(node(i), "step " + std::to_string(step) + " n" + std::to_string(i));
    }
    for (int i = 0; i < count; ++i) ExpectWorld(node(i), "end n" + std::to_string(i));
}

TEST_F(TransformTest, CopiesComputeTheirWorldInTheirOwnTree) {
    auto source = Object::Create("source");
    auto child = Object::Create("child");
    child->SetParent(source, false);
    source->transform()->SetPosition(Vector3(5, 0, 0));
    child->transform()->SetLocalPosition(Vector3(1, 0, 0));
    EXPECT_EQ(child->transform()->position(), Vector3(6, 0, 0));
    auto parent = Object::Create("parent");
    parent->transform()->SetPosition(Vector3(0, 10, 0));

    // With false the copy keeps the source's local (5, 0, 0) under the new parent, so its child is
    // at x = 5 + 1 and takes y = 10 from the parent.
    auto copy = Instantiate(source, parent, false);
    EXPECT_EQ(copy->FindChild("child")->transform()->position(), Vector3(6, 10, 0));
    parent->transform()->SetPosition(Vector3(0, 20, 0));
    EXPECT_EQ(copy->FindChild("child")->transform()->position(), Vector3(6, 20, 0));
    // The source's child has not moved, so the copy's transforms do not share a parent chain with
    // the source.
    EXPECT_EQ(child->transform()->position(), Vector3(6, 0, 0));
}

// Every setter refuses what is not finite with a line and keeps the value it had.
TEST_F(TransformTest, ValuesThatAreNotFiniteAreRefused) {
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    const Quaternion turned = Quaternion::Euler(0, 90, 0);
    struct Case {
        const char* what;
        void (*set)(Transform&, float bad);
        const char* logged;
    };
    // The last case ignores the bad value: its components are finite, but 1e30 squared is 1e60,
    // beyond the largest float of about 3.4e38, so the length comes out infinite.
    const Case cases[] = {
        {"local position", [](Transform& t, float bad) { t.SetLocalPosition(Vector3(bad, 0, 0)); }, "position of 'T' refused"},
        {"position", [](Transform& t, float bad) { t.SetPosition(Vector3(0, bad, 0)); }, "position of 'T' refused"},
        {"local scale", [](Transform& t, float bad) { t.SetLocalScale(Vector3(1, 1, bad)); }, "scale of 'T' refused"},
        {"local rotation", [](Transform& t, float bad) { t.SetLocalRotation(Quaternion(bad, 0, 0, 1)); }, "rotation of 'T' refused"},
        {"rotation", [](Transform& t, float bad) { t.SetRotation(Quaternion(0, 0, bad, 1)); }, "rotation of 'T' refused"},
        {"local Euler angles", [](Transform& t, float bad) { t.SetLocalEulerAngles(Vector3(0, bad, 0)); }, "rotation of 'T' refused"},
        {"a rotation whose length overflows", [](Transform& t, float) { t.SetLocalRotation(Quaternion(1e30f, 0, 0, 1e30f)); },
         "rotation of 'T' refused"},
    };
    for (const Case& c : cases)
        for (float bad : {nan, inf, -inf}) {
            // Cleared for each value, so that a line logged by the round before cannot satisfy the
            // check below.
            Log::Clear();
            auto object = Object::Create("T");
            Transform& t = *object->transform();
            t.SetLocalPosition(Vector3(1, 2, 3));
            t.SetLocalRotation(turned);
            t.SetLocalScale(Vector3(2, 2, 2));
            c.set(t, bad);
            EXPECT_TRUE(LogContains(c.logged)) << c.what << " " << bad;
            EXPECT_EQ(t.localPosition(), Vector3(1, 2, 3)) << c.what << " " << bad;
            // The comparison is exact, so a refused value may not leave even a rounding change
            // behind. It is made with the normalised rotation because that is what the setter
            // stores.
            EXPECT_TRUE(Quaternion::ExactlyEqual(t.localRotation(), turned.Normalized())) << c.what << " " << bad;
            EXPECT_EQ(t.localScale(), Vector3(2, 2, 2)) << c.what << " " << bad;
            ExpectWorld(&t, c.what);
        }
}
