// The control panels of the match: the stick, the running and defence displays with their
// buttons and the steal alarm. Sized in the 1280x720 reference.
#include "engine/ui/RectTransform.h"
#include "gameplay/hud/DefenserControlUI.h"
#include "gameplay/hud/JS_Test.h"
#include "gameplay/hud/JoyStickUI.h"
#include "gameplay/hud/MatchDefenderUI.h"
#include "gameplay/hud/MatchRunnerUI.h"
#include "gameplay/hud/RunnerControlUI.h"
#include "gameplay/hud/StealStateUI.h"
#include "gameplay/templates/ControlItemParts.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace gameplay_templates {

namespace {

using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Rect;

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// The panel's own rect: a square at the lower left of its container.
void PlaceStickPanel(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform> rect = RectOf(panel);
    rect->SetAnchorMin(Vector2(0, 0));
    rect->SetAnchorMax(Vector2(0, 0));
    rect->SetPivot(Vector2(0.5f, 0.5f));
    rect->SetSizeDelta(Vector2(300, 300));
    rect->SetAnchoredPosition(Vector2(210, 200));
}

// Touch area, stick body with its background and the knob; none of them catches UI touches
// (the stick reads the fingers itself).
void BuildJoyStick(const engine::Ref<engine::Object>& panel) {
    PlaceStickPanel(panel);
    engine::Ref<JoyStickUI> stick = panel->AddComponent<JoyStickUI>();
    engine::Ref<engine::Object> area = Rect(panel, "InputArea", Vector2(0, 0), Vector2(300, 300));
    engine::Ref<engine::Object> body = Rect(panel, "Joystick", Vector2(0, 0), Vector2(240, 240));
    engine::Ref<engine::Object> back = Rect(body, "StickBack", Vector2(0, 0), Vector2(240, 240));
    AddImage(back, engine::Color(1, 1, 1, 0.35f), false);
    engine::Ref<engine::Object> knob = Rect(body, "Control", Vector2(0, 0), Vector2(96, 96));
    stick->go_Joystick = body;
    stick->rt_StickBack = RectOf(back);
    stick->rt_InputArea = RectOf(area);
    stick->img_Control = AddImage(knob, engine::Color(0.18f, 0.42f, 0.85f, 0.9f), false);
}

// The test stick: a clear touch surface over the whole container, the background with its
// handle on it, at the lower left until a touch moves it.
void BuildJSTest(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddImage(panel, engine::Color(1, 1, 1, 0), true);
    engine::Ref<JS_Test> stick = panel->AddComponent<JS_Test>();
    engine::Ref<engine::Object> back = Rect(panel, "Background", Vector2(-430, -160), Vector2(200, 200));
    AddImage(back, engine::Color(1, 1, 1, 0.35f), false);
    engine::Ref<engine::Object> handle = Rect(back, "Handle", Vector2(0, 0), Vector2(80, 80));
    AddImage(handle, engine::Color(0.9f, 0.5f, 0.15f, 0.9f), false);
    stick->background = RectOf(back);
    stick->handle = RectOf(handle);
}

// Forward: home, (first: no order), second, third; back: first to third; then all at once.
void BuildRunnerControl(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<RunnerControlUI> control = panel->AddComponent<RunnerControlUI>();
    const Vector2 size(110, 56);
    control->item_advance = {ControlButton(panel, "Advance_HB", Vector2(480, -20), size),
                             {},
                             ControlButton(panel, "Advance_2B", Vector2(480, 140), size),
                             ControlButton(panel, "Advance_3B", Vector2(360, 60), size)};
    control->item_return = {ControlButton(panel, "Return_1B", Vector2(580, -120), size),
                            ControlButton(panel, "Return_2B", Vector2(480, -120), size),
                            ControlButton(panel, "Return_3B", Vector2(380, -120), size)};
    const Vector2 wide(150, 70);
    control->item_advanceAll = ControlButton(panel, "Advance_All", Vector2(560, -220), wide, 2);
    control->item_returnAll = ControlButton(panel, "Return_All", Vector2(400, -220), wide, 2);
}

void BuildStealState(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<StealStateUI> steal = panel->AddComponent<StealStateUI>();
    engine::Ref<engine::Object> warning = Rect(panel, "StealWarning", Vector2(0, 230), Vector2(360, 60));
    AddImage(warning, engine::Color(0.85f, 0.2f, 0.2f, 0.9f), false);
    ui_templates::Label(warning, "Text", Vector2(0, 0), Vector2(360, 60), 30, "STEAL");
    steal->object_isSteal = warning;
    steal->button_Throw = ui_templates::MakeButton(panel, "StealThrow", Vector2(0, 150), Vector2(200, 70),
                                                   &steal->txt_Throw);
}

// The four bases as a diamond at the lower right, the relay beside it.
void BuildDefenserControl(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    engine::Ref<DefenserControlUI> control = panel->AddComponent<DefenserControlUI>();
    const Vector2 size(100, 60);
    control->item_button = {ControlButton(panel, "Throw_HB", Vector2(480, -260), size),
                            ControlButton(panel, "Throw_1B", Vector2(580, -170), size),
                            ControlButton(panel, "Throw_2B", Vector2(480, -80), size),
                            ControlButton(panel, "Throw_3B", Vector2(380, -170), size),
                            ControlButton(panel, "Throw_Relay", Vector2(300, -270), Vector2(130, 60))};
}

void BuildRunner(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    panel->AddComponent<MatchRunnerUI>();
    EmbedPanel(panel, "RunnerControlUI");
    EmbedPanel(panel, "MinimapUI");
}

void BuildDefender(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    panel->AddComponent<MatchDefenderUI>();
    EmbedPanel(panel, "DefenserControlUI");
    EmbedPanel(panel, "MinimapUI");
    EmbedPanel(panel, "StealStateUI");
}

} // namespace

void RegisterHudTemplates() {
    UITemplate::Register(PanelPath("JoyStickUI"), BuildJoyStick);
    UITemplate::Register(PanelPath("JS_Test"), BuildJSTest);
    UITemplate::Register(PanelPath("RunnerControlUI"), BuildRunnerControl);
    UITemplate::Register(PanelPath("StealStateUI"), BuildStealState);
    UITemplate::Register(PanelPath("DefenserControlUI"), BuildDefenserControl);
    UITemplate::Register(PanelPath("RunnerUI"), BuildRunner);
    UITemplate::Register(PanelPath("DefenderUI"), BuildDefender);
}

} // namespace gameplay_templates
