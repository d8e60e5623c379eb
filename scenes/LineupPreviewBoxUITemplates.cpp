// The lineup preview box's templates: the box with its club, user and power blocks and four card
// lists, and the list row with its card root and new mark.
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// Row size, shared by the row template and the lists. The height is also that of each list's view,
// so a row fills its list from top to bottom.
constexpr float kRowWidth = 100;
constexpr float kRowHeight = 140;
// The small card (150 x 210) drawn at row size.
constexpr float kCardScale = 0.65f;

engine::Ref<engine::Image> Picture(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size) {
    return AddImage(Rect(parent, name, position, size), Color::white, false);
}

// A club widget: its name and emblem.
engine::Ref<Unit::UnitTeamUI> ClubBlock(const engine::Ref<engine::Object>& parent, const std::string& name,
                                        Vector2 position) {
    engine::Ref<engine::Object> block = Rect(parent, name, position, Vector2(300, 60));
    engine::Ref<Unit::UnitTeamUI> club = block->AddComponent<Unit::UnitTeamUI>();
    club->teamName.txtName = Label(block, "txtTeamName", Vector2(40, 0), Vector2(220, 50), 26);
    // The image is set before the push, because the vector stores a copy of the mark.
    UnitS::TeamMarkItem mark;
    mark.imgLogo = Picture(block, "imgTeamMark", Vector2(-110, 0), Vector2(54, 54));
    club->teamMark.marks.push_back(mark);
    return club;
}

// A caption of the label list at the position.
void Caption(const engine::Ref<LineupPreviewBoxUI>& box, const engine::Ref<engine::Object>& parent, int index,
             Vector2 position, Vector2 size) {
    // The index only names the object. The label's place in mStrings comes from the order of the
    // calls, and Init fills texts by that place, so captions must be added in ascending order.
    box->unit_Strings->mStrings.push_back(
        {Label(parent, "Label" + std::to_string(index), position, size, 22), 0});
}

// One horizontal list of rows with its caption.
LineupPreviewBoxUI::LineupListUI CardList(const engine::Ref<LineupPreviewBoxUI>& box,
                                          const engine::Ref<engine::Object>& parent, const std::string& name,
                                          int caption, Vector2 position, float width) {
    engine::Ref<engine::Object> view = Rect(parent, name, position, Vector2(width, kRowHeight));
    AddImage(view, Color(0, 0, 0, 0.35f));
    // Cuts off the rows that are scrolled past the edges of the view.
    view->AddComponent<engine::RectMask>();
    // Centred 70 left of the view's left edge. For a view at x 70 with width 960 the edge is at
    // -410 and the caption at -480; being 130 wide, it ends at -415, 5 short of the view.
    Caption(box, parent, caption, position + Vector2(-width / 2 - 70, 0), Vector2(130, 60));
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    engine::Ref<engine::Object> holder = engine::Object::CreateUI("Content");
    holder->SetParent(view, false);
    auto content = engine::Ref<engine::RectTransform>::Cast(holder->transform());
    // Anchored to the view's left edge and stretched over its full height, which is why the size
    // below has height 0. The pivot on the left keeps the first card in place when the width
    // changes.
    content->SetAnchorMin(Vector2(0, 0));
    content->SetAnchorMax(Vector2(0, 1));
    content->SetPivot(Vector2(0, 0.5f));
    content->SetSizeDelta(Vector2(width, 0));
    // The group only places the rows and leaves their own size alone. With 100 wide rows and
    // spacing 6, nine cards take 9 x 100 + 8 x 6 = 948 and fit into a 960 wide list without
    // scrolling.
    auto row = holder->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = 6;
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // The view, which also carries the mask, serves as the viewport.
    scroll->content = content;
    scroll->viewport = engine::Ref<engine::RectTransform>::Cast(view->transform());
    engine::Ref<Unit::UnitScrollRectUI> list = view->AddComponent<Unit::UnitScrollRectUI>();
    list->ScrollRectObject(scroll);
    // Names the template that AddItem builds rows from. It must match the row path in
    // RegisterTemplate.
    list->itemResc = UIResc("TeamManage", "LineupPreviewItemUI");
    // Holds just a reference to the list, so returning and assigning it by value still means the
    // same scroll list.
    LineupPreviewBoxUI::LineupListUI part;
    part.unit_Scroll = list;
    return part;
}

