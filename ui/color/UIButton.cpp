/*
 * Extends the toolkit's state transition: after the base button has reacted, each colour option
 * puts the unit for the new state on its own target.
 */
#include "ui/color/UIButton.h"

namespace Vark::UI {

void UIButton::ColorOptions::Show(engine::SelectionState state) const {
    switch (state) {
    case engine::SelectionState::Pressed:
        SetPressed();
        break;
    case engine::SelectionState::Disabled:
        SetDisabled();
        break;
    // Highlighted and other states without a case of their own land here.
    default:
        SetNormal();
        break;
    }
}

void UIButton::DoStateTransition(engine::SelectionState state, bool instant) {
    engine::Button::DoStateTransition(state, instant);
    for (const ColorOptions& option : mColorOptions) option.Show(state);
}

} // namespace Vark::UI
