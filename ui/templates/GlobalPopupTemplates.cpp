// The global popups whose panels are still simple: ticker, alarm box, timer box and long-press
// ring. (The top bar's template comes with the menu scenes: MainTopUI::RegisterTemplate.)
#include "engine/ui/RectTransform.h"
#include "ui/AlarmBoxUI.h"
#include "ui/BroadcastUI.h"
#include "ui/LongTouchUI.h"
#include "ui/TimerBoxUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace ui_templates {

namespace {

// A strip along the top edge, `from` below it.
void TopStrip(const engine::Ref<engine::Object>& panel, float from, float height) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetAnchorMin(engine::Vector2(0, 1));
    rect->SetAnchorMax(engine::Vector2(1, 1));
    rect->SetPivot(engine::Vector2(0.5f, 1));
    rect->SetSizeDelta(engine::Vector2(0, height));
    rect->SetAnchoredPosition(engine::Vector2(0, -from));
}

void BuildBroadcast(const engine::Ref<engine::Object>& panel) {
    TopStrip(panel, 120, 60);
    AddImage(panel, engine::Color(0, 0, 0, 0.6f), false);
    panel->AddComponent<BroadcastUI>();
    Label(panel, "Text", engine::Vector2(0, 0), engine::Vector2(2200, 56), 30);
}

void BuildAlarmBox(const engine::Ref<engine::Object>& panel) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetSizeDelta(engine::Vector2(900, 200));
    rect->SetAnchoredPosition(engine::Vector2(0, 300));
    AddImage(panel, engine::Color(0.15f, 0.15f, 0.2f, 0.95f));
    panel->AddComponent<AlarmBoxUI>();
    Label(panel, "Text", engine::Vector2(0, 0), engine::Vector2(860, 160), 34);
}

void BuildTimerBox(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    AddImage(panel, engine::Color(0, 0, 0, 0.6f));
    panel->AddComponent<TimerBoxUI>();
    engine::Ref<engine::Object> box = Rect(panel, "Box", engine::Vector2(0, 0), engine::Vector2(1000, 600));
    AddImage(box, engine::Color(0.12f, 0.14f, 0.2f, 0.96f));
    Label(box, "txtMessage", engine::Vector2(0, 40), engine::Vector2(900, 300), 36);
    Label(box, "txtTimer", engine::Vector2(0, -200), engine::Vector2(400, 80), 40);
}

void BuildLongTouch(const engine::Ref<engine::Object>& panel) {
    auto rect = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    rect->SetSizeDelta(engine::Vector2(160, 160));
    panel->AddComponent<LongTouchUI>();
    engine::Ref<engine::Object> ring = Rect(panel, "Ring", engine::Vector2(0, 0), engine::Vector2(160, 160));
    engine::Ref<engine::Image> fill = AddImage(ring, engine::Color(1, 1, 1, 0.8f), false);
    fill->type = engine::Image::Type::Filled;
    fill->SetFillAmount(0);
    ring->SetActive(false);
}

} // namespace

void RegisterGlobalPopupTemplates() {
    UITemplate::Register("UI/In_Common/BroadcastUI", BuildBroadcast);
    UITemplate::Register("UI/In_Common/AlarmBoxUI", BuildAlarmBox);
    UITemplate::Register("UI/In_Common/BoxUI/TimerBoxUI", BuildTimerBox);
    UITemplate::Register("UI/In_Common/LongTouchUI", BuildLongTouch);
}

} // namespace ui_templates
