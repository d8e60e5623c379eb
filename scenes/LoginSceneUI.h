#pragma once
// LoginSceneUI: the login scene's panel as the login sequence drives it: the status line, the
// patch progress panel and the groups it shows one at a time.
#include "app/PatchPhase.h"
#include "app/PatchStateUI.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <string>

class LoginSceneUI : public engine::Cloneable<LoginSceneUI, UIBase> {
public:
    // The patch panel alone: one bar (the phase label empty, the lower bar hidden) ...
    void SetPatchStateUI(float value, const std::string& text);
    // ... or two bars, labelled with the phase (a phase without a label keeps the one shown).
    void SetPatchStateUI(PatchPhase phase, float topValue, const std::string& topText, float bottomValue,
                         const std::string& bottomText);
    void SetResultText(const std::string& text);

    // The panel with its groups and the patch panel under a canvas of the scene.
    static engine::Ref<LoginSceneUI> Build();

    engine::Ref<engine::Object> accountCreateUI;
    engine::Ref<engine::Object> connectServerUI;
    engine::Ref<engine::Object> loginCompleteUI;
    engine::Ref<PatchStateUI> patchStateUI;
    engine::Ref<engine::Text> txtResult;

private:
    void ShowPatchState();
};
