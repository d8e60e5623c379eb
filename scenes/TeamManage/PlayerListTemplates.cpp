// The roster page's list panel and release panel, built under a parent of the lineup page's
// template: recycling lists whose rows are copies of a hidden "RowTemplate", the drop-downs, the
// order toggle, the inventory fill with its button, the reward slots. Sized in the 1280x720
// reference; the big card (220 x 310) is drawn at row size.
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/PlayerTradeUI.h"
#include "scenes/TeamManage/TeamRosterLineupItemUI.h"
#include "scenes/TeamManage/TeamRosterTradeItemUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

constexpr float kRowWidth = 150;
// Scales the 220 x 310 card to 132 x 186, which fits the row's width of 150 and the 230 height of
// the shorter lists. Raising it above about 0.68 would make the cards wider than their rows.
constexpr float kCardScale = 0.6f;

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// The component sits on an empty holder of no size, while the labels are children of the parent
// itself, so the given positions are relative to the parent. The order of the positions is the
// string index later used to set the texts.
engine::Ref<Unit::UnitStringUI> Labels(const engine::Ref<engine::Object>& parent, const std::vector<Vector2>& at) {
    engine::Ref<engine::Object> holder = Rect(parent, "unitStrings", Vector2(0, 0), Vector2(0, 0));
    engine::Ref<Unit::UnitStringUI> strings = holder->AddComponent<Unit::UnitStringUI>();
    for (size_t i = 0; i < at.size(); ++i)
        strings->mStrings.push_back({Label(parent, "Label" + std::to_string(i), at[i], Vector2(260, 30), 22), 0});
    return strings;
}

// A horizontal recycling list; `row` fills the hidden row template.
template <class Row>
engine::Ref<engine::RecyclingListView> List(const engine::Ref<engine::Object>& parent, const std::string& name,
                                            Vector2 position, Vector2 size, void (*row)(const engine::Ref<engine::Object>&, Row&)) {
    // Builds view, content and row template in one go. The Row type is the component put on the
    // template, and the callback places the parts and stores them in its fields, so one function
    // serves lineup and trade rows.
    engine::Ref<engine::Object> view = Rect(parent, name, position, size);
    AddImage(view, Color(1, 1, 1, 0.05f), true);
    engine::Ref<engine::Object> content = Rect(view, "Content", Vector2(0, 0), size);
    // Grown from the view's left edge, so the first row starts there.
    engine::Ref<engine::RectTransform> contentRect = RectOf(content);
    // Anchored along the whole left edge, the content takes its height from the view, which is why
    // the height in the size below is 0. Its width is a plain number and starts as wide as the
    // view.
    contentRect->SetAnchorMin(Vector2(0, 0));
    contentRect->SetAnchorMax(Vector2(0, 1));
    contentRect->SetPivot(Vector2(0, 0.5f));
    contentRect->SetSizeDelta(Vector2(size.x, 0));
    contentRect->SetAnchoredPosition(Vector2(0, 0));
    engine::Ref<engine::RecyclingListView> list = view->AddComponent<engine::RecyclingListView>();
    list->content = contentRect;
    list->horizontal = true;
    list->vertical = false;
    // A row's size along the scroll direction. With the spacing of 8 the step is 158, so an 890
    // wide view shows five whole rows and part of a sixth, which starts at 790.
    list->rowSize = kRowWidth;
    list->spacing = 8;
    // A child of the view and not of the content, so it stays apart from the rows the list
    // manages. PlayerSelectListUI::MakeRow finds it by this exact name.
    engine::Ref<engine::Object> rowTemplate = Rect(view, "RowTemplate", Vector2(0, 0), Vector2(kRowWidth, size.y));
    row(rowTemplate, *rowTemplate->AddComponent<Row>());
    // Hidden so that it never shows as a row. Copies are hidden too, so whoever makes one must
    // activate it.
    rowTemplate->SetActive(false);
    return list;
}

// Keeps the card's full size and shrinks it by scale, so whatever is put under the root can be
// laid out in card units. y moves the card up where a row needs space below it.
engine::Ref<engine::Object> CardRoot(const engine::Ref<engine::Object>& row, float y) {
    engine::Ref<engine::Object> root = Rect(row, "go_cardRoot", Vector2(0, y), Vector2(220, 310));
    root->transform()->SetLocalScale(engine::Vector3(kCardScale, kCardScale, 1));
    return root;
}

