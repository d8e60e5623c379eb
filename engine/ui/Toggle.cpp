/*
 * Keeps an on/off state in step with its graphic, its group and its listeners. Clicks and both
 * setters go through Set, which lets the group veto a switch-off and turn the other toggles off. A
 * toggle is registered with its group while enabled; disabling keeps the state and the group
 * reference, so enabling can join again.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool sendCallback) {
    // Besides sparing listeners, this ends the exchange with the group, which also calls the
    // setters on toggles that are already off.
    if (isOn_ == value) return;
    ToggleGroup* group = group_.Get();
    const bool inGroup = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The last toggle on in a group without switch-off stays on.
    if (!value && inGroup && !group->allowSwitchOff) {
        bool otherOn = false;
        for (const Ref<Toggle>& t : group->ActiveToggles()) otherOn = otherOn || t.Get() != this;
        if (!otherOn) return;
    }
    // The state must change before the group is told: each other toggle may go off only if it
    // finds another one on, and that is this one.
    isOn_ = value;
    if (inGroup && isOn_) group->NotifyToggleOn(Ref<Toggle>(this), sendCallback);
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::JoinGroup(const Ref<ToggleGroup>& group) {
    if (ToggleGroup* g = group.Get(); g && IsActiveAndEnabled()) {
        // Registration comes first for the same reason, as the others look for this toggle in the
        // group's list. Joining while on turns them off, with their callbacks.
        g->RegisterToggle(Ref<Toggle>(this));
        if (isOn_) g->NotifyToggleOn(Ref<Toggle>(this));
    }
}

void Toggle::SetGroup(const Ref<ToggleGroup>& group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(Ref<Toggle>(this));
    group_ = group;
    JoinGroup(group);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Start() { ShowGraphic(); }

void Toggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group_);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(Ref<Toggle>(this));
    Selectable::OnDisable();
}

} // namespace engine
