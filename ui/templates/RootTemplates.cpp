// The main UI root and its depth layer.
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "ui/DepthManager.h"
#include "ui/DepthUnit.h"
#include "ui/MainUI.h"
#include "ui/UIManager.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace ui_templates {

namespace {

void BuildMainUI(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Canvas> canvas = panel->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::Overlay);
    // Panels are laid out on a 1280x720 reference screen; the whole of it shows on any screen.
    engine::Ref<engine::CanvasScaler> scaler = panel->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = engine::Vector2(MainUI::kReferenceWidth, MainUI::kReferenceHeight);
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    panel->AddComponent<UIManager>();
    panel->AddComponent<DepthManager>();

    engine::Ref<engine::Object> cameraObject = Rect(panel, "UICamera", engine::Vector2(0, 0), engine::Vector2(0, 0));
    engine::Ref<engine::Camera> camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->depth = 10;
    // Placed in screen units it may stand inside the park's sky: it draws the UI layer only.
    camera->cullingMask = engine::LayerMask::Bit(engine::Layers::UI);

    Rect(panel, "EventSystem", engine::Vector2(0, 0), engine::Vector2(0, 0))->AddComponent<engine::EventSystem>();
}

void BuildDepthUnit(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Canvas> canvas = panel->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    panel->AddComponent<DepthUnit>()->canvas = canvas;
}

} // namespace

void RegisterRootTemplates() {
    UITemplate::Register("UI/In_Common/MainUI", BuildMainUI);
    UITemplate::Register("UI/In_Common/DepthUnit", BuildDepthUnit);
}

} // namespace ui_templates
