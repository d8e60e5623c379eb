// The templates of the team management's order and automatic lineup boxes: the batting order box
// with its row of a big card and two move buttons, the result box with its row of a large card,
// and the automatic lineup box with its user and power blocks and four card lists.
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

constexpr const char* kContents = "TeamManage";

engine::Ref<engine::Image> Picture(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size) {
    return AddImage(Rect(parent, name, position, size), Color::white, false);
}

// A caption of the label list.
void Caption(const engine::Ref<Unit::UnitStringUI>& strings, const engine::Ref<engine::Object>& parent,
             int index, Vector2 position, Vector2 size, int fontSize = 22) {
    // The index only names the object. The label's real number is its place in mStrings, that is,
    // how many entries were pushed before it, so captions and texted buttons have to be created in
    // label order. The text id starts as 0 and is set later from the box's id list.
    strings->mStrings.push_back({Label(parent, "Label" + std::to_string(index), position, size, fontSize), 0});
}

// A horizontal pooled list of rows of the template, in a masked view.
engine::Ref<Unit::UnitScrollRectUI> RowList(const engine::Ref<engine::Object>& parent, const std::string& name,
                                            Vector2 position, Vector2 size, const char* rowName, float spacing) {
    engine::Ref<engine::Object> view = Rect(parent, name, position, size);
    AddImage(view, Color(0, 0, 0, 0.35f));
    // Clips the rows that lie outside the view; without it they would be drawn over the rest of
    // the box.
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    engine::Ref<engine::Object> holder = engine::Object::CreateUI("Content");
    holder->SetParent(view, false);
    auto content = engine::Ref<engine::RectTransform>::Cast(holder->transform());
    // Both anchors sit on the view's left edge and span its full height. A height delta of 0
    // therefore means "as high as the view", while the x delta is the actual width. With the pivot
    // on the left edge, a wider content grows to the right and the first row keeps its place.
    content->SetAnchorMin(Vector2(0, 0));
    content->SetAnchorMax(Vector2(0, 1));
    content->SetPivot(Vector2(0, 0.5f));
    content->SetSizeDelta(Vector2(size.x, 0));
    auto row = holder->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = spacing;
    // The group only places the rows side by side. Control or expansion by the group would
    // override the size that each row template sets on its own panel.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    scroll->content = content;
    scroll->viewport = engine::Ref<engine::RectTransform>::Cast(view->transform());
    engine::Ref<Unit::UnitScrollRectUI> list = view->AddComponent<Unit::UnitScrollRectUI>();
    list->ScrollRectObject(scroll);
    // Rows are made later by this resource name, so rowName has to match the name under which the
    // row's template is registered.
    list->itemResc = UIResc(kContents, rowName);
    return list;
}

// The dim, the frame of the type and the content holder with its label list.
template <class Box>
engine::Ref<engine::Object> BoxBase(const engine::Ref<engine::Object>& panel, PopupFrameUI::Type type, int titleID,
                                    engine::Ref<Box>& box) {
    ui_templates::StretchRect(panel);
    // The dim behind the box takes every touch outside it.
    AddImage(panel, Color(0, 0, 0, 0.6f));
    // Handed back through the reference so that the calling builder can fill in the lists, buttons
    // and texts of its own box type.
    box = panel->AddComponent<Box>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = type;
    frame->titleID = titleID;
    box->uiFrame = frame;
    engine::Ref<engine::Object> content = ui_templates::Stretch(panel, "Content");
    // The list starts empty. Caption and Button append to it, also for labels whose parent is a
    // deeper object, so one list holds all the texts of the box.
    box->unit_Strings = content->AddComponent<Unit::UnitStringUI>();
    return content;
}

// The strings argument also chooses the kind of button: with a list the button gets a text and
// takes the next label number; with nullptr it has no text and uses up no number.
engine::Ref<engine::Button> Button(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size, const engine::Ref<Unit::UnitStringUI>& strings) {
    engine::Ref<engine::Text> label;
    // The label is requested only when there is a list to put it in, and the block below uses it
    // under the same condition.
    engine::Ref<engine::Button> button = ui_templates::MakeButton(parent, name, position, size, strings ? &label : nullptr);
    if (strings) {
        label->fontSize = 24;
        strings->mStrings.push_back({label, 0});
    }
    return button;
}

// ---- batting order

constexpr float kOrderRowWidth = 230;
// Also the height of the list view, so a row fills it exactly. Nine rows of 230 with gaps of 8
// need 9 * 230 + 8 * 8 = 2134 units, about twice the view's 1080, hence the scrolling.
constexpr float kOrderRowHeight = 430;

