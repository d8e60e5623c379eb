#pragma once
// ToggleEx: a toggle whose label's colour setter takes the on or off state and that shows a
// linked object (through its panel when it carries one) exactly while on. Until its state is
// first applied it starts with the off look, whatever its template state.
#include "engine/ui/Toggle.h"
#include "ui/color/ColorSetter.h"

class ToggleEx : public engine::Cloneable<ToggleEx, engine::Toggle> {
public:
    bool isOn() const { return engine::Toggle::isOn(); }
    // Changes the toggle only when the value differs (its listeners run), then applies the look.
    void SetIsOn(bool value);

    void Start() override;
    void ApplyLook(bool on);

    engine::Ref<ColorSetter> mTextColor;
    engine::Ref<engine::Object> mObject;
    ColorSetter::State mOffState = ColorSetter::State::Custom0;
    ColorSetter::State mOnState = ColorSetter::State::Custom1;
    bool isInit = false;

private:
    // Set by every ApplyLook: SetIsOn applies the look once.
    bool mLookApplied = false;
};
