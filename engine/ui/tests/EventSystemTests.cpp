/*
 * Drives the UI event system with simulated fingers and checks what reaches the components. Many
 * tests build rects and handlers under the fixture's canvas, press, move and release through
 * UiProbe, and then compare the click counter or the shared Events log with the expected sequence.
 * Others ask UiRaycaster or CanvasGroup directly, which shows whether a result comes from the hit
 * test or from the dispatch after it. Tests that build objects per case destroy them before the
 * next case, since a leftover rect in the same place could catch the next tap.
 */
#include "engine/core/Failure.h"
#include "engine/core/Input.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace engine::ui_test {
namespace {

using Strings = std::vector<std::string>;

class UiEventSystemTest : public UiFixture {
protected:
    // Shared by every button passed through Counted, so a test that loops over cases must set it
    // back to zero for each case.
    int clicks = 0;
    Ref<Button> Counted(const Ref<Button>& button) {
        // The listener holds a pointer to the fixture, so the button must not be clicked after the
        // fixture is gone. The same button is returned so that the call can wrap MakeButton.
        button->onClick.AddListener([this] { ++clicks; });
        return button;
    }
};

TEST_F(UiEventSystemTest, TappedButtonFiresOnClickExactlyOnce) {
    Counted(MakeButton("OK", canvas));
    ASSERT_TRUE(UiProbe::Tap("Canvas/OK"));
    EXPECT_EQ(clicks, 1);
    // Idle frames after the tap would expose a click that is dispatched again while no finger is
    // down.
    Engine::RunFrames(5);
    EXPECT_EQ(clicks, 1);
    // A path that matches no object makes Tap report false, which is why the first tap is
    // asserted: a wrong path would otherwise look like a lost click.
    EXPECT_FALSE(UiProbe::Tap("Canvas/Missing"));
}

// Notes its fixed steps and updates.
class StepRecorder : public Cloneable<StepRecorder> {
public:
    void FixedUpdate() override { Note(*this, "Fixed"); }
    void Update() override { Note(*this, "Update"); }
};

// Pointer events are dispatched after the frame's fixed steps, then the Update pass runs.
TEST_F(UiEventSystemTest, PointerEventsFollowTheFixedStepsOfTheirFrameAndPrecedeUpdate) {
    Ref<Object> target = MakeRect("Target", canvas, Vector2(), Vector2(200, 80));
    target->AddComponent<Image>();
    target->AddComponent<PressRecorder>();
    target->AddComponent<StepRecorder>();
    Time::SetTimeScale(3);  // 0.05 s a frame: frames 1 to 3 run 2, 3 and 2 fixed steps
    // Uses up frames 1 and 2, so that the press falls in frame 3. The running totals of fixed
    // steps after frames 1 to 4 are 2, 5, 7 and 10, which gives the press frame 2 steps and the
    // release frame 3.
    Engine::RunFrames(2);
    Events().clear();
    // The press runs exactly one frame, as the frame count of 3 confirms; a probe that ran more
    // would add further steps to the log.
    UiProbe::PressAt(Screen());
    EXPECT_EQ(Time::FrameCount(), 3);
    EXPECT_EQ(Events(), (Strings{"Target:Fixed", "Target:Fixed", "Target:Down", "Target:Update"}));
    Events().clear();
    UiProbe::Release();
    EXPECT_EQ(Events(), (Strings{"Target:Fixed", "Target:Fixed", "Target:Fixed", "Target:Up", "Target:Click",
                                 "Target:Update"}));
}

TEST_F(UiEventSystemTest, DragThresholdDecidesBetweenClickAndDrag) {
    struct Case {
        const char* what;
        // Compared with the length of the whole move, not with each axis: (6, 8) has length 10 and
        // so reaches a threshold of 10, although neither part does.
        int threshold;
        Vector2 move;
        bool targetDrags;  // the press target is its own drag handler
        Strings expected;
    };
    // When the drag goes to another object, the press target gets its Up before the first Drag and
    // no Click. When the press target is itself the drag handler, Up and Click wait for the
    // release and come before EndDrag.
    const Case cases[] = {
        {"a move below the threshold still clicks", 10, {9, 0}, false, {"Target:Down", "Target:Up", "Target:Click"}},
        {"at the threshold the drag begins and the click is lost", 10, {6, 8}, false,
         {"Target:Down", "Area:BeginDrag", "Target:Up", "Area:Drag", "Area:EndDrag"}},
        {"a larger threshold keeps the click", 30, {20, 0}, false, {"Target:Down", "Target:Up", "Target:Click"}},
        {"a press target that drags keeps its click", 10, {20, 0}, true,
         {"Target:Down", "Target:BeginDrag", "Target:Drag", "Target:Up", "Target:Click", "Target:EndDrag"}},
    };
    for (const Case& c : cases) {
        Ref<Object> area = MakeRect("Area", canvas, Vector2(), Vector2(800, 600));
        // The area has no graphic, so the press lands on the target inside it and the drag has to
        // find its handler by going up the parents.
        area->AddComponent<DragRecorder>();
        Ref<Object> target = MakeRect("Target", area, Vector2(), Vector2(200, 80));
        target->AddComponent<Image>();
        target->AddComponent<PressRecorder>();
        if (c.targetDrags) target->AddComponent<DragRecorder>();
        // Set in every case, because the event system outlives the case and would keep the
        // previous threshold.
        events->dragThreshold = c.threshold;
        Events().clear();
        UiProbe::PressAt(Screen());
        UiProbe::MoveTo(Screen(c.move));
        UiProbe::Release();
        EXPECT_EQ(Events(), c.expected) << c.what;
        // Takes the target with it, as the target is a child of the area.
        Object::DestroyImmediate(area);
    }
}

TEST_F(UiEventSystemTest, RaycastsHitTheTopmostTarget) {
    struct Case {
        const char* what;
        bool coverRaycastTarget;
        bool coverActive;
        bool coverFirst;
        bool coverGroupBlocks;
        int clicks;
    };
    // The cover lies over the button's centre in every case, so each row after the first changes
    // one condition that should let the tap through to the button.
    const Case cases[] = {
        {"a later sibling blocks", true, true, false, true, 0},
        {"not a raycast target", false, true, false, true, 1},
        {"inactive", true, false, false, true, 1},
        {"an earlier sibling draws below", true, true, true, true, 1},
        {"under a group that lets raycasts through", true, true, false, false, 1},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Ref<Object> button = Counted(MakeButton("Below", canvas))->gameObject();
        Ref<Object> cover = MakeRect("Cover", canvas, Vector2(), Vector2(400, 200));
        cover->AddComponent<Image>()->raycastTarget = c.coverRaycastTarget;
        cover->SetActive(c.coverActive);
        // Siblings draw in order, so moving the cover to the front of the list puts it beneath the
        // button, which was made earlier.
        if (c.coverFirst) cover->SetAsFirstSibling();
        // The cover's image remains a raycast target here; the group on the same object is what
        // takes it out of the hit test.
        if (!c.coverGroupBlocks) cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        UiProbe::TapAt(Screen());
        EXPECT_EQ(clicks, c.clicks) << c.what;
        Object::DestroyImmediate(button);
        Object::DestroyImmediate(cover);
    }
}

// The raycast follows each parent's transform into the leaf's own space: points just inside
// and just outside the leaf's world corners, under unit, scaled, flipped and turned parents.
TEST_F(UiEventSystemTest, RaycastsMeetTheLeafsWorldCornersUnderEveryParentPose) {
    struct Case {
        const char* what;
        Vector3 scale;
        float degrees;
    };
    // A z scale of 0 makes the full three-dimensional transform impossible to invert, yet the leaf
    // still has width and height on screen. The flat rows therefore expect the same hits as the
    // others.
    const Case cases[] = {
        {"unit scale", {1, 1, 1}, 0},         {"scaled up", {2, 1.5f, 1}, 0}, {"scaled down", {0.5f, 0.25f, 1}, 0},
        {"flipped", {-1, 1, 1}, 0},           {"depth scaled", {1, 1, 3}, 0}, {"turned", {1, 1, 1}, 30},
        {"turned and scaled", {1.5f, 2, 1}, -45}, {"flat", {1, 1, 0}, 0},
        {"flat, scaled and turned", {2, 0.5f, 0}, 20},
    };
    for (const Case& c : cases) {
        Ref<Object> holder = MakeRect("Holder", canvas, Vector2(40, -20), Vector2(10, 10));
        RectOf(holder)->SetLocalScale(c.scale);
        RectOf(holder)->SetLocalRotation(Quaternion::Euler(Vector3(0, 0, c.degrees)));
        // A second level with its own offset, so that the leaf's place depends on the whole chain
        // of parents and not just on the posed holder.
        Ref<Object> middle = MakeRect("Middle", holder, Vector2(15, 5), Vector2(10, 10));
        Ref<Object> leaf = MakeRect("Leaf", middle, Vector2(-7, 3), Vector2(60, 30));
        leaf->AddComponent<Image>();
        // The raycaster is called directly below, without a probe to run a frame, so the new
        // objects get their frame here.
        Engine::Frame();
        const auto corners = RectOf(leaf)->WorldCorners();
        // Corners 0 and 2 are opposite each other, so their midpoint is the centre under any scale
        // or turn.
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        for (int corner = 0; corner < 4; ++corner) {
            const Vector3 toward = centre - corners[corner];
            const Vector3 unit = toward * (1.0f / toward.Magnitude());
            // A positive step goes from the corner towards the centre and must hit; a negative one
            // goes outwards and must miss. The step is small enough for the smallest pose: scaled
            // by (0.5, 0.25), the 60 by 30 leaf becomes 30 by 7.5, with about 15.5 from corner to
            // centre.
            for (const float step : {0.25f, -0.25f}) {
                const Vector3 p = corners[corner] + unit * step;
                const RaycastResult hit = UiRaycaster::Raycast(Vector2(p.x, p.y));
                EXPECT_EQ(hit.gameObject == leaf, step > 0) << c.what << " corner " << corner << " step " << step;
            }
        }
        EXPECT_TRUE(UiRaycaster::Raycast(Vector2(centre.x, centre.y)).gameObject == leaf) << c.what;
        Object::DestroyImmediate(holder);
    }
}

// A parent with no width or no height leaves its subtree nothing to hit.
TEST_F(UiEventSystemTest, RaycastsMissUnderAParentWithNoWidthOrHeight) {
    // No width, no height, and neither: the leaf shrinks to a line in the first two cases and to a
    // point in the third.
    for (const Vector3 scale : {Vector3(0, 1, 1), Vector3(1, 0, 1), Vector3(0, 0, 0)}) {
        Ref<Object> holder = MakeRect("Holder", canvas, Vector2(), Vector2(10, 10));
        RectOf(holder)->SetLocalScale(scale);
        Ref<Object> leaf = MakeRect("Leaf", holder, Vector2(), Vector2(60, 30));
        leaf->AddComponent<Image>();
        Engine::Frame();
        // With zero offsets the collapsed leaf lies exactly on the holder's position, so a miss
        // here cannot come from aiming beside it.
        const Vector3 centre = RectOf(holder)->position();
        EXPECT_FALSE(UiRaycaster::Raycast(Vector2(centre.x, centre.y)).gameObject) << scale.x << " " << scale.y;
        Object::DestroyImmediate(holder);
    }
}

TEST_F(UiEventSystemTest, CanvasSortingOrderDecidesBetweenCanvases) {
    struct Case {
        const char* what;
        int first, second;
        bool nestedOverride;  // the second canvas sits inside the first
        const char* winner;
    };
    // In the nested rows the inner canvas would normally draw over its parent. The row with orders
    // 3 and 1 shows that its own lower order puts it below the parent's button instead.
    const Case cases[] = {
        {"equal orders: the later canvas", 0, 0, false, "Second"},
        {"higher order wins though earlier", 5, 0, false, "First"},
        {"higher order wins", 0, 5, false, "Second"},
        {"a nested canvas with a lower order of its own", 3, 1, true, "First"},
        {"a nested canvas with a higher order of its own", 1, 3, true, "Second"},
    };
    for (const Case& c : cases) {
        Ref<Object> first = MakeCanvas("CanvasA", c.first);
        Ref<Object> second = MakeCanvas("CanvasB", c.second);
        if (c.nestedOverride) {
            second->SetParent(first, false);
            // Gives the nested canvas a sorting order of its own, so that the second number of the
            // row counts.
            second->GetComponent<Canvas>()->overrideSorting = true;
        }
        // Stays empty if neither button is clicked, so a lost tap fails the comparison too.
        std::string winner;
        MakeButton("First", first)->onClick.AddListener([&] { winner = "First"; });
        MakeButton("Second", second)->onClick.AddListener([&] { winner = "Second"; });
        UiProbe::TapAt(Screen());
        EXPECT_EQ(winner, c.winner) << c.what;
        // The nested canvas goes first; destroying the outer one would take the inner one with it
        // before its own turn.
        Object::DestroyImmediate(second);
        Object::DestroyImmediate(first);
    }
}

TEST_F(UiEventSystemTest, CanvasGroupsGateInteraction) {
    struct Case {
        const char* what;
        bool outerInteractable;
        bool innerIgnoresParents;
        bool outerBlocks;
        int clicks;
    };
    // The two switches act at different stages. A group that is not interactable leaves the button
    // in place but silences it, while a group that does not block raycasts keeps the tap from
    // reaching the button at all.
    const Case cases[] = {
        {"interactable", true, false, true, 1},
        {"a group above is not interactable", false, false, true, 0},
        {"an inner group ignores the parent groups", false, true, true, 1},
        {"raycasts pass through the group", true, false, false, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Ref<Object> panel = MakeRect("Panel", canvas, Vector2(), Vector2(600, 400));
        Ref<CanvasGroup> outer = panel->AddComponent<CanvasGroup>();
        outer->interactable = c.outerInteractable;
        outer->blocksRaycasts = c.outerBlocks;
        Ref<Button> button = Counted(MakeButton("OK", panel));
        // The inner group sits on the button itself and keeps its default of being interactable,
        // so cutting off the parents is enough to enable the button again.
        if (c.innerIgnoresParents) button->gameObject()->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
        UiProbe::TapAt(Screen());
        EXPECT_EQ(clicks, c.clicks) << c.what;
        // The raycast switch plays no part here: in the last row the button gets no click and
        // still counts as interactable.
        EXPECT_EQ(button->IsInteractable(), c.outerInteractable || c.innerIgnoresParents) << c.what;
        Object::DestroyImmediate(panel);
    }
}

// Walks up the tree are skipped while no group exists at all; a group made by copying, or made
// after the last one went, must still gate its subtree.
TEST_F(UiEventSystemTest, GroupsGateWhateverWayTheyCameAndWentAway) {
    struct Case {
        const char* what;
        std::function<Ref<Object>(const Ref<Object>& panel)> make;  // the panel whose group gates
        bool gated;
    };
    // Each function receives a panel that has a button and no group, and returns the panel to
    // test. That may be a different object, as in the copy row, where the panel passed in is
    // destroyed.
    const Case cases[] = {
        {"no group anywhere", [](const Ref<Object>& panel) { return panel; }, false},
        {"a group added", [](const Ref<Object>& panel) {
             panel->AddComponent<CanvasGroup>()->interactable = false;
             return panel;
         }, true},
        {"a copy of a grouped panel, the original gone", [this](const Ref<Object>& panel) {
             panel->AddComponent<CanvasGroup>()->interactable = false;
             Ref<Object> copy = Instantiate(panel, canvas);
             Object::DestroyImmediate(panel);
             return copy;
         }, true},
        {"a group added after the last one went", [](const Ref<Object>& panel) {
             // Adds a group and destroys it at once, so the number of groups goes up to one and
             // back to zero before the group that matters is made.
             Object::DestroyImmediate(panel->AddComponent<CanvasGroup>());
             panel->AddComponent<CanvasGroup>()->interactable = false;
             return panel;
         }, true},
        {"the only group destroyed", [](const Ref<Object>& panel) {
             Object::DestroyImmediate(panel->AddComponent<CanvasGroup>());
             return panel;
         }, false},
    };
    for (const Case& c : cases) {
        Ref<Object> panel = MakeRect("Panel", canvas, Vector2(), Vector2(600, 400));
        Counted(MakeButton("OK", panel));
        // From here on the variable names the panel that was handed back; the one made above may
        // no longer exist.
        panel = c.make(panel);
        const Object* button = panel->FindChild("OK").Get();
        EXPECT_EQ(CanvasGroup::AllowsInteraction(button), !c.gated) << c.what;
        EXPECT_EQ(button->GetComponent<Button>()->IsInteractable(), !c.gated) << c.what;
        // The groups here change only interactability, so raycasts stay allowed and the alpha
        // stays 1 even where the button is gated.
        EXPECT_TRUE(CanvasGroup::AllowsRaycasts(button)) << c.what;
        EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(button), 1) << c.what;
        clicks = 0;
        UiProbe::TapAt(Screen());
        EXPECT_EQ(clicks, c.gated ? 0 : 1) << c.what;
        Object::DestroyImmediate(panel);
    }
}

TEST_F(UiEventSystemTest, MasksClipRaycastsToTheirRect) {
    struct Case {
        const char* what;
        bool rectMask;
        Vector2 tap;
        int clicks;
    };
    // The viewport reaches 100 to each side of the centre and the button 300. A tap at 120 is
    // therefore on the button but outside the mask, and only clipping can stop it.
    const Case cases[] = {
        {"inside a rect mask", true, {40, 0}, 1},
        {"outside a rect mask", true, {120, 0}, 0},
        {"inside a graphic mask", false, {40, 0}, 1},
        {"outside a graphic mask", false, {120, 0}, 0},
    };
    for (const Case& c : cases) {
        clicks = 0;
        Ref<Object> viewport = MakeRect("Viewport", canvas, Vector2(), Vector2(200, 200));
        if (c.rectMask) {
            viewport->AddComponent<RectMask>();
        } else {
            // The graphic mask gets an image to take its shape from; with raycasts off, that image
            // cannot catch the tap in the button's place.
            viewport->AddComponent<Image>()->raycastTarget = false;
            viewport->AddComponent<Mask>();
        }
        Counted(MakeButton("Wide", viewport, Vector2(), Vector2(600, 80)));
        UiProbe::TapAt(Screen(c.tap));
        EXPECT_EQ(clicks, c.clicks) << c.what;
        Object::DestroyImmediate(viewport);
    }
}

// Many points in one walk of the tree: each gets what it gets alone, whatever the others hit,
// miss or are clipped by.
TEST_F(UiEventSystemTest, ABatchOfPointsHitsWhatEachHitsAlone) {
    Ref<Object> viewport = MakeRect("Viewport", canvas, Vector2(-300, 0), Vector2(200, 200));
    viewport->AddComponent<RectMask>();
    // Spans x from -600 to 0 around the viewport's centre, while the mask shows only -400 to -200.
    // The point at -100 is on this rect and still clipped.
    Ref<Object> wide = MakeRect("Wide", viewport, Vector2(), Vector2(600, 80));
    wide->AddComponent<Image>();
    Ref<Object> panel = MakeRect("Panel", canvas, Vector2(300, 0), Vector2(200, 200));
    // Lets raycasts through for the whole subtree, so the image below it must not be hit.
    panel->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    MakeRect("Blocked", panel, Vector2(), Vector2(100, 100))->AddComponent<Image>();
    Ref<Object> turned = MakeRect("Turned", canvas, Vector2(0, 300), Vector2(10, 10));
    RectOf(turned)->SetLocalRotation(Quaternion::Euler(Vector3(0, 0, 30)));
    RectOf(turned)->SetLocalScale(Vector3(1.5f, 2, 1));
    Ref<Object> leaf = MakeRect("Leaf", turned, Vector2(), Vector2(60, 30));
    leaf->AddComponent<Image>();
    // Run after the last change to the tree, since the raycasts below are made directly.
    Engine::Frame();
    struct Case {
        const char* what;
        Vector2 offset;
        const Ref<Object>* expected;
    };
    // Stands for a miss: an empty reference compares equal to the empty gameObject of a result
    // that hit nothing.
    const Ref<Object> none;
    // Hits and misses alternate, and the last point returns to the mask after others were clipped
    // or hit elsewhere, so state left over from one point would show up in another.
    const Case cases[] = {
        {"inside the mask", {-300, 0}, &wide},      {"clipped by the mask", {-100, 0}, &none},
        {"under a blocking group", {300, 0}, &none}, {"under a turned, scaled parent", {0, 300}, &leaf},
        {"over nothing", {0, -400}, &none},          {"inside the mask again", {-350, 20}, &wide},
    };
    std::vector<Vector2> points;
    for (const Case& c : cases) points.push_back(Screen(c.offset));
    // Sized before the call, one result for each point; cases, points and batch are all read with
    // the same index below.
    std::vector<RaycastResult> batch(points.size());
    UiRaycaster::RaycastAll(points, batch);
    for (size_t i = 0; i < points.size(); ++i) {
        const RaycastResult alone = UiRaycaster::Raycast(points[i]);
        EXPECT_TRUE(batch[i].gameObject == *cases[i].expected) << cases[i].what;
        EXPECT_TRUE(alone.gameObject == batch[i].gameObject) << cases[i].what;
        // The depth must match as well, so the batch has to agree on more than which object was
        // hit.
        EXPECT_EQ(alone.depth, batch[i].depth) << cases[i].what;
        EXPECT_EQ(batch[i].screenPosition.x, points[i].x) << cases[i].what;
    }
}

// Runs an action when pressed.
class PressAction : public Cloneable<PressAction>, public IPointerDownHandler {
public:
    // May be left empty; the handler tests it first, because calling an empty std::function
    // throws.
    std::function<void()> action;
    void OnPointerDown(PointerEventData&) override {
        // Noted before the action runs, so the log shows this press ahead of anything the action
        // causes.
        Note(*this, "Down");
        if (action) action();
    }
};

// The fingers of a frame meet the UI as the frame's event pass found it: what an earlier finger's
// handler moves or destroys changes nothing the later fingers hit in that frame, and a destroyed
// target presses nothing.
TEST_F(UiEventSystemTest, FingersOfOneFrameMeetTheUiAsThePassFoundIt) {
    struct Case {
        const char* what;
        bool destroy;  // else the cover moves over the second finger
        Strings expected;
    };
    // In both rows the first finger's handler changes the scene before the second finger is
    // dispatched. A destroyed target drops out of the log, whereas the moved cover must not take
    // the press from the second target.
    const Case cases[] = {
        {"the second finger's target destroyed", true, {"First:Down"}},
        {"a cover moved over the second finger", false, {"First:Down", "Second:Down"}},
    };
    for (const Case& c : cases) {
        Ref<Object> first = MakeRect("First", canvas, Vector2(-200, 0), Vector2(100, 100));
        first->AddComponent<Image>();
        Ref<Object> second = MakeRect("Second", canvas, Vector2(200, 0), Vector2(100, 100));
        second->AddComponent<Image>();
        second->AddComponent<PressRecorder>();
        Ref<Object> cover = MakeRect("Cover", canvas, Vector2(0, 300), Vector2(100, 100));
        cover->AddComponent<Image>();
        cover->AddComponent<PressRecorder>();
        // Captures the loop's locals by reference, which holds only because these objects are
        // destroyed before the case ends.
        first->AddComponent<PressAction>()->action = [&] {
            if (c.destroy)
                Object::DestroyImmediate(second);
            else
                RectOf(cover)->SetAnchoredPosition(Vector2(200, 0));
        };
        // Lets the new rects settle for a frame before any finger is down.
        Engine::Frame();
        Events().clear();
        // Both touches are queued before a single frame runs, which is what puts them into the
        // same event pass.
        InputSim::TouchBegin(0, Screen(Vector2(-200, 0)));
        InputSim::TouchBegin(1, Screen(Vector2(200, 0)));
        Engine::Frame();
        EXPECT_EQ(Events(), c.expected) << c.what;
        // Lifts both fingers and runs a frame, so that no touch is carried into the next case.
        // What this adds to the log is cleared there.
        InputSim::TouchEnd(0);
        InputSim::TouchEnd(1);
        Engine::Frame();
        // The second target may already have been destroyed by the handler, in which case its
        // reference tests false and is skipped.
        for (Ref<Object>* o : {&first, &second, &cover})
            if (*o) Object::DestroyImmediate(*o);
    }
}

TEST_F(UiEventSystemTest, AThrowingListenerDoesNotStopTheOthers) {
    Ref<Button> button = MakeButton("OK", canvas);
    Strings calls;
    button->onClick.AddListener([&] { calls.push_back("first"); });
    button->onClick.AddListener([&] {
        calls.push_back("thrower");
        throw std::runtime_error("listener failed");
    });
    // The returned id is the handle for removal. The removed listener sits between the thrower and
    // the last one, so the test also covers a gap in the list after a throw.
    int removed = button->onClick.AddListener([&] { calls.push_back("removed"); });
    button->onClick.AddListener([&] { calls.push_back("last"); });
    button->onClick.RemoveListener(removed);
    UiProbe::Tap("Canvas/OK");
    EXPECT_EQ(calls, (Strings{"first", "thrower", "last"}));
    // The exception is caught and counted once, while the listeners after it still run.
    EXPECT_EQ(FailureCount(), 1);
}

TEST_F(UiEventSystemTest, HandlerFailuresAreContainedPerHandler) {
    struct Thrower : Cloneable<Thrower>, IPointerDownHandler {
        void OnPointerDown(PointerEventData&) override { throw std::runtime_error("down failed"); }
    };
    Ref<Button> button = Counted(MakeButton("OK", canvas));
    // Sits on the same object as the button, so both receive the same pointer down. The click
    // shows that the button handled its press despite the exception.
    button->gameObject()->AddComponent<Thrower>();
    UiProbe::Tap("Canvas/OK");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FailureCount(), 1);
}