void BuildOrderBox(const engine::Ref<engine::Object>& panel) {
    engine::Ref<TeamBattingOrderBoxUI> box;
    engine::Ref<engine::Object> content =
        BoxBase(panel, PopupFrameUI::Type::Middle_Large, TeamBattingOrderBoxUI::kTitleID, box);
    // Labels 0 and 1: the guide lines; 2: the OK button; 3: the cards' caption.
    Caption(box->unit_Strings, content, 0, Vector2(0, 290), Vector2(1000, 36), 24);
    Caption(box->unit_Strings, content, 1, Vector2(0, 250), Vector2(1000, 30), 20);
    // Has to stay between captions 1 and 3: it is the third entry pushed and so becomes label 2,
    // which takes 1100017 from kLabelIDs. Created after caption 3, the two would swap texts.
    box->btn_Ok = Button(content, "btn_Ok", Vector2(0, -300), Vector2(220, 56), box->unit_Strings);
    Caption(box->unit_Strings, content, 3, Vector2(-560, 10), Vector2(100, 40));
    box->unit_Scroll = RowList(content, "unit_Scroll", Vector2(60, 10), Vector2(1080, kOrderRowHeight),
                               "TeamBattingOrderItemUI", 8);
    // No string list, so the label numbering is unaffected.
    box->btn_Close = Button(content, "btn_Close", Vector2(560, 300), Vector2(60, 60), nullptr);
}

void BuildOrderRow(const engine::Ref<engine::Object>& panel) {
    // The list's layout group leaves row sizes alone, so the row has to set its own.
    engine::Ref<engine::RectTransform>::Cast(panel->transform())->SetSizeDelta(Vector2(kOrderRowWidth, kOrderRowHeight));
    engine::Ref<TeamBattingOrderItemUI> row = panel->AddComponent<TeamBattingOrderItemUI>();
    // The parts are stacked around the row's centre, which reaches from -215 to 215: number 170 to
    // 210, card -145 to 165, buttons -210 to -160. A change to one height has to respect the
    // neighbours.
    row->txt_OrderNo = Label(panel, "txt_OrderNo", Vector2(0, 190), Vector2(80, 40), 30);
    row->go_cardRoot = Rect(panel, "go_cardRoot", Vector2(0, 10), Vector2(220, 310));
    // Up moves the batter earlier in the order (left), down later (right).
    row->go_BtnUp = ui_templates::MakeButton(panel, "go_BtnUp", Vector2(-55, -185), Vector2(90, 50), nullptr)->gameObject();
    // The row keeps the buttons' objects, not the Button components, because Apply hides a whole
    // button at either end of the order.
    row->go_BtnDown = ui_templates::MakeButton(panel, "go_BtnDown", Vector2(55, -185), Vector2(90, 50), nullptr)->gameObject();
}

// ---- result

constexpr float kResultRowWidth = 190;
// Nine rows take 9 * 190 + 8 * 6 = 1758 units against a view of 1100, so this list scrolls too.
constexpr float kResultRowHeight = 310;

void BuildResultBox(const engine::Ref<engine::Object>& panel) {
    engine::Ref<TeamBattingOrderResultBoxUI> box;
    engine::Ref<engine::Object> content =
        BoxBase(panel, PopupFrameUI::Type::Middle_Large, TeamBattingOrderResultBoxUI::kTitleID, box);
    // Label 0: the guide line; 1: the OK button.
    Caption(box->unit_Strings, content, 0, Vector2(0, 260), Vector2(1000, 36), 24);
    // uiBatterList is a plain member, not a component: it needs no object of its own, only this
    // scroll reference. Without it LineupListUI::Apply returns at once.
    box->uiBatterList.unit_Scroll = RowList(content, "uiBatterList", Vector2(0, 20), Vector2(1100, kResultRowHeight),
                                            "TeamBattingOrderResultItemUI", 6);
    // Second entry pushed, so it is label 1 and takes the second id of kLabelIDs.
    box->btn_Ok = Button(content, "btn_Ok", Vector2(0, -280), Vector2(220, 56), box->unit_Strings);
    box->btn_Close = Button(content, "btn_Close", Vector2(560, 300), Vector2(60, 60), nullptr);
}

void BuildResultRow(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform>::Cast(panel->transform())->SetSizeDelta(Vector2(kResultRowWidth, kResultRowHeight));
    engine::Ref<TeamBattingOrderResultItemUI> row = panel->AddComponent<TeamBattingOrderResultItemUI>();
    // Number 121 to 155 and card -140 to 112 both fit in the row's -155 to 155.
    row->txt_OrderNo = Label(panel, "txt_OrderNo", Vector2(0, 138), Vector2(80, 34), 26);
    row->go_PlayerRoot = Rect(panel, "go_PlayerRoot", Vector2(0, -14), Vector2(180, 252));
}

