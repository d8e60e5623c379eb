/*
 * Holds the registered toggles and enforces the choice among them by calling their setters. The
 * setters call back into the group, so the rule is shared: a toggle asks ActiveToggles whether it
 * may go off and reports through NotifyToggleOn when it goes on. Loops that switch several toggles
 * run over copies, because callbacks may register or unregister toggles.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(const Ref<Toggle>& toggle) {
    if (toggle && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(const Ref<Toggle>& toggle) {
    // Entries whose toggle is gone are dropped along the way; elsewhere they are skipped.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == toggle; });
}

void ToggleGroup::NotifyToggleOn(const Ref<Toggle>& toggle, bool sendCallback) {
    auto others = toggles_;
    for (const Ref<Toggle>& t : others) {
        if (!t || t == toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& t : toggles_)
        if (t && t->isOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // With switch-off forbidden, the last toggle on would refuse to go off, so the rule is lifted
    // for the loop and restored after it.
    allowSwitchOff = true;
    auto all = toggles_;
    for (const Ref<Toggle>& t : all) {
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
    // The list keeps registration order, so with several on the earliest registered stays on and
    // the rest go off.
    auto on = ActiveToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void ToggleGroup::Start() { EnsureValidState(); }

} // namespace engine
