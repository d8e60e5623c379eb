/*
 * Adds colour targets to a toggle along two paths: interaction states go through the button
 * options, the on/off value through SetOn.
 */
#include "ui/color/UIToggle.h"

namespace Vark::UI {

void UIToggle::ToggleOption::Set(bool on) const {
    const std::optional<ColorUnit>& unit = on ? mOn : mOff;
    if (unit) unit->Set(mTarget);
}

void UIToggle::SetOn(bool on, bool force) {
    for (ToggleOption& option : mToggleOptions) {
        // isOn remembers the value last applied, so the call made every frame writes colours only
        // after a change.
        if (!force && option.isOn == on) continue;
        option.isOn = on;
        option.Set(on);
    }
}

void UIToggle::Start() {
    engine::Toggle::Start();
    // Forced because isOn starts false: a toggle that begins off would otherwise not receive its
    // mOff colour.
    SetOn(isOn(), true);
}

void UIToggle::OnEnable() {
    engine::Toggle::OnEnable();
    SetOn(isOn(), false);
}

void UIToggle::LateUpdate() { SetOn(isOn(), false); }

void UIToggle::DoStateTransition(engine::SelectionState state, bool instant) {
    engine::Toggle::DoStateTransition(state, instant);
    for (const ButtonOption& option : mButtonOptions) option.Show(state);
}

} // namespace Vark::UI
