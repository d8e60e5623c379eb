#include "scenes/LoginSceneUI.h"

#include "engine/ui/Canvas.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

engine::Ref<engine::Object> Child(const engine::Ref<engine::Object>& parent, const std::string& name) {
    engine::Ref<engine::Object> child = engine::Object::CreateUI(name);
    child->SetParent(parent, false);
    return child;
}

int PhaseLabel(PatchPhase phase) {
    switch (phase) {
    case PatchPhase::Essential:
        return 999061;
    case PatchPhase::Base:
        return 999062;
    case PatchPhase::Optional:
        return 999063;
    default:
        return 0;
    }
}

} // namespace

void LoginSceneUI::ShowPatchState() {
    UIUtil::SetActive(accountCreateUI, false);
    UIUtil::SetActive(connectServerUI, false);
    UIUtil::SetActive(loginCompleteUI, false);
    if (patchStateUI) UIUtil::SetActive(patchStateUI->gameObject(), true);
}

void LoginSceneUI::SetPatchStateUI(float value, const std::string& text) {
    ShowPatchState();
    if (!patchStateUI) return;
    patchStateUI->SetDownLoadPhase("");
    patchStateUI->SetTopActive(true);
    patchStateUI->SetTopValue(value);
    patchStateUI->SetTopText(text);
    patchStateUI->SetBottomActive(false);
}

void LoginSceneUI::SetPatchStateUI(PatchPhase phase, float topValue, const std::string& topText, float bottomValue,
                                   const std::string& bottomText) {
    ShowPatchState();
    if (!patchStateUI) return;
    if (const int label = PhaseLabel(phase)) patchStateUI->SetDownLoadPhase(Manage::Utility::GetString(label));
    patchStateUI->SetTopActive(true);
    patchStateUI->SetTopValue(topValue);
    patchStateUI->SetTopText(topText);
    patchStateUI->SetBottomActive(true);
    patchStateUI->SetBottomValue(bottomValue);
    patchStateUI->SetBottomText(bottomText);
}

void LoginSceneUI::SetResultText(const std::string& text) { UIUtil::SetText(txtResult, text); }

engine::Ref<LoginSceneUI> LoginSceneUI::Build() {
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("LoginSceneUI");
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<LoginSceneUI> ui = canvas->AddComponent<LoginSceneUI>();
    ui->accountCreateUI = Child(canvas, "accountCreateUI");
    ui->accountCreateUI->SetActive(false);
    ui->connectServerUI = Child(canvas, "connectServerUI");
    ui->txtResult = Child(canvas, "txtResult")->AddComponent<engine::Text>();
    ui->loginCompleteUI = Child(canvas, "loginCompleteUI");
    ui->loginCompleteUI->SetActive(false);
    ui->patchStateUI = PatchStateUI::Build(canvas);
    ui->patchStateUI->gameObject()->SetActive(false);
    return ui;
}
