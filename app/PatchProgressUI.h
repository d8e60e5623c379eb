#pragma once
// PatchProgressUI: one bar of the patch progress panel: its object, slider and state text.
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <string>

class PatchProgressUI {
public:
    // The slider's value; 0 without a slider.
    float value() const;
    // Only when a slider exists.
    void SetValue(float value);
    void SetText(const std::string& text);
    // Shows or hides the bar's object.
    void SetActive(bool active);

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> text_State;
};
