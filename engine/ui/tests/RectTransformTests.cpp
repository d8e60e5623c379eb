/*
 * Checks how anchors, pivot, anchored position and size delta turn into local positions, sizes and
 * world corners, and how those results follow later changes. Most tests hang children under a
 * plain 200x100 parent outside the canvas, so the expected numbers can be worked out by hand from
 * its edges. The last two use canvases instead, where the root rect comes from the screen or from
 * a camera's view. Values are often read both before and after a change, so that a stale layout or
 * world pose would show.
 */
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine::ui_test {
namespace {

// Compares within 0.001 per component, since layout arithmetic is in floats. The label goes into
// the failure message, which tells table rows and loop passes apart.
void ExpectVec(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

void ExpectVec(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

class RectTransformTest : public UiFixture {
protected:
    // A 200x100 parent with its pivot in the middle: its rect is (-100, -50, 200, 100).
    Ref<Object> parent;
    // The parent is created without a parent of its own and stands at the world origin, so a
    // child's local position equals its world position until a test moves or scales the parent.
    void SetUp() override {
        UiFixture::SetUp();
        parent = Object::CreateUI("Parent");
        RectOf(parent)->SetSizeDelta(Vector2(200, 100));
    }
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheChild) {
    // The first row of fields is the input, the second the expected output. In the top bar case
    // the anchors span the full width at the top edge: size is (200 + 0, 0 + 20), local y is 50 -
    // 5 = 45, offsetMin y is -5 - 1 * 20 = -25 and offsetMax y is -5.
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 local, size, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}, {0, 0}, {50, 20}, {-25, -10}, {25, 10}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 5}, {30, 30}, {-90, -45}, {30, 30}, {10, 5}, {40, 35}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}, {0, 0}, {180, 90}, {10, 5},
         {-10, -5}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 20}, {0, 45}, {200, 20}, {0, -25}, {0, -5}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-4, 4}, {10, 10}, {96, -46}, {10, 10}, {-14, 4}, {-4, 14}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {8, 0}, {40, 40}, {8, 0}, {40, 40}, {-2, -30},
         {38, 10}},
    };
    for (const Case& c : cases) {
        Ref<Object> child = Object::CreateUI(c.what);
        // With false the child is placed by its layout values under the new parent instead of
        // keeping its world pose. Children of earlier cases stay attached, which is harmless
        // because siblings do not affect each other's placement.
        child->SetParent(parent, false);
        auto rect = RectOf(child);
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        ExpectVec(rect->localPosition(), Vector3(c.local.x, c.local.y, 0), std::string(c.what) + " local");
        ExpectVec(rect->Size(), c.size, std::string(c.what) + " size");
        ExpectVec(rect->offsetMin(), c.offsetMin, std::string(c.what) + " offsetMin");
        ExpectVec(rect->offsetMax(), c.offsetMax, std::string(c.what) + " offsetMax");
        // The rect is measured from the pivot, so its corner is minus pivot times size: for the
        // off-centre case (-10, -30, 40, 40). This comparison uses no tolerance.
        EXPECT_EQ(rect->Rect(), engine::Rect(-c.pivot.x * c.size.x, -c.pivot.y * c.size.y, c.size.x, c.size.y))
            << c.what;
    }
}

TEST_F(RectTransformTest, SettingOneOffsetKeepsTheOther) {
    Ref<Object> child = MakeRect("Child", parent, Vector2(0, 0), Vector2(50, 20));
    auto rect = RectOf(child);
    // The child starts with offsets (-25, -10) and (25, 10). Moving only the lower corner to (-40,
    // -20) gives size (25 + 40, 10 + 20) = (65, 30), so the anchored position must shift too for
    // the upper corner to stay put.
    rect->SetOffsetMin(Vector2(-40, -20));
    ExpectVec(rect->offsetMin(), Vector2(-40, -20), "offsetMin set");
    ExpectVec(rect->offsetMax(), Vector2(25, 10), "offsetMax kept");
    ExpectVec(rect->sizeDelta(), Vector2(65, 30), "size follows");
    rect->SetOffsetMax(Vector2(60, 20));
    ExpectVec(rect->offsetMin(), Vector2(-40, -20), "offsetMin kept");
    ExpectVec(rect->sizeDelta(), Vector2(100, 40), "size follows again");
}

TEST_F(RectTransformTest, SettingThePivotKeepsTheAnchoredPosition) {
    Ref<Object> child = MakeRect("Child", parent, Vector2(10, 0), Vector2(40, 20));
    auto rect = RectOf(child);
    // Changing the anchors also leaves the anchored position at (10, 0). With the pivot still at
    // the centre, the reference point is the middle of the bottom edge, x = 0; pivot 0 moves it to
    // x = -100, hence -100 + 10 = -90.
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(1, 0));
    rect->SetPivot(Vector2(0, 0));
    ExpectVec(rect->anchoredPosition(), Vector2(10, 0), "anchored position");
    // Amin = (-100, -50), Amax = (100, -50): pivot 0 sits on Amin.
    ExpectVec(rect->localPosition(), Vector3(-90, -50, 0), "local position moved with the pivot");
}