// ---- automatic lineup

void BuildAutoBox(const engine::Ref<engine::Object>& panel) {
    engine::Ref<AutoLineupBoxUI> box;
    engine::Ref<engine::Object> content = BoxBase(panel, PopupFrameUI::Type::Middle_Large, AutoLineupBoxUI::kTitleID, box);
    const char* names[] = {"uiStartPitcherList", "uiReliefPitcherList", "uiStartBatterList", "uiSubBatterList"};
    // Runs parallel to names: entry i of both arrays, caption i and the i-th position below belong
    // together, so a reordering has to be made in each of them.
    AutoLineupBoxUI::LineupListUI* lists[] = {&box->uiStartPitcherList, &box->uiReliefPitcherList,
                                              &box->uiStartBatterList, &box->uiSubBatterList};
    // Labels 0 to 3: the list captions.
    for (int i = 0; i < 4; ++i) {
        // The lists go down in steps of 148: y is 120, -28, -176 and -324. At a height of 140 that
        // leaves a gap of 8.
        const Vector2 at(70, 120 - 148.0f * static_cast<float>(i));
        lists[i]->unit_Scroll = RowList(content, names[i], at, Vector2(960, 140), "LineupPreviewItemUI", 6);
        Caption(box->unit_Strings, content, i, at + Vector2(-550, 0), Vector2(130, 60));
    }
    // Positions of the parts below are relative to this block, so moving it moves the user and
    // power texts together.
    engine::Ref<engine::Object> user = Rect(content, "uiUserInfo", Vector2(0, 255), Vector2(1080, 110));
    box->uiUserInfo.img_UserNation = Picture(user, "img_UserNation", Vector2(-480, 25), Vector2(44, 30));
    box->uiUserInfo.txt_TeamName = Label(user, "txt_TeamName", Vector2(-320, 25), Vector2(260, 40), 26);
    box->uiUserInfo.img_UserTierIcon = Picture(user, "img_UserTierIcon", Vector2(-480, -25), Vector2(40, 40));
    box->uiUserInfo.txt_UserTier = Label(user, "txt_UserTier", Vector2(-320, -25), Vector2(260, 40), 22);
    // Labels 4 to 6: the power captions.
    Caption(box->unit_Strings, user, 4, Vector2(160, 30), Vector2(140, 36));
    box->uiTeamPower.txt_TotalPower = Label(user, "txt_TotalPower", Vector2(300, 30), Vector2(120, 36), 26);
    box->uiTeamPower.txt_TotalPowerRank = Label(user, "txt_TotalPowerRank", Vector2(400, 30), Vector2(60, 36), 26);
    // Parented to the user block but pushed to the box's list like the others, which keeps the
    // numbering running from the list captions into the power captions.
    Caption(box->unit_Strings, user, 5, Vector2(160, -25), Vector2(120, 30));
    box->uiTeamPower.txt_BatterPower = Label(user, "txt_BatterPower", Vector2(260, -25), Vector2(90, 30), 20);
    Caption(box->unit_Strings, user, 6, Vector2(360, -25), Vector2(110, 30));
    box->uiTeamPower.txt_PitcherPower = Label(user, "txt_PitcherPower", Vector2(460, -25), Vector2(90, 30), 20);
    // Label 7: the confirm button.
    box->btn_Confirm = Button(content, "btn_Confirm", Vector2(420, -330), Vector2(220, 56), box->unit_Strings);
    box->btn_Close = Button(content, "btn_Close", Vector2(560, 300), Vector2(60, 60), nullptr);
}

} // namespace

// Stores the builders under their names without building anything here. Box and row belong
// together: the box's list asks for its rows by the second name.
void TeamBattingOrderBoxUI::RegisterTemplate() {
    UITemplate::Register("UI/TeamManage/TeamBattingOrderBoxUI", BuildOrderBox);
    UITemplate::Register("UI/TeamManage/TeamBattingOrderItemUI", BuildOrderRow);
}

void TeamBattingOrderResultBoxUI::RegisterTemplate() {
    UITemplate::Register("UI/TeamManage/TeamBattingOrderResultBoxUI", BuildResultBox);
    UITemplate::Register("UI/TeamManage/TeamBattingOrderResultItemUI", BuildResultRow);
}

void AutoLineupBoxUI::RegisterTemplate() {
    UITemplate::Register("UI/TeamManage/AutoLineupBoxUI", BuildAutoBox);
}
