/*
 * Shows a row's name, background and switch mark, and turns a tap into a flipped value for the
 * handler, which has to call OnSelect for the mark to follow.
 */
#include "scenes/Option/OptionSelectUI.h"

#include "ui/UIUtil.h"
#include "ui/color/ColorUnitUtility.h"

using State = Vark::UI::ColorUnit::State;

void OptionSelectUI::Apply(int index, const std::string& name, bool value) {
    // Stored here as well, because OnSelect returns before storing when the row has no switch
    // mark.
    isOn = value;
    if (index >= 0) Vark::UI::ColorUnitUtility::SetColorUnit(sprite_Bg, static_cast<State>((index & 1) + 1));
    SetName(name);
    OnSelect(value);
}

void OptionSelectUI::OnSelect(bool value) {
    if (!sprite_Select) return;
    isOn = value;
    Vark::UI::ColorUnitUtility::SetColorUnit(sprite_Select, value ? State::Custom0 : State::Custom1);
}

void OptionSelectUI::OnClickItem() {
    isOn = !isOn;
    // Called through a copy, so the handler may reassign onClickItem during the call.
    const std::function<void(bool)> action = onClickItem;
    if (action) action(isOn);
}

void OptionSelectUI::SetName(const std::string& name) { UIUtil::SetText(label_Name, name); }

void OptionSelectUI::Awake() {
    const engine::Ref<OptionSelectUI> self(this);
    UIUtil::SetButtonAction(button_Item, [self] {
        if (self) self->OnClickItem();
    });
}

void OptionSelectUI::OnCloned(engine::CloneContext&) { onClickItem = nullptr; }
