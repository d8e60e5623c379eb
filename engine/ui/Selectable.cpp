/*
 * Derives one selection state from the pointer, selection and interactable flags and shows it as a
 * tint on the target graphic. The event handlers change a flag and show the result at once, while
 * RefreshAll catches changes that raise no event by walking a registry of enabled selectables.
 * Transition records the state it shows, which lets RefreshAll skip those already up to date.
 * OnEnable and OnDisable maintain the registry, so a subclass that overrides them must call these.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Activity.h"
#include "engine/core/Failure.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <optional>

namespace engine {

uint64_t SelectableChanges::changes = 0;

namespace {
std::vector<Ref<Selectable>>& Registry() {
    static std::vector<Ref<Selectable>> selectables;
    return selectables;
}

// What a selection state reads from outside its selectable, as counts, at the start of the last
// refresh: while they stand, every selectable still shows its state (a pointer or selection
// event shows the new one at once).
struct Inputs {
    uint64_t activity, trees, selectables, groups;
    bool operator==(const Inputs&) const = default;
};
// RefreshAll trusts these counts alone: a further outside input to the state has to be counted
// here too, or its changes go unseen.
Inputs Current() {
    return {Activity::Version(), Object::TreeChanges(), SelectableChanges::changes, CanvasGroupChanges::changes};
}
std::optional<Inputs>& LastRefresh() {
    static std::optional<Inputs> inputs;
    return inputs;
}
} // namespace

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    // Applied even though the state is the same, because the colour of that state may have
    // changed.
    Transition(CurrentSelectionState(), false);
}

bool Selectable::IsInteractable() const { return interactable && groups_.Allows(Owner()); }

// The order of the tests is the priority. A selected widget held down shows Pressed, and after
// release it shows Selected, not Highlighted, even with the pointer still over it.
SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    Color tint;
    switch (state) {
    case SelectionState::Normal: tint = colors_.normalColor; break;
    case SelectionState::Highlighted: tint = colors_.highlightedColor; break;
    case SelectionState::Pressed: tint = colors_.pressedColor; break;
    case SelectionState::Selected: tint = colors_.selectedColor; break;
    case SelectionState::Disabled: tint = colors_.disabledColor; break;
    }
    graphic->CrossFadeColor(tint * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::Transition(SelectionState state, bool instant) {
    shownState_ = state;
    DoStateTransition(state, instant);
}

void Selectable::EvaluateAndTransition() {
    // The flags are already updated by now; an inactive widget only skips the fade.
    if (!IsActiveAndEnabled()) return;
    Transition(CurrentSelectionState(), false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable())
        if (EventSystem* events = EventSystem::current().Get()) events->SetSelectedGameObject(gameObject());
    // Set even when not interactable: the state still reads Disabled, and turns to Pressed if the
    // widget becomes interactable during the press.
    pointerDown_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Registry().emplace_back(this);
    EventSystem* events = EventSystem::current().Get();
    // OnDisable cleared the flag, so an object that is still the selected one gets it back here.
    hasSelection_ = events && events->currentSelectedGameObject() == gameObject();
    pointerDown_ = false;
    Transition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    Ref<Selectable> self(this);
    // Expired entries are dropped along with this one.
    std::erase_if(Registry(), [&](const Ref<Selectable>& s) { return !s || s == self; });
    InstantClearState();
}

void Selectable::InstantClearState() {
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    Transition(SelectionState::Normal, true);
}

void Selectable::RefreshAll() {
    std::optional<Inputs>& last = LastRefresh();
    const Inputs inputs = Current();
    if (last == inputs) return;
    // Stored before the loop, so a count raised by a transition below still differs at the next
    // call and brings another pass.
    last = inputs;
    auto& list = Registry();
    // By index with the size read anew, since a transition may enable a selectable and grow the
    // list, which would invalidate iterators.
    for (size_t i = 0; i < list.size(); ++i) {
        Selectable* s = list[i].Get();
        if (!s) continue;
        SelectionState state = s->CurrentSelectionState();
        if (state == s->shownState_) continue;
        Guarded("DoStateTransition", [s] { return ObjectPath(s->Owner()); }, [&] { s->Transition(state, false); });
    }
}

void Selectable::ResetAll() {
    Registry().clear();
    // Otherwise counts that happen to match the old ones would make the next RefreshAll return
    // early.
    LastRefresh().reset();
}

} // namespace engine
