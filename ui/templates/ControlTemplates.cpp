// The looks of the small controls: tooltip bubble, two-way switch, sliding frame, dropdown and the
// item icons of four sizes.
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/UITemplate.h"
#include "ui/anim/UnitTweener.h"
#include "ui/controls/DropdownEx.h"
#include "ui/controls/RightSlideFrame.h"
#include "ui/controls/SelectButtonFrame.h"
#include "ui/controls/ToolTipUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitIconUI.h"

#include <string>

namespace ui_templates {

namespace {

// Callers use the result without a null check, so the object passed in must have a RectTransform
// as its transform.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// A touch area over the owner; the bubble above its top left corner.
void BuildToolTip(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    AddImage(panel, engine::Color(0, 0, 0, 0));
    engine::Ref<ToolTipRC> tip = panel->AddComponent<ToolTipRC>();
    // The trigger sits on the panel, whose transparent image gives it an area to be touched; the
    // bubble is a separate child.
    tip->touchArea = panel->AddComponent<engine::EventTrigger>();
    engine::Ref<engine::Object> bubble = Rect(panel, "rtToolTip", engine::Vector2(0, 0), engine::Vector2(420, 120));
    AddImage(bubble, engine::Color(0.1f, 0.1f, 0.12f, 0.95f), false);
    tip->rtToolTip = RectOf(bubble);
    tip->text_Tooltip = Label(bubble, "text_Tooltip", engine::Vector2(0, 0), engine::Vector2(400, 110), 24);
    // Comes after rtToolTip is assigned, since the bubble was created at (0, 0) and still has to
    // be given its side.
    tip->SetPivot(ToolTipRC::Pivot::LeftBottom);
    // Hides the bubble alone. Deactivating the panel instead would also switch off the touch area
    // that brings the bubble up.
    bubble->SetActive(false);
}

// Two halves; the chosen one drawn last.
void BuildSelectButton(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(engine::Vector2(320, 70));
    engine::Ref<SelectButtonFrameRC> frame = panel->AddComponent<SelectButtonFrameRC>();
    AddImage(panel, engine::Color(0.2f, 0.2f, 0.25f, 1));
    // One button on the panel serves both halves, so a tap on either side reaches the same
    // handler.
    frame->button_Switch = panel->AddComponent<engine::Button>();
    // Each half is 160 wide and sits 80 off centre, so the left covers -160 to 0 and the right 0
    // to 160, together filling the 320 of the panel. Changing the panel's width means changing
    // both halves.
    frame->image_LBG = AddImage(Rect(panel, "image_LBG", engine::Vector2(-80, 0), engine::Vector2(160, 70)),
                                engine::Color(0.3f, 0.6f, 1, 1), false);
    frame->image_RBG = AddImage(Rect(panel, "image_RBG", engine::Vector2(80, 0), engine::Vector2(160, 70)),
                                engine::Color(1, 0.6f, 0.3f, 1), false);
    frame->text_LName = Label(panel, "text_LName", engine::Vector2(-80, 0), engine::Vector2(150, 60), 26);
    frame->text_RName = Label(panel, "text_RName", engine::Vector2(80, 0), engine::Vector2(150, 60), 26);
}

// The dim background over the panel and the frame along the right edge, sliding in from beyond it.
void BuildRightSlideFrame(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    engine::Ref<RightSlideFrameRC> frame = panel->AddComponent<RightSlideFrameRC>();
    engine::Ref<engine::Object> back = Stretch(panel, "go_BackBG");
    AddImage(back, engine::Color(0, 0, 0, 0.5f));
    back->AddComponent<engine::Button>();
    frame->go_BackBG = back;
    engine::Ref<engine::Object> body = Rect(panel, "Frame", engine::Vector2(0, 0), engine::Vector2(480, 0));
    auto bodyRect = RectOf(body);
    // Both anchors lie on the right edge and span the full height, so the size of (480, 0) means
    // 480 wide and no height beyond the parent's. With the pivot on the right side, position 0
    // puts the frame flush with that edge.
    bodyRect->SetAnchorMin(engine::Vector2(1, 0));
    bodyRect->SetAnchorMax(engine::Vector2(1, 1));
    bodyRect->SetPivot(engine::Vector2(1, 0.5f));
    AddImage(body, engine::Color(0.12f, 0.13f, 0.18f, 1));
    // Lives inside the frame body, so whatever is placed under it slides along.
    frame->go_ItemRoot = Stretch(body, "go_ItemRoot");
    engine::Ref<Unit::UnitTweener> tweener = panel->AddComponent<Unit::UnitTweener>();
    // The slide must not run by itself when the panel appears; it waits to be started through
    // unit_Tweener.
    tweener->mPlayOnStart = false;
    Unit::UnitTweener::TweenData slide;
    slide.target = bodyRect;
    slide.tweenType = Unit::UnitTweener::TweenType::Position;
    // The start offset equals the frame's width: at 480 the frame lies wholly beyond the right
    // edge, at 0 it is fully in. If the width of the body changes, this value has to change with
    // it.
    slide.vecFrom = engine::Vector3(480, 0, 0);
    slide.vecTo = engine::Vector3(0, 0, 0);
    slide.duration = 0.3f;
    tweener->mList.push_back(slide);
    frame->unit_Tweener = tweener;
}

// The closed and open backgrounds, the caption and the list template with one item toggle.
void BuildDropdownContent(const engine::Ref<engine::Object>& panel) {
    StretchRect(panel);
    engine::Ref<DropdownContent> content = panel->AddComponent<DropdownContent>();
    content->BG = Stretch(panel, "BG");
    AddImage(content->BG, engine::Color(0.2f, 0.2f, 0.25f, 1), false);
    content->openBG = Stretch(panel, "openBG");
    AddImage(content->openBG, engine::Color(0.3f, 0.5f, 0.8f, 1), false);
    // The two backgrounds cover the same area, so the open one starts hidden to give the closed
    // look.
    content->openBG->SetActive(false);
    content->captionText = Label(panel, "captionText", engine::Vector2(0, 0), engine::Vector2(260, 50), 26);

    engine::Ref<engine::Object> list = Rect(panel, "Template", engine::Vector2(0, 0), engine::Vector2(300, 240));
    auto listRect = RectOf(list);
    // The anchors lie along the panel's bottom edge and the pivot is the list's top, so the list
    // hangs down from the control instead of covering it.
    listRect->SetAnchorMin(engine::Vector2(0, 0));
    listRect->SetAnchorMax(engine::Vector2(1, 0));
    listRect->SetPivot(engine::Vector2(0.5f, 1));
    AddImage(list, engine::Color(0.1f, 0.1f, 0.12f, 1));
    engine::Ref<DropdownTemplete> listLook = list->AddComponent<DropdownTemplete>();
    // The list is 240 high, so it reaches from -120 to 120. The arrows take the outer 20 at each
    // end, and the 200-high content fits exactly between them, from -100 to 100.
    listLook->go_TopArrow = Rect(list, "go_TopArrow", engine::Vector2(0, 110), engine::Vector2(40, 20));
    listLook->go_BotArrow = Rect(list, "go_BotArrow", engine::Vector2(0, -110), engine::Vector2(40, 20));
    listLook->go_Content = Rect(list, "go_Content", engine::Vector2(0, 0), engine::Vector2(300, 200));
    // Placed in the first row: 75 plus or minus 25 covers 50 to 100, which ends at the content's
    // top edge. Four rows of this height fill the content.
    engine::Ref<engine::Object> item = Rect(listLook->go_Content, "Item", engine::Vector2(0, 75), engine::Vector2(300, 50));
    AddImage(item, engine::Color(0.15f, 0.15f, 0.2f, 1));
    item->AddComponent<engine::Toggle>();
    engine::Ref<DropdownItemBG> itemLook = item->AddComponent<DropdownItemBG>();
    // A 2-high line centred at -24 covers -25 to -23, the bottom edge of the 50-high item.
    itemLook->image_Line =
        AddImage(Rect(item, "image_Line", engine::Vector2(0, -24), engine::Vector2(300, 2)), engine::Color::white, false);
    itemLook->image_Line->gameObject()->SetActive(false);
    content->itemText = Label(item, "itemText", engine::Vector2(0, 0), engine::Vector2(280, 46), 24);
    content->listTemplate = listRect;
    // The list is a pattern for the dropdown to open from, so it stays inactive itself. The
    // references in content remain valid while it is hidden.
    list->SetActive(false);
}

// A square icon of that size: the widget and the image it shows its sprite in.
UITemplate::Builder ItemIconOfSize(float size) {
    // The size is captured by value because the builder outlives this call; a reference to the
    // parameter would dangle by the time a panel is built.
    return [size](const engine::Ref<engine::Object>& panel) {
        RectOf(panel)->SetSizeDelta(engine::Vector2(size, size));
        engine::Ref<Unit::UnitIconUI> icon = panel->AddComponent<Unit::UnitIconUI>();
        icon->imgIcon = AddImage(panel, engine::Color::white, false);
    };
}

} // namespace

void RegisterControlTemplates() {
    // The sizes are ints because they become part of the path: 140 gives "ItemIcon140", while
    // std::to_string on a float would give "140.000000". The conversion to float is made just for
    // the builder.
    for (int size : {100, 140, 172, 256})
        UITemplate::Register("UI/In_Common/ItemIcon/ItemIcon" + std::to_string(size),
                             ItemIconOfSize(static_cast<float>(size)));
    UITemplate::Register("UI/In_Common/ToolTipRC", BuildToolTip);
    UITemplate::Register("UI/Common/SelectButtonRC", BuildSelectButton);
    UITemplate::Register("UI/Common/RightSlideFrameRC", BuildRightSlideFrame);
    UITemplate::Register("UI/Common/Base/DropdownContent", BuildDropdownContent);
}

} // namespace ui_templates