void LineupRow(const engine::Ref<engine::Object>& row, TeamRosterLineupItemUI& item) {
    item.go_cardRoot = CardRoot(row, 0);
    // Created after the card root so that it is drawn over the card. It spans x -70 to -30 and y
    // 60 to 100, across the scaled card's top left corner at (-66, 93).
    item.go_BattingOrder = Rect(row, "go_BattingOrder", Vector2(-50, 80), Vector2(40, 40));
    AddImage(item.go_BattingOrder, Color(0.1f, 0.2f, 0.5f, 1), false);
    item.txt_BattingOrder = Label(item.go_BattingOrder, "txt_BattingOrder", Vector2(0, 0), Vector2(40, 40), 24);
}

void TradeRow(const engine::Ref<engine::Object>& row, TeamRosterTradeItemUI& item) {
    // Raised by 30, the scaled card spans y -63 to 123. That leaves room for the XP line, which
    // starts at -65, and for the button under it.
    item.go_cardRoot = CardRoot(row, 30);
    item.unitStrings = Labels(row, {Vector2(0, -120), Vector2(0, 120)});
    engine::Ref<engine::Object> xp = Rect(row, "XP", Vector2(0, -80), Vector2(140, 30));
    item.img_XP = AddImage(Rect(xp, "img_XP", Vector2(-50, 0), Vector2(28, 28)), Color::white, false);
    item.txt_XPValue = Label(xp, "txt_XPValue", Vector2(15, 0), Vector2(100, 30), 20);
    item.btn_Trade = ui_templates::MakeButton(row, "btn_Trade", Vector2(0, -120), Vector2(120, 40), nullptr);
    // Lies over the card's top right corner, at (66, 123) after scaling, and so comes after the
    // card root.
    item.go_Locked = Rect(row, "go_Locked", Vector2(50, 110), Vector2(32, 32));
    AddImage(item.go_Locked, Color(1, 0.8f, 0.1f, 1), false);
}

// Makes the drop-down without options. The owner adds them at run time, as PlayerSelectListUI does
// for the filters and the sort orders.
engine::Ref<engine::Dropdown> Dropdown(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at) {
    engine::Ref<engine::Object> object = Rect(parent, name, at, Vector2(200, 44));
    AddImage(object, Color(1, 1, 1, 0.15f));
    engine::Ref<engine::Dropdown> dropdown = object->AddComponent<engine::Dropdown>();
    dropdown->captionText = Label(object, "Label", Vector2(0, 0), Vector2(190, 40), 20);
    return dropdown;
}

engine::Ref<engine::Object> Group(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                  Vector2 size) {
    return Rect(parent, name, at, size);
}

} // namespace

