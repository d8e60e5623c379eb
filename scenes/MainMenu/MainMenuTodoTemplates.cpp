/*
 * Builds the main menu's to-do list, its rows, the golden-ball box and the base mode entry in
 * code. RegisterTemplates hands one builder per row kind to UITemplate, and each builder gets a
 * panel, adds the row's component and wires its references to the child objects it creates. The
 * three public Build methods instead place a finished block directly on the page. The to-do list
 * is tied to the registered templates only by name, through the resource given to its scroll view.
 */
#include "scenes/MainMenu/MainMenuTodoTemplates.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/MainMenu/BaseModePlayUI.h"
#include "scenes/MainMenu/GoldenballRewardUI.h"
#include "scenes/MainMenu/MainMenuToDoItemUI.h"
#include "scenes/MainMenu/MainMenuToDoListItemUI.h"
#include "scenes/MainMenu/MainToDoListUI.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitIconUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;

// Matches the folder in the registered paths below; together with the row's name it forms the
// scroll view's item resource.
constexpr const char* kContents = "MainMenu";
const Color kRowColor(1, 1, 1, 0.08f);
const Color kBlockColor(0, 0, 0, 0.4f);

// Callers use the result without a test, so the object passed in must have a RectTransform.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// The template's root sized as a row, with its background.
void RowRoot(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(Vector2(MainMenuTodoTemplates::kRowWidth, MainMenuTodoTemplates::kRowHeight));
    AddImage(panel, kRowColor, false);
}

// A touch area over the whole row, below its texts.
engine::Ref<engine::Button> RowButton(const engine::Ref<engine::Object>& panel, const std::string& name) {
    // The image is fully transparent: it gives the button an area without changing the look of the
    // row. Builders call this before they add texts and icons, because later siblings lie on top
    // of earlier ones.
    engine::Ref<engine::Object> area = ui_templates::Stretch(panel, name);
    AddImage(area, Color(1, 1, 1, 0));
    return area->AddComponent<engine::Button>();
}

engine::Ref<engine::Text> Text(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                               Vector2 size, int fontSize) {
    return Label(parent, name, at, size, fontSize);
}

// An item icon with its name; the icon is part of the row.
engine::Ref<Unit::UnitItemUI> ItemInfo(const engine::Ref<engine::Object>& parent, Vector2 at) {
    // The component sits on the block, while the icon is nested two levels deeper, under
    // goIconRoot and ItemIcon.
    engine::Ref<engine::Object> block = Rect(parent, "unit_ItemInfo", at, Vector2(80, 80));
    engine::Ref<Unit::UnitItemUI> item = block->AddComponent<Unit::UnitItemUI>();
    item->goIconRoot = Rect(block, "goIconRoot", Vector2(0, 6), Vector2(64, 64));
    engine::Ref<engine::Object> iconObject = ui_templates::Stretch(item->goIconRoot, "ItemIcon");
    // UnitItemUI reaches its picture through this UnitIconUI, so both links, imgIcon and unitIcon,
    // have to be set.
    engine::Ref<Unit::UnitIconUI> icon = iconObject->AddComponent<Unit::UnitIconUI>();
    icon->imgIcon = AddImage(iconObject, Color::white, false);
    item->unitIcon = icon;
    item->txtName = Label(block, "txtName", Vector2(0, -34), Vector2(120, 20), 14);
    return item;
}

// Shared by the free, goods and mode rows, which puts their countdown at the same place and size.
engine::Ref<engine::Text> RemainTime(const engine::Ref<engine::Object>& parent) {
    return Text(parent, "txt_RemainTime", Vector2(90, 38), Vector2(110, 24), 16);
}

void BuildEventItem(const engine::Ref<engine::Object>& panel) {
    RowRoot(panel);
    // The component goes on the panel itself, the root of the template, and the child objects
    // carry the names of the fields they fill.
    engine::Ref<MainMenu::MainMenuToDoEventItemUI> item = panel->AddComponent<MainMenu::MainMenuToDoEventItemUI>();
    item->btn_Event = RowButton(panel, "btn_Event");
    item->txt_Title = Text(panel, "txt_Title", Vector2(0, 26), Vector2(280, 32), 22);
    item->txt_EventDesc = Text(panel, "txt_EventDesc", Vector2(0, -20), Vector2(280, 56), 18);
}

