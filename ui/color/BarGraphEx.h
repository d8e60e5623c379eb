#pragma once
// Vark::UI::BarGraphEx: a slider with its value written as a whole number in a styled label;
// the label, fill and handle take a colour state together.
#include "engine/ui/Slider.h"
#include "ui/UIBase.h"
#include "ui/color/UILabel.h"
#include "ui/color/UISprite.h"

namespace Vark::UI {

class BarGraphEx : public engine::Cloneable<BarGraphEx, UIBase> {
public:
    engine::Ref<UILabel> label_Value;
    engine::Ref<engine::Slider> slider;
    engine::Ref<UISprite> sprite_Fill;
    engine::Ref<UISprite> sprite_Handle;

    // 0 without a slider.
    float value() const;
    // Logs "slider is null : <object>" without a slider.
    void SetValue(float minimum, float maximum, float value);
    void SetColor(ColorUnit::State state);
};

} // namespace Vark::UI
