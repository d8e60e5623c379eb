#pragma once
// PatchStateUI: the patch progress panel of the login screen: the phase label and two bars,
// the upper one for the file count (or the cached loading) and the lower one for the file.
#include "app/PatchProgressUI.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <string>

class PatchStateUI : public engine::Cloneable<PatchStateUI> {
public:
    void SetDownLoadPhase(const std::string& text);
    void SetTopActive(bool active) { progress_Top.SetActive(active); }
    void SetBottomActive(bool active) { progress_Bottom.SetActive(active); }
    float topValue() const { return progress_Top.value(); }
    void SetTopValue(float value) { progress_Top.SetValue(value); }
    float bottomValue() const { return progress_Bottom.value(); }
    void SetBottomValue(float value) { progress_Bottom.SetValue(value); }
    void SetTopText(const std::string& text) { progress_Top.SetText(text); }
    void SetBottomText(const std::string& text) { progress_Bottom.SetText(text); }

    // The panel's objects under `parent`: the label and the two bars.
    static engine::Ref<PatchStateUI> Build(const engine::Ref<engine::Object>& parent);

    engine::Ref<engine::Text> text_DownLoadPhase;
    PatchProgressUI progress_Top;
    PatchProgressUI progress_Bottom;
};