void BuildFreeItem(const engine::Ref<engine::Object>& panel) {
    RowRoot(panel);
    engine::Ref<MainMenu::MainMenuToDoFreeItemUI> item = panel->AddComponent<MainMenu::MainMenuToDoFreeItemUI>();
    item->btn_GetFreeGoods = RowButton(panel, "btn_GetFreeGoods");
    item->txt_Title = Text(panel, "txt_Title", Vector2(-30, 38), Vector2(220, 28), 20);
    item->txt_RemainTime = RemainTime(panel);
    item->unit_ItemInfo = ItemInfo(panel, Vector2(-100, -12));
    item->txt_ItemCount = Text(panel, "txt_ItemCount", Vector2(-20, -12), Vector2(80, 28), 18);
    item->txt_FreeDesc = Text(panel, "txt_FreeDesc", Vector2(80, -12), Vector2(130, 60), 16);
}

void BuildGoodsItem(const engine::Ref<engine::Object>& panel) {
    RowRoot(panel);
    engine::Ref<MainMenu::MainMenuToDoGoodsItemUI> item = panel->AddComponent<MainMenu::MainMenuToDoGoodsItemUI>();
    item->btn_BuyGoods = RowButton(panel, "btn_BuyGoods");
    item->txt_RemainTime = RemainTime(panel);
    item->unit_ItemInfo = ItemInfo(panel, Vector2(-100, -8));
    item->txt_ItemCount = Text(panel, "txt_ItemCount", Vector2(-20, -8), Vector2(80, 28), 18);
    item->img_ShopTag = AddImage(Rect(panel, "img_ShopTag", Vector2(-120, 38), Vector2(56, 24)), Color::white, false);
    item->img_GoodsTypeTag =
        AddImage(Rect(panel, "img_GoodsTypeTag", Vector2(-40, 38), Vector2(90, 24)), Color::white, false);
    // The text is a child of the tag image and has the same size, so it moves and disappears with
    // the tag.
    item->txt_GoodsType = Text(item->img_GoodsTypeTag->gameObject(), "txt_GoodsType", Vector2(0, 0), Vector2(90, 24), 14);
    UnitS::ShopCost& cost = item->units_ItemCost;
    cost.go_Cost = Rect(panel, "go_Cost", Vector2(80, -14), Vector2(130, 60));
    // Holds just the original price, so that SetCost can hide it alone; the icon and the real
    // price hang directly on go_Cost and stay visible.
    cost.go_OrgGroup = Rect(cost.go_Cost, "go_OrgGroup", Vector2(10, 16), Vector2(110, 24));
    cost.txt_OrgCostValue = Text(cost.go_OrgGroup, "txt_OrgCostValue", Vector2(0, 0), Vector2(110, 24), 14);
    cost.img_CostIcon = AddImage(Rect(cost.go_Cost, "img_CostIcon", Vector2(-45, -12), Vector2(28, 28)), Color::white, false);
    cost.txt_RealCostValue = Text(cost.go_Cost, "txt_RealCostValue", Vector2(15, -12), Vector2(90, 28), 18);
}

void BuildModeItem(const engine::Ref<engine::Object>& panel) {
    // Does the work of RowRoot by hand because the background image has to be kept in
    // image_ModeBG, and RowRoot does not return it.
    RectOf(panel)->SetSizeDelta(Vector2(MainMenuTodoTemplates::kRowWidth, MainMenuTodoTemplates::kRowHeight));
    engine::Ref<MainMenu::MainMenuToDoModeItemUI> item = panel->AddComponent<MainMenu::MainMenuToDoModeItemUI>();
    item->image_ModeBG = AddImage(panel, kRowColor, false);
    item->txt_TypeTitle = Text(panel, "txt_TypeTitle", Vector2(-50, 38), Vector2(190, 28), 20);
    item->txt_RemainTime = RemainTime(panel);
    item->txt_Desc = Text(panel, "txt_Desc", Vector2(-50, 2), Vector2(190, 40), 16);
    // The parent of the event icon and text, so the component switches both with one SetActive on
    // this object.
    item->go_EventType = Rect(panel, "go_EventType", Vector2(-50, -36), Vector2(190, 32));
    item->img_Icon = AddImage(Rect(item->go_EventType, "img_Icon", Vector2(-78, 0), Vector2(28, 28)), Color::white, false);
    item->txt_EvnetType = Text(item->go_EventType, "txt_EvnetType", Vector2(16, 0), Vector2(150, 28), 16);
    engine::Ref<engine::Text> label;
    // This row has a visible button of its own instead of a touch area over the whole row.
    // MakeButton hands its label back through the last argument, and the label becomes the move
    // text that Apply fills.
    item->btn_Move = MakeButton(panel, "btn_Move", Vector2(95, -22), Vector2(100, 48), &label);
    item->txt_MoveTitle = label;
    label->fontSize = 16;
}

