// The message box, the toast and the waiting overlay.
#include "ui/MessageBoxUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UITemplate.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/WaitingUI.h"
#include "ui/templates/TemplateParts.h"

namespace ui_templates {

namespace {

// Number of icon slots built into the message box. The loop centres the row for whatever value
// stands here, but with 3 the slots would sit at -300, 0 and 300 and reach 380 to each side, past
// the 700-wide Icons row.
constexpr int kMessageBoxIconPlaces = 2;

// Puts the box and its popup frame on the same panel, then builds the widgets under Content and
// stores each one in the box's fields, through which MessageBoxUI reaches them.
void BuildMessageBox(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    // The dim behind the frame takes every touch outside the box.
    AddImage(panel, engine::Color(0, 0, 0, 0.6f));
    engine::Ref<MessageBoxUI> box = panel->AddComponent<MessageBoxUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle;
    frame->titleID = 1100004;
    box->frameUI = frame;

    engine::Ref<engine::Object> content = Stretch(panel, "Content");
    box->txtMessage = Label(content, "txtMessage", engine::Vector2(0, 40), engine::Vector2(1100, 300), 36);
    box->txtImageMsg = Label(content, "txtImageMsg", engine::Vector2(0, -70), engine::Vector2(1100, 120), 32);

    engine::Ref<engine::Object> icons = Rect(content, "Icons", engine::Vector2(0, 110), engine::Vector2(700, 180));
    for (int i = 0; i < kMessageBoxIconPlaces; ++i) {
        // Offsets are counted from the middle of the row: slot 0 gets (0 - 0.5) * 300 = -150 and
        // slot 1 gets 150. The divisor has to stay a float, because integer division would give 0
        // and 300 and push the row off centre.
        const float x = (i - (kMessageBoxIconPlaces - 1) / 2.0f) * 300.0f;
        engine::Ref<engine::Object> icon =
            Rect(icons, "Icon" + std::to_string(i), engine::Vector2(x, 0), engine::Vector2(160, 160));
        AddImage(icon, engine::Color(1, 1, 1, 1), false);
        engine::Ref<Unit::UnitItemUI> item = icon->AddComponent<Unit::UnitItemUI>();
        item->txtName = Label(icon, "txtName", engine::Vector2(0, -100), engine::Vector2(260, 40), 28);
        // Slots are stored in left-to-right order, so the index in uiIcons matches the number in
        // the object's name.
        box->uiIcons.push_back({icon, item});
    }

    const engine::Vector2 buttonSize(380, 110);
    box->btnOK.button = MakeButton(content, "btnOK", engine::Vector2(-260, -240), buttonSize, &box->btnOK.text);
    box->btnCancel.button =
        MakeButton(content, "btnCancel", engine::Vector2(260, -240), buttonSize, &box->btnCancel.text);
    // Shares its position and size with btnCancel, so the two are alternatives for the right-hand
    // place and would cover each other if both were shown.
    box->btnAction.button =
        MakeButton(content, "btnAction", engine::Vector2(260, -240), buttonSize, &box->btnAction.text);
}

void BuildToast(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    engine::Ref<ToastPopupUI> toast = panel->AddComponent<ToastPopupUI>();
    // A nearly transparent layer over the whole panel, made before the body and as its sibling, so
    // the message is not part of it.
    engine::Ref<engine::Object> block = Stretch(panel, "go_Block");
    AddImage(block, engine::Color(0, 0, 0, 0.01f));
    block->AddComponent<engine::Button>();
    toast->go_Block = block;

    engine::Ref<engine::Object> body = Rect(panel, "Toast", engine::Vector2(0, -320), engine::Vector2(1500, 140));
    AddImage(body, engine::Color(0.08f, 0.08f, 0.1f, 0.9f));
    body->AddComponent<engine::Button>();
    toast->txtMessage = Label(body, "txtMessage", engine::Vector2(0, 0), engine::Vector2(1440, 120), 34);
    // Both buttons are listed, so a tap on the message itself can count the same as one beside it.
    toast->tapTargets = {block, body};
}

void BuildWaiting(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    // Invisible, but no touch reaches the panels below while requests are in flight.
    AddImage(panel, engine::Color(0, 0, 0, 0));
    engine::Ref<WaitingUI> waiting = panel->AddComponent<WaitingUI>();
    engine::Ref<engine::Object> indicator = Stretch(panel, "go_Waiting");
    AddImage(indicator, engine::Color(0, 0, 0, 0.5f), false);
    AddImage(Rect(indicator, "Spinner", engine::Vector2(0, 90), engine::Vector2(120, 120)), engine::Color::white,
             false);
    waiting->text_Waiting = Label(indicator, "text_Waiting", engine::Vector2(0, -40), engine::Vector2(600, 80), 40);
    waiting->go_Waiting = indicator;
    // Hidden as a whole once its children exist. The panel's own image stays active, so touches
    // can be held back without the dim and the spinner showing.
    indicator->SetActive(false);
}

} // namespace

void RegisterBoxTemplates() {
    UITemplate::Register("UI/In_Common/BoxUI/MessageBoxUI", BuildMessageBox);
    UITemplate::Register("UI/In_Common/BoxUI/ToastPopupUI", BuildToast);
    UITemplate::Register("UI/In_Common/WaitingUI", BuildWaiting);
}

} // namespace ui_templates
