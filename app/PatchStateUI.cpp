/*
 * Builds the patch panel's object tree in code and sets the label text. Build makes the panel,
 * then uses Child and Bar to create the parts and store them in the component's fields, which the
 * panel's setters use.
 */
#include "app/PatchStateUI.h"

#include "ui/UIUtil.h"

namespace {

engine::Ref<engine::Object> Child(const engine::Ref<engine::Object>& parent, const std::string& name) {
    engine::Ref<engine::Object> child = engine::Object::CreateUI(name);
    child->SetParent(parent, false);
    return child;
}

// The slider and the text both sit under the bar's root, so switching the root off hides the whole
// bar. The returned value holds references to these objects.
PatchProgressUI Bar(const engine::Ref<engine::Object>& parent, const std::string& name) {
    PatchProgressUI bar;
    bar.root = Child(parent, name);
    bar.slider = Child(bar.root, "slider")->AddComponent<engine::Slider>();
    bar.text_State = Child(bar.root, "text_State")->AddComponent<engine::Text>();
    return bar;
}

} // namespace

void PatchStateUI::SetDownLoadPhase(const std::string& text) { UIUtil::SetText(text_DownLoadPhase, text); }

engine::Ref<PatchStateUI> PatchStateUI::Build(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> panel = Child(parent, "PatchStateUI");
    engine::Ref<PatchStateUI> ui = panel->AddComponent<PatchStateUI>();
    ui->text_DownLoadPhase = Child(panel, "text_DownLoadPhase")->AddComponent<engine::Text>();
    ui->progress_Top = Bar(panel, "progress_Top");
    ui->progress_Bottom = Bar(panel, "progress_Bottom");
    return ui;
}