// Adds no button, so an achievement row does not react to taps, and no code in the component
// changes its texts.
void BuildAchieveItem(const engine::Ref<engine::Object>& panel) {
    RowRoot(panel);
    engine::Ref<MainMenu::MainMenuToDoAchieveItemUI> item =
        panel->AddComponent<MainMenu::MainMenuToDoAchieveItemUI>();
    item->txt_Title = Text(panel, "txt_Title", Vector2(0, 38), Vector2(280, 28), 20);
    item->unit_ItemInfo = ItemInfo(panel, Vector2(-100, -12));
    item->txt_RewardTitle = Text(panel, "txt_RewardTitle", Vector2(40, -12), Vector2(180, 28), 18);
}

void BuildPlayerItem(const engine::Ref<engine::Object>& panel) {
    RowRoot(panel);
    engine::Ref<MainMenu::MainMenuToDoPlayerItemUI> item = panel->AddComponent<MainMenu::MainMenuToDoPlayerItemUI>();
    // Left empty on purpose: the component's Apply creates the large card under it.
    item->go_CardRoot = Rect(panel, "go_CardRoot", Vector2(-90, 0), Vector2(100, 100));
    item->txt_Upgrade = Text(panel, "txt_Upgrade", Vector2(60, 20), Vector2(160, 32), 20);
    engine::Ref<engine::Text> label;
    item->btn_PlayerUpgrade = MakeButton(panel, "btn_PlayerUpgrade", Vector2(60, -26), Vector2(140, 44), &label);
    // The caption is fixed; the kind of upgrade is told by txt_Upgrade beside it.
    label->text = ">";
}

// The pooled row itself has no background, since the content placed in it brings its own. It has
// the same size as the content templates.
void BuildListItem(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(Vector2(MainMenuTodoTemplates::kRowWidth, MainMenuTodoTemplates::kRowHeight));
    engine::Ref<MainMenu::MainMenuToDoListItemUI> row = panel->AddComponent<MainMenu::MainMenuToDoListItemUI>();
    // Reserved for the contents: ClearItem destroys every child of this object, so nothing
    // permanent may be placed under it.
    row->rtParent = RectOf(ui_templates::Stretch(panel, "rtParent"));
}

} // namespace

// The last part of each path is the class name of the component its builder adds to the panel.
// Renaming a path means changing the places that ask for it as well, such as itemResc in
// BuildTodoList.
void MainMenuTodoTemplates::RegisterTemplates() {
    UITemplate::Register("UI/MainMenu/MainMenuToDoListItemUI", BuildListItem);
    UITemplate::Register("UI/MainMenu/MainMenuToDoEventItemUI", BuildEventItem);
    UITemplate::Register("UI/MainMenu/MainMenuToDoFreeItemUI", BuildFreeItem);
    UITemplate::Register("UI/MainMenu/MainMenuToDoGoodsItemUI", BuildGoodsItem);
    UITemplate::Register("UI/MainMenu/MainMenuToDoModeItemUI", BuildModeItem);
    UITemplate::Register("UI/MainMenu/MainMenuToDoAchieveItemUI", BuildAchieveItem);
    UITemplate::Register("UI/MainMenu/MainMenuToDoPlayerItemUI", BuildPlayerItem);
}

