/*
 * Checks that two shortcuts around the canvas group walk give what the full walk gives. The first
 * test keeps one InteractionCache through a chain of hierarchy and group changes and compares it
 * with a fresh AllowsInteraction after each step. The second lets the frame's refresh update real
 * selectables and compares the state they were last shown in with the one they compute now. In
 * both tables the steps build on one another, so their order matters.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

class InteractionCacheTest : public EngineFixture {};

// Each step changes what gates the button, one kind of change at a time, and flips the answer:
// the remembered answer must follow the walk made afresh.
TEST_F(InteractionCacheTest, FollowsEveryKindOfChangeAboveTheObject) {
    // top (a root) { mid { button } }, other (a root).
    Ref<Object> top = Object::Create("Top");
    Ref<Object> mid = Object::Create("Mid");
    mid->SetParent(top);
    Ref<Object> button = Object::Create("Button");
    button->SetParent(mid);
    Ref<Object> other = Object::Create("Other");
    Ref<CanvasGroup> topGroup = top->AddComponent<CanvasGroup>();
    // Blocks from the start, so that merely moving the button under this root flips the answer.
    other->AddComponent<CanvasGroup>()->interactable = false;
    Ref<CanvasGroup> midGroup;

    struct Step {
        const char* what;
        std::function<void()> change;
        // The answer expected after the step, with all earlier steps still in effect.
        bool allowed;
    };
    // Each entry starts from the state the one before it left. The top group stays not
    // interactable from the second step on; disabling it or deactivating its root lifts the block,
    // and undoing that brings it back. The group on mid then shields the button until it stops
    // ignoring its parents. Inserting or reordering a step can keep the answer from flipping, and
    // a stale cache would then pass unnoticed.
    const Step steps[] = {
        {"a live interactable group", [] {}, true},
        {"the group made not interactable", [&] { topGroup->interactable = false; }, false},
        {"the group disabled", [&] { topGroup->SetEnabled(false); }, true},
        {"the group enabled", [&] { topGroup->SetEnabled(true); }, false},
        {"the group's root deactivated", [&] { top->SetActive(false); }, true},
        {"the group's root activated", [&] { top->SetActive(true); }, false},
        {"a group ignoring the parents added between", [&] {
             midGroup = mid->AddComponent<CanvasGroup>();
             midGroup->ignoreParentGroups = true;
         }, true},
        {"the group between no longer ignoring", [&] { midGroup->ignoreParentGroups = false; }, false},
        {"the gating group destroyed", [&] { Object::DestroyImmediate(topGroup); }, true},
        {"the object moved under another root", [&] { button->SetParent(other); }, false},
        {"the object moved back", [&] { button->SetParent(mid); }, true},
        {"a gating group added on the object itself", [&] { button->AddComponent<CanvasGroup>()->interactable = false; },
         false},
        {"the object's own group destroyed", [&] { Object::DestroyImmediate(button->GetComponent<CanvasGroup>()); },
         true},
    };
    // One cache for all steps; a new one per step would have nothing stale to return.
    CanvasGroup::InteractionCache cache;
    for (const Step& s : steps) {
        s.change();
        // An assert, because if the walk itself is wrong the cache comparison and all later steps
        // mean nothing.
        ASSERT_EQ(CanvasGroup::AllowsInteraction(button.Get()), s.allowed) << s.what;
        EXPECT_EQ(cache.Allows(button.Get()), s.allowed) << s.what;
        // Nothing changed since the last call, so this one may be answered from memory and must
        // still agree.
        EXPECT_EQ(cache.Allows(button.Get()), s.allowed) << s.what << " (asked again)";
    }
    CanvasGroup::InteractionCache copy = cache;
    // The copy took over a remembered answer. A change made afterwards must reach the copy as
    // well.
    other->AddComponent<CanvasGroup>();
    EXPECT_EQ(copy.Allows(button.Get()), CanvasGroup::AllowsInteraction(button.Get())) << "a copy";
    EXPECT_TRUE(cache.Allows(nullptr)) << "no object";
}

// A selectable that keeps the state it was last shown in.
class ShownState : public Cloneable<ShownState, Selectable> {
public:
    // Written by the transition alone, so it goes stale if the refresh wrongly skips this
    // selectable.
    SelectionState shown = SelectionState::Normal;

protected:
    void DoStateTransition(SelectionState state, bool) override { shown = state; }
};

// The frame's refresh skips the selectables while nothing they read changed: after each kind of
// change every selectable shows the state it would take afresh.
TEST_F(InteractionCacheTest, TheFramesRefreshShowsEverySelectablesStateAfterEveryKindOfChange) {
    // top { mid { near, far } }, other (a root): near and far selectables.
    Ref<Object> top = Object::Create("Top");
    Ref<Object> mid = Object::Create("Mid");
    mid->SetParent(top);
    Ref<Object> other = Object::Create("Other");
    Ref<CanvasGroup> topGroup = top->AddComponent<CanvasGroup>();
    Ref<CanvasGroup> otherGroup = other->AddComponent<CanvasGroup>();
    otherGroup->interactable = false;
    // Index 0 is Near and index 1 is Far; the changes below address them by index.
    std::vector<Ref<ShownState>> shown;
    for (const char* name : {"Near", "Far"}) {
        Ref<Object> o = Object::Create(name);
        o->SetParent(mid);
        shown.push_back(o->AddComponent<ShownState>());
    }
    Ref<CanvasGroup> midGroup;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // These entries also build on one another. The top group is made not interactable, disabled,
    // enabled and made interactable again, and Far moves to the other root while that root still
    // blocks. Near and Far then depend on different groups, so a change to one root must not leave
    // the other's selectable out of date.
    const Change changes[] = {
        {"nothing", [] {}},
        {"a selectable not interactable", [&] { shown[0]->interactable = false; }},
        {"and interactable again", [&] { shown[0]->interactable = true; }},
        {"the group above not interactable", [&] { topGroup->interactable = false; }},
        {"a group between ignoring the parents", [&] {
             midGroup = mid->AddComponent<CanvasGroup>();
             midGroup->ignoreParentGroups = true;
         }},
        {"and no longer ignoring", [&] { midGroup->ignoreParentGroups = false; }},
        {"the group above disabled", [&] { topGroup->SetEnabled(false); }},
        {"the group between destroyed", [&] { Object::DestroyImmediate(midGroup); }},
        {"the group above enabled", [&] { topGroup->SetEnabled(true); }},
        {"the group above interactable", [&] { topGroup->interactable = true; }},
        {"a selectable moved under the other root", [&] { shown[1]->gameObject()->SetParent(other); }},
        {"the other root's group interactable", [&] { otherGroup->interactable = true; }},
        {"a gating group added on a selectable",
         [&] { shown[0]->gameObject()->AddComponent<CanvasGroup>()->interactable = false; }},
    };
    for (const Change& change : changes) {
        change.apply();
        // The frame runs the refresh under test; nothing here asks the selectables to update.
        Engine::Frame();
        // Both are checked after every change, including the one the change didn't touch.
        for (const Ref<ShownState>& s : shown)
            EXPECT_EQ(s->shown, s->CurrentSelectionState()) << change.what << ", " << s->Name();
    }
}

} // namespace
} // namespace engine