TEST_F(RectTransformTest, ParentSizeChangeMovesAndResizesChildren) {
    Ref<Object> right = MakeRect("Right", parent, Vector2(-10, 0), Vector2(20, 20));
    RectOf(right)->SetAnchorMin(Vector2(1, 0.5f));
    RectOf(right)->SetAnchorMax(Vector2(1, 0.5f));
    // Zero size delta with anchors at opposite corners makes this rect match its parent exactly,
    // so the grandchild anchored to its top-right corner tests a resize passing through two
    // levels.
    Ref<Object> fill = MakeRect("Fill", parent, Vector2(0, 0), Vector2(0, 0));
    RectOf(fill)->SetAnchorMin(Vector2(0, 0));
    RectOf(fill)->SetAnchorMax(Vector2(1, 1));
    Ref<Object> grandchild = MakeRect("Corner", fill, Vector2(0, 0), Vector2(4, 4));
    RectOf(grandchild)->SetAnchorMin(Vector2(1, 1));
    RectOf(grandchild)->SetAnchorMax(Vector2(1, 1));
    // Reading the world position before the resize matters: a pose remembered here and not
    // refreshed would fail the check that follows.
    ExpectVec(RectOf(grandchild)->position(), Vector3(100, 50, 0), "grandchild world before");

    RectOf(parent)->SetSizeDelta(Vector2(400, 300));
    ExpectVec(RectOf(grandchild)->position(), Vector3(200, 150, 0), "grandchild world follows the relayout");
    // The right edge moves from 100 to 200 and the child keeps its offset of -10 from it, giving
    // 190.
    ExpectVec(RectOf(right)->localPosition(), Vector3(190, 0, 0), "right-anchored child follows the edge");
    ExpectVec(RectOf(fill)->Size(), Vector2(400, 300), "stretched child resizes");
    ExpectVec(RectOf(grandchild)->localPosition(), Vector3(200, 150, 0), "grandchild follows its resized parent");
    ExpectVec(RectOf(right)->anchoredPosition(), Vector2(-10, 0), "anchored position unchanged");
}

TEST_F(RectTransformTest, NestedParentsGiveWorldCorners) {
    // Position and scale are set before the children exist, so they must be placed in the parent's
    // already scaled space. Corner 0 comes out at (396, 208) and corner 2 at (404, 212).
    RectOf(parent)->SetPosition(Vector3(300, 200, 0));
    RectOf(parent)->SetLocalScale(Vector3(2, 2, 1));
    Ref<Object> child = MakeRect("Child", parent, Vector2(50, 0), Vector2(20, 10));
    Ref<Object> leaf = MakeRect("Leaf", child, Vector2(0, 5), Vector2(4, 2));
    auto corners = RectOf(leaf)->WorldCorners();
    // Leaf centre in parent space (50, 5), scaled by 2 around (300, 200).
    ExpectVec(corners[0], Vector3(300 + 2 * 48, 200 + 2 * 4, 0), "bottom-left");
    ExpectVec(corners[2], Vector3(300 + 2 * 52, 200 + 2 * 6, 0), "top-right");
}

// Re-placing a child where it already stands writes nothing; its world pose must still follow
// every move of its parent made before or after.
TEST_F(RectTransformTest, ReplacingAChildWhereItStandsKeepsItsWorldPoseCurrent) {
    Ref<Object> child = MakeRect("Child", parent, Vector2(30, -10), Vector2(20, 10));
    Ref<Object> leaf = MakeRect("Leaf", child, Vector2(5, 5), Vector2(4, 4));
    // Each entry writes back the value it has just read: the first on the parent, the others on
    // the child. None may change the layout.
    const std::function<void()> replacings[] = {
        [&] { RectOf(parent)->SetSizeDelta(RectOf(parent)->sizeDelta()); },
        [&] { RectOf(child)->SetPivot(RectOf(child)->pivot()); },
        [&] { RectOf(child)->SetAnchorMin(RectOf(child)->anchorMin()); },
        [&] { RectOf(child)->SetAnchoredPosition(RectOf(child)->anchoredPosition()); },
    };
    float x = 0;
    for (const auto& replace : replacings) {
        x += 10;
        // The leaf sits at (30 + 5, -10 + 5) = (35, -5) inside the parent. On each pass the parent
        // is still at the previous x, so the first pass expects 35 and the second 45. This read
        // also comes before the move, so an outdated pose would be noticed afterwards.
        ExpectVec(RectOf(leaf)->position(), Vector3(x - 10 + 35, -5, 0), "before the move");
        RectOf(parent)->SetPosition(Vector3(x, 0, 0));
        replace();
        ExpectVec(RectOf(child)->localPosition(), Vector3(30, -10, 0), "the child stays");
        ExpectVec(RectOf(leaf)->position(), Vector3(x + 35, -5, 0), "the leaf follows the parent");
    }
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
    Ref<Object> child = MakeRect("Child", parent, Vector2(5, 5), Vector2(20, 20));
    // The anchors are at the parent's centre, which is also its pivot, so local x and y equal the
    // anchored position. Depth has no anchored counterpart and must survive the relayout triggered
    // below.
    RectOf(child)->SetLocalPosition(Vector3(15, -5, 3));
    ExpectVec(RectOf(child)->anchoredPosition(), Vector2(15, -5), "after a local move");
    RectOf(parent)->SetSizeDelta(Vector2(300, 100));
    ExpectVec(RectOf(child)->localPosition(), Vector3(15, -5, 3), "centre-anchored child stays, z kept");
}