engine::Ref<MainMenu::MainToDoListUI> MainMenuTodoTemplates::BuildTodoList(const engine::Ref<engine::Object>& page) {
    // The block is 20 units wider than a row, which leaves a margin of 10 on both sides of centred
    // rows.
    engine::Ref<engine::Object> block = Rect(page, "MainToDoListUI", Vector2(-40, -30), Vector2(kRowWidth + 20, 500));
    AddImage(block, kBlockColor, false);
    engine::Ref<MainMenu::MainToDoListUI> list = block->AddComponent<MainMenu::MainToDoListUI>();

    engine::Ref<engine::Object> viewObject = ui_templates::Stretch(block, "unit_Scroll");
    AddImage(viewObject, Color(1, 1, 1, 0.02f));
    // Cuts off the rows that are scrolled beyond the edges of the view.
    viewObject->AddComponent<engine::RectMask>();
    engine::Ref<engine::ScrollRect> view = viewObject->AddComponent<engine::ScrollRect>();
    view->horizontal = false;
    engine::Ref<engine::Object> column = Rect(viewObject, "Content", Vector2(0, 0), Vector2(0, 0));
    engine::Ref<engine::RectTransform> content = RectOf(column);
    // The anchors span the top edge of the view and the pivot is at the top centre, so the column
    // is as wide as the view and grows downwards as rows are added.
    content->SetAnchorMin(Vector2(0, 1));
    content->SetAnchorMax(Vector2(1, 1));
    content->SetPivot(Vector2(0.5f, 1));
    engine::Ref<engine::VerticalLayoutGroup> group = column->AddComponent<engine::VerticalLayoutGroup>();
    group->spacing = 6;
    // Rows keep the height their template set instead of being stretched by the group. Three rows
    // need three row heights plus two gaps of 6, so 12 units of spacing.
    group->childControlHeight = false;
    group->childForceExpandHeight = false;
    // The column starts with a height of 0; the fitter sets it to the total the layout group asks
    // for, which gives the view its scroll range.
    column->AddComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    view->content = content;
    view->viewport = RectOf(viewObject);

    engine::Ref<Unit::UnitScrollRectUI> scroll = viewObject->AddComponent<Unit::UnitScrollRectUI>();
    // The view already has its content and viewport at this point.
    scroll->ScrollRectObject(view);
    // Rows of the list are made from the template registered for MainMenuToDoListItemUI, which is
    // bound by this name and not by type.
    scroll->itemResc = UIResc(kContents, "MainMenuToDoListItemUI");
    list->unit_Scroll = scroll;
    return list;
}

engine::Ref<MainMenu::GoldenballRewardUI> MainMenuTodoTemplates::BuildGoldenballReward(
    const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> block = Rect(page, "GoldenballRewardUI", Vector2(-510, -190), Vector2(220, 160));
    AddImage(block, kBlockColor, false);
    engine::Ref<MainMenu::GoldenballRewardUI> box = block->AddComponent<MainMenu::GoldenballRewardUI>();
    // Added before the art and the texts so that it lies below them. It is separate from img_Box,
    // so the box can still be tapped when SetBoxOpenInfo hides the art, and the tap then leads to
    // the toast.
    box->btn_RewardBox = RowButton(block, "btn_RewardBox");
    engine::Ref<engine::Object> art = Rect(block, "img_Box", Vector2(0, 20), Vector2(96, 96));
    // A RawImage and not an Image, because Set_RewardBox assigns the item icon through
    // SetRawImage.
    engine::Ref<engine::RawImage> image = art->AddComponent<engine::RawImage>();
    // The art lies above the touch area and would otherwise catch the taps meant for
    // btn_RewardBox.
    image->raycastTarget = false;
    box->img_Box = image;
    // The counter counts on the text of its own object.
    engine::Ref<engine::Text> counter = Label(block, "tweenNumber", Vector2(-30, -55), Vector2(80, 30), 22);
    box->tweenNumber = counter->gameObject()->AddComponent<TweenNumberText>();
    box->tweenNumber->Text = counter;
    box->txt_RequiredGB = Label(block, "txt_RequiredGB", Vector2(40, -55), Vector2(80, 30), 22);
    // The badge and its number form one object, so SetBoxOpenInfo hides both when there is no
    // opening.
    box->go_OpenCount = Rect(block, "go_OpenCount", Vector2(80, 60), Vector2(40, 40));
    AddImage(box->go_OpenCount, Color(0.85f, 0.2f, 0.2f, 1), false);
    box->txt_OpenCount = Label(box->go_OpenCount, "txt_OpenCount", Vector2(0, 0), Vector2(40, 40), 22);
    return box;
}

// Only lays out and wires the entry: an opaque block, a touch area over all of it and two labels.
// The labels are added after the touch area, as in the rows.
engine::Ref<MainMenu::BaseModePlayUI> MainMenuTodoTemplates::BuildBaseModePlay(const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> block = Rect(page, "BaseModePlayUI", Vector2(-300, -190), Vector2(180, 160));
    AddImage(block, Color(0.18f, 0.42f, 0.85f, 1), false);
    engine::Ref<MainMenu::BaseModePlayUI> entry = block->AddComponent<MainMenu::BaseModePlayUI>();
    entry->btn_BaseMode = RowButton(block, "btn_BaseMode");
    entry->txt_GoldenBallCount = Label(block, "txt_GoldenBallCount", Vector2(0, 20), Vector2(170, 40), 24);
    entry->txt_ChargeInfo = Label(block, "txt_ChargeInfo", Vector2(0, -35), Vector2(170, 50), 16);
    return entry;
}
