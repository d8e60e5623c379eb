/*
 * Passes a value and its limits on to a linked slider and recolours a bar's parts. SliderUI
 * records what it is given before forwarding it, so its getters answer with no slider linked;
 * BarGraph keeps no copy and reads the slider itself.
 */
#include "ui/controls/SliderUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "ui/UIUtil.h"
#include "ui/color/ColorSetterUtil.h"

void SliderUI::SetValue(float value) {
    _value = value;
    if (slider) slider->SetValue(value);
}

void SliderUI::SetMin(float value) {
    _min = value;
    if (slider) slider->SetMinValue(value);
}

void SliderUI::SetMax(float value) {
    _max = value;
    if (slider) slider->SetMaxValue(value);
}

// The limits go in first: for 5 in 0 to 10, the maximum is already 10 when the 5 arrives, not the
// panel's starting 1.
void SliderUI::SetValue(float value, float minValue, float maxValue) {
    SetMin(minValue);
    SetMax(maxValue);
    SetValue(value);
}

void BarGraph::SetValue(float minValue, float maxValue, float value) {
    // Without a slider the value text is left as it was too.
    if (!slider) {
        engine::Log::Error(engine::Format("slider is null : {0}", gameObject()->Name()));
        return;
    }
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetValue(value);
    if (text_Value) UIUtil::SetText(text_Value, engine::ToString(value, "0"));
}

void BarGraph::SetColor(ColorSetter::State state) {
    if (text_Value) ColorSetterUtil::SetColorSetter(text_Value->gameObject(), state);
    if (!slider) return;
    if (slider->fillRect) ColorSetterUtil::SetColorSetter(slider->fillRect->gameObject(), state);
    if (slider->handleRect) ColorSetterUtil::SetColorSetter(slider->handleRect->gameObject(), state);
}
