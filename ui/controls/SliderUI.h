#pragma once
// SliderUI: a slider panel keeping its value and limits. BarGraph: a slider bar with a value
// text, recoloured through colour setters.
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/color/ColorSetter.h"

class SliderUI : public engine::Cloneable<SliderUI, UIBase> {
public:
    float value() const { return _value; }
    float min() const { return _min; }
    float max() const { return _max; }
    void SetValue(float value);
    void SetMin(float value);
    void SetMax(float value);
    // The minimum, the maximum, then the value.
    void SetValue(float value, float min, float max);

    void Init() override {}
    void Clear() override { UIBase::Clear(); }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Image> img_BG;
    engine::Ref<engine::Image> img_Fill;
    float _value = 0;
    float _min = 0;
    float _max = 1;
};

class BarGraph : public engine::Cloneable<BarGraph, UIBase> {
public:
    float value() const { return slider ? slider->value() : 0; }
    // The bar's range and value; the text shows the value rounded to a whole number.
    void SetValue(float min, float max, float value);
    // The state on the colour setters of the value text, the fill and the handle.
    void SetColor(ColorSetter::State state);

    engine::Ref<engine::Text> text_Value;
    engine::Ref<engine::Slider> slider;
};
