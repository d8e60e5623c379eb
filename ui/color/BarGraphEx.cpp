/*
 * Passes a range and value to a slider, mirrors the value in a label, and recolours whichever
 * styled parts are assigned.
 */
#include "ui/color/BarGraphEx.h"

#include "engine/core/Format.h"
#include "ui/UIUtil.h"

namespace Vark::UI {

float BarGraphEx::value() const { return slider ? slider->value() : 0.0f; }

void BarGraphEx::SetValue(float minimum, float maximum, float value) {
    if (!slider) {
        engine::Log::Error("slider is null : " + Name());
        return;
    }
    slider->SetMinValue(minimum);
    slider->SetMaxValue(maximum);
    slider->SetValue(value);
    // Prints the argument, not what the slider holds; without a slider the label is left unchanged
    // too.
    UIUtil::SetText(engine::Ref<engine::Text>(label_Value), engine::ToString(value, "0"));
}

void BarGraphEx::SetColor(ColorUnit::State state) {
    if (label_Value) label_Value->SetColorOption(state);
    if (sprite_Fill) sprite_Fill->SetColorOption(state);
    if (sprite_Handle) sprite_Handle->SetColorOption(state);
}

} // namespace Vark::UI
