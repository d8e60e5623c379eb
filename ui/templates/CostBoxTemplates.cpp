// The cost box, sized in the 1280x720 reference.
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/boxes/MessageCostBoxUI.h"
#include "ui/templates/TemplateParts.h"

namespace ui_templates {

namespace {

// Adds the box and its frame to one panel, then fills the box's fields with the message, the price
// row and the two buttons.
void BuildCostBox(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    // The dim behind the frame takes every touch outside the box.
    AddImage(panel, engine::Color(0, 0, 0, 0.6f));
    engine::Ref<MessageCostBoxUI> box = panel->AddComponent<MessageCostBoxUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Small;
    // The title comes from the box's own class, so it is changed there and not here.
    frame->titleID = MessageCostBoxUI::kTitleID;
    box->frameUI = frame;

    engine::Ref<engine::Object> content = Stretch(panel, "Content");
    box->txtMessage = Label(content, "txtMessage", engine::Vector2(0, 60), engine::Vector2(560, 120), 22);
    // In this 360-wide row the icon covers -170 to -130 and the value -120 to 180, which leaves a
    // gap of 10 and ends at the row's right edge.
    engine::Ref<engine::Object> cost = Rect(content, "Cost", engine::Vector2(0, -30), engine::Vector2(360, 48));
    box->img_MoneyIcon = AddImage(Rect(cost, "img_MoneyIcon", engine::Vector2(-150, 0), engine::Vector2(40, 40)),
                                  engine::Color::white, false);
    box->img_MoneyValue = Label(cost, "img_MoneyValue", engine::Vector2(30, 0), engine::Vector2(300, 44), 26);

    const engine::Vector2 buttonSize(200, 60);
    // Buttons 200 wide at 120 either side of centre leave 40 between them. MakeButton returns the
    // button and hands back its label through the last argument.
    box->btnOK = MakeButton(content, "btnOK", engine::Vector2(-120, -120), buttonSize, &box->txtOK);
    box->btnCancel = MakeButton(content, "btnCancel", engine::Vector2(120, -120), buttonSize, &box->txtCancel);
}

} // namespace

void RegisterCostBoxTemplates() { UITemplate::Register("UI/Common/Base/MessageCostBoxUI", BuildCostBox); }

} // namespace ui_templates
