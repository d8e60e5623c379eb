// The global popups built in code: ticker, alarm box, timer box and long-press ring. (The top
// bar's template comes with the menu scenes: MainTopUI::RegisterTemplate.)
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/FlowText.h"
#include "ui/AlarmBoxUI.h"
#include "ui/boxes/BroadcastUI.h"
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

// The strip: a dim line group holding a mask, the line flowing left inside it from its left edge.
void BuildBroadcast(const engine::Ref<engine::Object>& panel) {
    TopStrip(panel, 80, 40);
    engine::Ref<BroadcastUI> ticker = panel->AddComponent<BroadcastUI>();
    engine::Ref<engine::Object> group = Stretch(panel, "go_uiGroup");
    AddImage(group, engine::Color(0, 0, 0, 0.6f), false);
    engine::Ref<engine::Object> mask = Stretch(group, "Mask");
    auto maskRect = engine::Ref<engine::RectTransform>::Cast(mask->transform());
    maskRect->SetOffsetMin(engine::Vector2(20, 0));
    maskRect->SetOffsetMax(engine::Vector2(-20, 0));
    mask->AddComponent<engine::RectMask>();
    engine::Ref<engine::Text> line = Label(mask, "text_Desc", engine::Vector2(0, 0), engine::Vector2(0, 36), 24);
    line->alignment = engine::TextAnchor::MiddleLeft;
    line->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    auto lineRect = engine::Ref<engine::RectTransform>::Cast(line->transform());
    lineRect->SetAnchorMin(engine::Vector2(0, 0.5f));
    lineRect->SetAnchorMax(engine::Vector2(0, 0.5f));
    lineRect->SetPivot(engine::Vector2(0, 0.5f));
    lineRect->SetAnchoredPosition(engine::Vector2(0, 0));
    engine::Ref<Unit::FlowText> flow = panel->AddComponent<Unit::FlowText>();
    flow->mTarget = lineRect;
    flow->mMask = maskRect;
    flow->mDir = Unit::FlowDir::Left;
    flow->mType = Unit::FlowType::EndOfText;
    ticker->go_uiGroup = group;
    ticker->unit_FlowText = flow;
    ticker->text_Desc = line;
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