TEST_F(UiEventSystemTest, HoverEnterAndExitFollowTheFinger) {
    Ref<Object> left = MakeRect("Left", canvas, Vector2(-300, 0), Vector2(200, 200));
    left->AddComponent<Image>();
    left->AddComponent<HoverRecorder>();
    Ref<Object> right = MakeRect("Right", canvas, Vector2(300, 0), Vector2(200, 200));
    right->AddComponent<Image>();
    right->AddComponent<HoverRecorder>();
    UiProbe::PressAt(Screen(Vector2(-300, 0)));
    UiProbe::MoveTo(Screen(Vector2(300, 0)));
    UiProbe::Release();
    // Moving across gives the old target its Exit before the new one gets its Enter. The last Exit
    // comes from the release, as a lifted finger hovers over nothing.
    EXPECT_EQ(Events(), (Strings{"Left:Enter", "Left:Exit", "Right:Enter", "Right:Exit"}));
}

TEST_F(UiEventSystemTest, SelectionAndPointerOverUi) {
    Ref<Button> button = MakeButton("OK", canvas);
    // Uses a finger other than 0, to show that the queries go by finger id and that the form
    // without an id also sees this finger.
    UiProbe::Press("Canvas/OK", 3);
    EXPECT_TRUE(events->IsPointerOverGameObject(3));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    UiProbe::Release(3);
    EXPECT_FALSE(events->IsPointerOverGameObject(3));
    // Selection outlives the press: the finger is gone, but the button stays selected until
    // something else is pressed.
    EXPECT_EQ(events->currentSelectedGameObject(), button->gameObject());
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);

    // A press on empty space hits nothing, and that is enough to clear the selection.
    UiProbe::PressAt(Screen(Vector2(800, 400)));
    EXPECT_FALSE(events->IsPointerOverGameObject(0));
    UiProbe::Release();
    EXPECT_FALSE(events->currentSelectedGameObject());

    button->interactable = false;
    // The new state reaches the graphic's tint during a frame, so one is run before the checks.
    Engine::Frame();
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    Color disabled = button->colors().disabledColor;
    EXPECT_EQ(button->targetGraphic->tint(), disabled);
}