engine::Ref<PlayerSelectListUI> PlayerSelectListUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> panel = ui_templates::Stretch(parent, "PlayerSelectListUI");
    engine::Ref<PlayerSelectListUI> ui = panel->AddComponent<PlayerSelectListUI>();
    // Five labels in the order in which Init sets their texts: the first two head the lineup and
    // the inventory, and the others belong to the strip between and the drop-downs. Changing the
    // order here means changing the ids there.
    ui->unitStrings = Labels(panel, {Vector2(-500, 300), Vector2(-500, 20), Vector2(0, -40), Vector2(-300, 20),
                                     Vector2(-100, 20)});
    // Right of the roster page's power panel (its left 300 pixels), which it would cover.
    ui->scrollview_Lineup = List<TeamRosterLineupItemUI>(panel, "scrollview_Lineup", Vector2(155, 160), Vector2(890, 230), LineupRow);
    ui->scrollview_Inven = List<TeamRosterLineupItemUI>(panel, "scrollview_Inven", Vector2(0, -180), Vector2(1200, 230), LineupRow);
    ui->dd_Filter = Dropdown(panel, "dd_Filter", Vector2(200, 20));
    ui->dd_Sort = Dropdown(panel, "dd_Sort", Vector2(420, 20));
    engine::Ref<engine::Object> toggle = Rect(panel, "tog_SortSub", Vector2(560, 20), Vector2(44, 44));
    AddImage(toggle, Color(1, 1, 1, 0.15f));
    ui->tog_SortSub = toggle->AddComponent<engine::Toggle>();
    // Kept apart from the toggle's own image because the sort order is shown by turning this one
    // by 180 degrees. As built, it stands for the descending order.
    ui->img_TogSort = AddImage(Rect(toggle, "img_TogSort", Vector2(0, 0), Vector2(30, 30)), Color::white, false);
    ui->go_SortInfo = Group(panel, "go_SortInfo", Vector2(300, 20), Vector2(400, 44));
    ui->go_InvenPlayerInfo = Group(panel, "go_InvenPlayerInfo", Vector2(-420, -320), Vector2(300, 40));
    ui->txtInvenPlayerCount = Label(ui->go_InvenPlayerInfo, "txtInvenPlayerCount", Vector2(-40, 0), Vector2(80, 40), 22);
    ui->txtInvenMaxCount = Label(ui->go_InvenPlayerInfo, "txtInvenMaxCount", Vector2(40, 0), Vector2(80, 40), 22);
    engine::Ref<engine::Button> expand =
        ui_templates::MakeButton(panel, "go_InvenExpandBtn", Vector2(-200, -320), Vector2(60, 40), nullptr);
    // The field holds the object and not the button, since the panel mainly shows and hides it.
    // Awake fetches the Button from it to attach the click.
    ui->go_InvenExpandBtn = expand->gameObject();
    // Lies in the same strip, y = 20, as the drop-downs and the sort toggle. SetInvenDescState
    // shows either this or those.
    ui->go_InvenSwapInfo = Group(panel, "go_InvenSwapInfo", Vector2(0, 20), Vector2(600, 44));
    // Centred on the inventory list, so the message stands where the cards would be.
    ui->go_InvenEmptyDesc = Group(panel, "go_InvenEmptyDesc", Vector2(0, -180), Vector2(600, 60));
    Label(ui->go_InvenEmptyDesc, "Text", Vector2(0, 0), Vector2(600, 60), 24);
    return ui;
}

// Lays out the release panel: one tall list, and below it a row with the reward slots and the
// button that releases all chosen cards.
engine::Ref<PlayerTradeUI> PlayerTradeUI::BuildTemplate(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> panel = ui_templates::Stretch(parent, "PlayerTradeUI");
    engine::Ref<PlayerTradeUI> ui = panel->AddComponent<PlayerTradeUI>();
    ui->unitStrings = Labels(panel, {Vector2(-500, 300), Vector2(-500, -260), Vector2(300, -260), Vector2(0, 0)});
    ui->scrollview_Inven = List<TeamRosterTradeItemUI>(panel, "scrollview_Inven", Vector2(0, 60), Vector2(1200, 420), TradeRow);
    for (int i = 0; i < 4; ++i) {
        UnitS::ItemCost slot;
        // Slots of 150 at a step of 160 stand at x = -300, -140, 20 and 180. The last ends at 255,
        // well left of the button, which starts at 430.
        slot.go_Item = Rect(panel, "item_SumXP" + std::to_string(i), Vector2(-300.0f + 160.0f * static_cast<float>(i), -300),
                            Vector2(150, 36));
        slot.img_itemIcon = AddImage(Rect(slot.go_Item, "img_itemIcon", Vector2(-55, 0), Vector2(30, 30)), Color::white, false);
        slot.txt_itemValue = Label(slot.go_Item, "txt_itemValue", Vector2(15, 0), Vector2(110, 36), 20);
        // The order of the pushes is the order from left to right, so code that fills item_SumXP
        // by index fills the slots from the left.
        ui->item_SumXP.push_back(slot);
    }
    ui->btn_TradeAll = ui_templates::MakeButton(panel, "btn_TradeAll", Vector2(520, -300), Vector2(180, 50), nullptr);
    ui->go_TradeEmptyDesc = Group(panel, "go_TradeEmptyDesc", Vector2(0, 60), Vector2(600, 60));
    Label(ui->go_TradeEmptyDesc, "Text", Vector2(0, 0), Vector2(600, 60), 24);
    return ui;
}
