/*
 * Passes calls on to one bar's parts; without a slider the value reads 0 and setting it does
 * nothing.
 */
#include "app/PatchProgressUI.h"

#include "ui/UIUtil.h"

float PatchProgressUI::value() const { return slider ? slider->value() : 0.0f; }

void PatchProgressUI::SetValue(float value) {
    if (slider) slider->SetValue(value);
}

void PatchProgressUI::SetText(const std::string& text) { UIUtil::SetText(text_State, text); }

void PatchProgressUI::SetActive(bool active) { UIUtil::SetActive(root, active); }