TEST_F(UiEventSystemTest, EventTriggerHandlesEveryKindAndStopsThere) {
    Counted(MakeButton("Outer", canvas, Vector2(), Vector2(600, 400)));
    Ref<Object> triggerObject = MakeRect("Trigger", Object::Find("Canvas/Outer"), Vector2(), Vector2(200, 200));
    Ref<EventTrigger> trigger = triggerObject->AddComponent<EventTrigger>();
    Strings seen;
    trigger->Add(EventTriggerType::PointerDown, [&](BaseEventData&) { seen.push_back("down"); });
    trigger->Add(EventTriggerType::PointerClick, [&](BaseEventData& data) {
        // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so the
        // recorded text tells which kind of event data arrived.
        seen.push_back(dynamic_cast<PointerEventData*>(&data) ? "click with pointer data" : "click");
    });
    // The trigger has no graphic of its own. The icon is what the tap hits, and the events climb
    // from it to the trigger.
    Ref<Object> icon = MakeRect("Icon", triggerObject, Vector2(), Vector2(50, 50));
    icon->AddComponent<Image>();
    UiProbe::TapAt(Screen());
    EXPECT_EQ(seen, (Strings{"down", "click with pointer data"}));
    // The outer button is a parent of the trigger and would be next in line, so zero clicks show
    // that the trigger ended the climb.
    EXPECT_EQ(clicks, 0);
}

} // namespace
} // namespace engine::ui_test