TEST_F(RectTransformTest, ReparentingWithoutWorldPositionKeepsTheLayout) {
    Ref<Object> other = Object::CreateUI("Other");
    RectOf(other)->SetSizeDelta(Vector2(600, 400));
    Ref<Object> child = MakeRect("Child", parent, Vector2(10, 0), Vector2(20, 20));
    RectOf(child)->SetAnchorMin(Vector2(0, 0));
    RectOf(child)->SetAnchorMax(Vector2(0, 0));
    // Anchored to the bottom-left corner, the child goes from (-100 + 10, -50) under the old
    // parent to (-300 + 10, -200) under the new one.
    child->SetParent(other, false);
    ExpectVec(RectOf(child)->anchoredPosition(), Vector2(10, 0), "anchored position kept");
    ExpectVec(RectOf(child)->localPosition(), Vector3(-290, -200, 0), "placed by the new parent's rect");
}

TEST_F(RectTransformTest, OverlayRootRectIsTheScreenOverTheScaleFactor) {
    Ref<Canvas> c = canvas->GetComponent<Canvas>();
    // The root shrinks to 2400 / 2 by 1080 / 2 units, while world corners stay in pixels: a child
    // filling the root still spans the full 2400x1080.
    c->SetScaleFactor(2);
    ExpectVec(RectOf(canvas)->Size(), Vector2(1200, 540), "root size");
    Ref<Object> full = MakeRect("Full", canvas, Vector2(0, 0), Vector2(0, 0));
    RectOf(full)->SetAnchorMin(Vector2(0, 0));
    RectOf(full)->SetAnchorMax(Vector2(1, 1));
    auto corners = RectOf(full)->WorldCorners();
    ExpectVec(corners[0], Vector3(0, 0, 0), "screen bottom-left");
    ExpectVec(corners[2], Vector3(2400, 1080, 0), "screen top-right");

    Screen::SetResolution(1280, 720, true);
    // A frame is run before the root is read again; the expected size is then 1280 / 2 by 720 / 2,
    // with the scale factor still 2.
    Engine::Frame();
    ExpectVec(RectOf(canvas)->Size(), Vector2(640, 360), "follows a resolution change");
}

TEST_F(RectTransformTest, CameraCanvasFillsTheCameraView) {
    Ref<Object> eye = Object::Create("Eye");
    Ref<Camera> camera = eye->AddComponent<Camera>();
    Ref<Object> world = MakeCanvas("CameraCanvas", 0);
    Ref<Canvas> c = world->GetComponent<Canvas>();
    c->planeDistance = 10;
    c->worldCamera = camera;
    c->SetRenderMode(RenderMode::Camera);
    // Corners are read straight after the mode switch, with no frame run in between, so the switch
    // itself must lay the canvas out.
    auto corners = RectOf(world)->WorldCorners();
    // Half of a 60 degree vertical view at distance 10 is 10 * tan(30°), about 5.77; the 2400:1080
    // aspect widens that to about 12.83. The camera stands at the origin looking along +z, so the
    // plane lies at z = 10.
    const float halfHeight = 10 * std::tan(30 * Math::Deg2Rad);
    const float halfWidth = halfHeight * 2400.0f / 1080.0f;
    ExpectVec(corners[0], Vector3(-halfWidth, -halfHeight, 10), "bottom-left of the view at the plane");
    ExpectVec(corners[2], Vector3(halfWidth, halfHeight, 10), "top-right");

    Ref<Button> button = MakeButton("OK", world, Vector2(300, 0));
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Goes from canvas units to world space and back to pixels: 300 units right of centre must
    // land 300 pixels right of the screen centre, although the canvas is only about 25.7 world
    // units wide.
    Vector2 screen = RectUtil::WorldToScreenPoint(camera, RectOf(button->gameObject())->position());
    ExpectVec(screen, Screen(Vector2(300, 0)), "one canvas unit per pixel");
    InputSim::Tap(screen);
    Engine::RunFrames(2);
    // Counting clicks instead of setting a flag also catches a tap that is delivered twice.
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace engine::ui_test