void BuildUserBlock(const engine::Ref<LineupPreviewBoxUI>& box, const engine::Ref<engine::Object>& content) {
    // Same place and size as the club block. The two never show together, since isUserLineup turns
    // one on and the other off.
    engine::Ref<engine::Object> user = Rect(content, "go_UserMainInfo", Vector2(0, 255), Vector2(1080, 110));
    box->go_UserMainInfo = user;
    box->img_Profile = Picture(user, "img_Profile", Vector2(-480, 0), Vector2(90, 90));
    box->uiUserInfo.img_UserNation = Picture(user, "img_UserNation", Vector2(-400, 25), Vector2(44, 30));
    box->uiUserInfo.txt_TeamName = Label(user, "txt_TeamName", Vector2(-250, 25), Vector2(240, 40), 26);
    box->uiUserInfo.img_UserTierIcon = Picture(user, "img_UserTierIcon", Vector2(-400, -25), Vector2(40, 40));
    box->uiUserInfo.txt_UserTier = Label(user, "txt_UserTier", Vector2(-250, -25), Vector2(240, 40), 22);
    box->unit_UserTeamInfoUI = ClubBlock(user, "unit_UserTeamInfoUI", Vector2(40, 0));
    // Captions 4, 5 and 6 stand for total, batter and pitcher power, so this must run after the
    // four lists have added captions 0 to 3.
    Caption(box, user, 4, Vector2(260, 30), Vector2(120, 36));
    box->uiTeamPower.txt_TotalPower = Label(user, "txt_TotalPower", Vector2(360, 30), Vector2(100, 36), 26);
    box->uiTeamPower.txt_TotalPowerRank = Label(user, "txt_TotalPowerRank", Vector2(440, 30), Vector2(60, 36), 26);
    Caption(box, user, 5, Vector2(260, -25), Vector2(120, 30));
    box->uiTeamPower.txt_BatterPower = Label(user, "txt_BatterPower", Vector2(340, -25), Vector2(80, 30), 20);
    Caption(box, user, 6, Vector2(420, -25), Vector2(100, 30));
    box->uiTeamPower.txt_PitcherPower = Label(user, "txt_PitcherPower", Vector2(490, -25), Vector2(80, 30), 20);
}

void BuildBox(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    // The dim behind the box takes every touch outside it.
    AddImage(panel, Color(0, 0, 0, 0.6f));
    engine::Ref<LineupPreviewBoxUI> box = panel->AddComponent<LineupPreviewBoxUI>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Large;
    frame->titleID = LineupPreviewBoxUI::kTitleID;
    box->uiFrame = frame;
    engine::Ref<engine::Object> content = ui_templates::Stretch(panel, "Content");
    // Must exist before the first list or block is built, because Caption adds to it without a
    // test.
    box->unit_Strings = content->AddComponent<Unit::UnitStringUI>();

    engine::Ref<engine::Object> club = Rect(content, "go_TeamMainInfo", Vector2(0, 255), Vector2(1080, 110));
    box->go_TeamMainInfo = club;
    box->unit_TeamInfoUI = ClubBlock(club, "unit_TeamInfoUI", Vector2(-330, 0));

    // Names and targets run in parallel, and the index is the caption number as well. Reordering
    // one array alone would put cards under the wrong caption.
    const char* lists[] = {"uiStartPitcherList", "uiReliefPitcherList", "uiStartBatterList", "uiSubBatterList"};
    LineupPreviewBoxUI::LineupListUI* parts[] = {&box->uiStartPitcherList, &box->uiReliefPitcherList,
                                                 &box->uiStartBatterList, &box->uiSubBatterList};
    // The lists stand at y 120, -28, -176 and -324. The step of 148 is the row height of 140 plus
    // a gap of 8.
    for (int i = 0; i < 4; ++i)
        *parts[i] = CardList(box, content, lists[i], i, Vector2(70, 120 - 148.0f * static_cast<float>(i)), 960);
    // Labels 4 to 6 are the power captions.
    BuildUserBlock(box, content);

    // Filled by MakeButton through the pointer. The close button passes null because its label is
    // not needed here.
    engine::Ref<engine::Text> label;
    box->btn_Boast = ui_templates::MakeButton(content, "btn_Boast", Vector2(420, -330), Vector2(220, 56), &label);
    label->fontSize = 24;
    // Added last, which makes it place 7, the one Init fills with kLastLabelID.
    box->unit_Strings->mStrings.push_back({label, 0});
    box->btn_Close = ui_templates::MakeButton(content, "btn_Close", Vector2(560, 300), Vector2(60, 60), nullptr);
}

void BuildRow(const engine::Ref<engine::Object>& panel) {
    // The row sets its own size because the list's layout group does not control it.
    engine::Ref<engine::RectTransform>::Cast(panel->transform())->SetSizeDelta(Vector2(kRowWidth, kRowHeight));
    engine::Ref<LineupPreviewItemUI> row = panel->AddComponent<LineupPreviewItemUI>();
    row->go_PlayerRoot = Rect(panel, "go_PlayerRoot", Vector2(0, 0), Vector2(kRowWidth, kRowHeight));
    // The scale sits on the root, so a card created below it later shrinks with it: 150 x 210
    // becomes 97.5 x 136.5, just inside the 100 x 140 row.
    row->go_PlayerRoot->transform()->SetLocalScale(engine::Vector3(kCardScale, kCardScale, 1));
    // Flush with the top right corner: 36 + 14 = 50 and 56 + 14 = 70 are half the row's width and
    // height.
    row->go_NewIcon = Picture(panel, "go_NewIcon", Vector2(36, 56), Vector2(28, 28))->gameObject();
    // Hidden until the row's Apply decides on the mark.
    row->go_NewIcon->SetActive(false);
}

} // namespace

void LineupPreviewBoxUI::RegisterTemplate() {
    // Both are needed for a working box: OpenSlot asks for the first path, and the lists inside it
    // ask for the second when they add rows.
    UITemplate::Register("UI/TeamManage/LineupPreviewBoxUI", BuildBox);
    UITemplate::Register("UI/TeamManage/LineupPreviewItemUI", BuildRow);
}
