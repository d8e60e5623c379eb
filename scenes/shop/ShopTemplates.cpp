/*
 * Builds the shop's screen objects in code. RegisterTemplates hands the block, pair and cell
 * builders to UITemplate under the names of the list's templates, while BuildSceneUI makes the
 * canvas, the page, the goods list and the tab bar straight away. Each builder creates its objects
 * and wires them into the fields of the component that drives them, so a new field needs its
 * object set here as well. Positions are offsets in reference-screen units, with y growing
 * upwards.
 */
#include "scenes/shop/ShopTemplates.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/shop/ShopCategoryTabUI.h"
#include "scenes/shop/ShopListGroupItemUI.h"
#include "scenes/shop/ShopListItemUI.h"
#include "scenes/shop/ShopListUI.h"
#include "scenes/shop/ShopMainUI.h"
#include "scenes/shop/ShopSceneUI.h"
#include "scenes/shop/ShopSmallListItemUI.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"
#include "ui/unit/UnitStringUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;
using ui_templates::Stretch;

const Color kBackground(0.06f, 0.08f, 0.14f, 1);
const Color kPanel(1, 1, 1, 0.06f);
const Color kCell(0.12f, 0.15f, 0.24f, 1);
const Color kMark(1, 0.8f, 0.2f, 1);
const Color kEvent(0.85f, 0.2f, 0.25f, 1);

// Callers use the result without a test, so the object must be a UI object, whose transform is a
// RectTransform.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// The call order sets each text's index in mStrings: the buy label is 0, and in a full cell the
// withdrawal text is 1 and its button's label 2. A new string belongs at the end, or the later
// indices shift.
void AddString(const engine::Ref<Unit::UnitStringUI>& strings, const engine::Ref<engine::Text>& text) {
    strings->mStrings.push_back({text, 0});
}

// The price: the currency icon, the sale price and, struck beside it, the list price.
engine::Ref<Unit::UnitShopCostInfoUI> CostInfo(const engine::Ref<engine::Object>& parent, Vector2 at) {
    engine::Ref<engine::Object> cost = Rect(parent, "unit_CostInfo", at, Vector2(280, 40));
    engine::Ref<Unit::UnitShopCostInfoUI> info = cost->AddComponent<Unit::UnitShopCostInfoUI>();
    info.Get()->unit_CostInfo.go_Cost = cost;
    engine::Ref<engine::Object> icon = Rect(cost, "img_CostIcon", Vector2(-60, 0), Vector2(32, 32));
    info.Get()->unit_CostInfo.img_CostIcon = AddImage(icon, Color::white, false);
    info.Get()->unit_CostInfo.txt_RealCostValue = Label(cost, "txt_RealCostValue", Vector2(20, 0), Vector2(120, 36), 24);
    // The list price has a group of its own, 30 units above the sale price, so it can be shown or
    // hidden without touching the icon and the sale price.
    engine::Ref<engine::Object> org = Rect(cost, "go_OrgGroup", Vector2(0, 30), Vector2(140, 24));
    info.Get()->unit_CostInfo.go_OrgGroup = org;
    info.Get()->unit_CostInfo.txt_OrgCostValue = Label(org, "txt_OrgCostValue", Vector2(0, 0), Vector2(140, 24), 18);
    return info;
}

// One goods cell of that size. Full cells carry the withdrawal part and three event slots; the
// halves of a pair show one event slot and no notice.
void BuildCell(const engine::Ref<engine::Object>& panel, Vector2 size, bool full) {
    // The panel is sized here, so BuildPair can create its halves with size zero. The children
    // take their sizes from the same argument, not from the panel's rect.
    RectOf(panel)->SetSizeDelta(size);
    engine::Ref<ShopListItemUI> cell = panel->AddComponent<ShopListItemUI>();
    engine::Ref<Unit::UnitStringUI> strings =
        Rect(panel, "unit_Strings", Vector2(0, 0), Vector2(0, 0))->AddComponent<Unit::UnitStringUI>();
    cell.Get()->unit_Strings = strings;
    // Edges measured from the panel's centre: a full cell 480 high has top 240 and bottom -240, a
    // half 234 high has 117 and -117. Parts placed from top or bottom keep their distance to that
    // edge in both sizes.
    const float top = size.y / 2;
    const float bottom = -size.y / 2;

    engine::Ref<engine::Object> shop = Stretch(panel, "go_ShopInfo");
    AddImage(shop, kCell, false);
    cell.Get()->go_ShopInfo = shop;
    engine::Ref<engine::Object> item = Rect(shop, "unit_ItemInfo", Vector2(0, top - 70), Vector2(size.x - 20, 60));
    engine::Ref<Unit::UnitItemUI> itemUI = item->AddComponent<Unit::UnitItemUI>();
    itemUI.Get()->txtName = Label(item, "txtName", Vector2(0, 0), Vector2(size.x - 20, 60), 24);
    cell.Get()->unit_ItemInfo = itemUI;
    engine::Ref<engine::Object> tag = Rect(shop, "img_TagIcon", Vector2(-size.x / 2 + 36, top - 24), Vector2(64, 32));
    cell.Get()->img_TagIcon = AddImage(tag, Color::white, false);

    engine::Ref<engine::Object> remain = Rect(shop, "go_RemainTime", Vector2(0, top - 120), Vector2(size.x - 20, 30));
    cell.Get()->go_RemainTime = remain;
    cell.Get()->txt_RemainTime = Label(remain, "txt_RemainTime", Vector2(0, 0), Vector2(size.x - 20, 30), 20);
    cell.Get()->txt_EventRemainCnt = Label(shop, "txt_EventRemainCnt", Vector2(0, top - 150), Vector2(size.x - 20, 30), 20);

    const int slots = full ? GoodsData::slotMaxCount : 1;
    // Slots stack upwards from above the buy button. In a full cell slot 0 sits at -240 + 170 =
    // -70 and slot 1 at -36; the step of 34 leaves 4 units between slots 30 high.
    for (int i = 0; i < slots; ++i) {
        engine::Ref<engine::Object> slot =
            Rect(shop, "go_EventInfo" + std::to_string(i), Vector2(0, bottom + 170 + 34.0f * static_cast<float>(i)),
                 Vector2(size.x - 40, 30));
        AddImage(slot, kEvent, false);
        // The slot and its text are pushed in the same pass, so one index names the same event in
        // go_EventInfo and txt_EventDesc.
        cell.Get()->go_EventInfo.push_back(slot);
        cell.Get()->txt_EventDesc.push_back(Label(slot, "txt_EventDesc", Vector2(0, 0), Vector2(size.x - 40, 30), 18));
    }

    engine::Ref<engine::Text> buyLabel;
    cell.Get()->btn_ShopBuy = MakeButton(shop, "btn_ShopBuy", Vector2(0, bottom + 60), Vector2(size.x - 40, 96), &buyLabel);
    // The label moves up by 28 to leave the button's middle to the price, which is placed at -16.
    RectOf(buyLabel->gameObject())->SetAnchoredPosition(Vector2(0, 28));
    buyLabel->fontSize = 20;
    AddString(strings, buyLabel);
    // The price is a child of the buy button, so it moves and hides with it.
    cell.Get()->unit_CostInfo = CostInfo(cell->btn_ShopBuy->gameObject(), Vector2(0, -16));

    // Same place and size as the buy button, so one can stand in for the other. It starts hidden,
    // and a cell shows the buy button until told otherwise.
    engine::Ref<engine::Object> free = Rect(shop, "go_BtnFreeGroup", Vector2(0, bottom + 60), Vector2(size.x - 40, 96));
    cell.Get()->go_BtnFreeGroup = free;
    cell.Get()->btn_UseItem = MakeButton(free, "btn_UseItem", Vector2(0, 0), Vector2(size.x - 40, 96), nullptr);
    free->SetActive(false);

    // A half ends here: go_WithdrawalInfo, txt_Withdrawal and btn_Withdrawal stay unset and the
    // strings hold the buy label alone.
    if (!full) return;
    // A sibling of go_ShopInfo, not its child, stretched over the whole panel, so the notice can
    // be shown while the goods part is hidden. It starts hidden.
    engine::Ref<engine::Object> withdrawal = Stretch(panel, "go_WithdrawalInfo");
    AddImage(withdrawal, kPanel, false);
    cell.Get()->go_WithdrawalInfo = withdrawal;
    cell.Get()->txt_Withdrawal = Label(withdrawal, "txt_Withdrawal", Vector2(0, 60), Vector2(size.x - 30, 240), 22);
    AddString(strings, cell->txt_Withdrawal);
    engine::Ref<engine::Text> openLabel;
    cell.Get()->btn_Withdrawal =
        MakeButton(withdrawal, "btn_Withdrawal", Vector2(0, bottom + 60), Vector2(size.x - 40, 80), &openLabel);
    openLabel->fontSize = 24;
    AddString(strings, openLabel);
    withdrawal->SetActive(false);
}

// A block: its own rect lays its cells out side by side and sizes itself to them.
void BuildGroup(const engine::Ref<engine::Object>& panel) {
    // The width starts at 0 because the list's content row sets it from the block's preferred
    // width. With two cells that is 24 + 320 + 12 + 320 + 24 = 700.
    RectOf(panel)->SetSizeDelta(Vector2(0, ShopTemplates::kCellHeight));
    AddImage(panel, kPanel, false);
    engine::Ref<engine::HorizontalLayoutGroup> row = panel->AddComponent<engine::HorizontalLayoutGroup>();
    row->padding.left = ShopTemplates::kBlockPadding;
    row->padding.right = ShopTemplates::kBlockPadding;
    row->spacing = ShopTemplates::kCellSpacing;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // Cells keep the size their own builder gave them; with width or height control on, the row
    // would resize them.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    engine::Ref<ShopListGroupItemUI> group = panel->AddComponent<ShopListGroupItemUI>();
    // The block's own rect is the parent for its cells, as the row layout arranges only direct
    // children of the object it sits on.
    group.Get()->rtParent = RectOf(panel);
}

// Two halves stacked in the place of one cell.
void BuildPair(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(Vector2(ShopTemplates::kCellWidth, ShopTemplates::kCellHeight));
    engine::Ref<ShopSmallListItemUI> pair = panel->AddComponent<ShopSmallListItemUI>();
    // Each half is (480 - 12) / 2 = 234 high. The centres lie at +123 and -123, so the upper half
    // spans 6 to 240 and the lower -240 to -6, with the cell spacing of 12 between them.
    const float half = (ShopTemplates::kCellHeight - ShopTemplates::kCellSpacing) / 2;
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::Object> cell =
            Rect(panel, "ShopListItemUI" + std::to_string(i),
                 Vector2(0, (i == 0 ? 1.0f : -1.0f) * (half + ShopTemplates::kCellSpacing) / 2), Vector2(0, 0));
        BuildCell(cell, Vector2(ShopTemplates::kCellWidth, half), false);
        // BuildCell must have run by now, since it adds the component fetched here. The upper half
        // goes in first, so ShopSmallListItemUI puts entry 0 on top.
        pair.Get()->uiGoodsLst.push_back(cell->GetComponent<ShopListItemUI>());
    }
}

void BuildTabBar(const engine::Ref<engine::Object>& page, const engine::Ref<ShopMainUI>& main) {
    engine::Ref<engine::Object> bar = Rect(page, "ShopCategoryTabUI", Vector2(0, -300), Vector2(1200, 72));
    AddImage(bar, kPanel, false);
    engine::Ref<ShopCategoryTabUI> tabs = bar->AddComponent<ShopCategoryTabUI>();
    // Object names count from 1 while the index in uiCategoryTab counts from 0: tog_Category1 is
    // tab 0. Tabs are 220 wide in steps of 240, starting at -480, and the bar of 1200 has room for
    // five of them.
    for (int i = 0; i < ShopCategoryTabUI::kTabCount; ++i) {
        ShopCategoryTabUI::ShopCategoryTabInfo info;
        info.tog_Category = MakeButton(bar, "tog_Category" + std::to_string(i + 1),
                                       Vector2(-480 + 240.0f * static_cast<float>(i), 0), Vector2(220, 60),
                                       &info.txt_CategoryTitle);
        info.txt_CategoryTitle->fontSize = 24;
        // The mark is centred at -33 and 6 high, so it spans -36 to -30: right under the button,
        // whose lower edge is at -30, and down to the lower edge of the bar.
        info.go_ActiveBtn = Rect(info.tog_Category->gameObject(), "go_ActiveBtn", Vector2(0, -33), Vector2(220, 6));
        AddImage(info.go_ActiveBtn, kMark, false);
        info.go_ActiveBtn->SetActive(false);
        // The list gets a copy, so every field of info has to be set before this line.
        tabs.Get()->uiCategoryTab.push_back(info);
    }
    main.Get()->uiCategoryTab = tabs;
}

// The list: a horizontal scroll view whose content lines the blocks up and fits them.
void BuildList(const engine::Ref<engine::Object>& page, const engine::Ref<ShopMainUI>& main) {
    engine::Ref<engine::Object> view =
        Rect(page, "ShopListUI", Vector2(0, 30), Vector2(ShopTemplates::kListWidth, ShopTemplates::kCellHeight + 20));
    AddImage(view, Color(0, 0, 0, 0.25f));
    // Clips the blocks that reach past the view's edges while the list scrolls.
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::Object> holder = engine::Object::CreateUI("Content");
    holder->SetParent(view, false);
    engine::Ref<engine::RectTransform> content = RectOf(holder);
    // Anchors and pivot sit at the left middle, so the content starts at the view's left edge and
    // grows to the right as blocks are added. Scroll distances can then be counted from the first
    // block.
    content->SetAnchorMin(Vector2(0, 0.5f));
    content->SetAnchorMax(Vector2(0, 0.5f));
    content->SetPivot(Vector2(0, 0.5f));
    content->SetSizeDelta(Vector2(0, ShopTemplates::kCellHeight));
    content->SetAnchoredPosition(Vector2(0, 0));
    engine::Ref<engine::HorizontalLayoutGroup> row = holder->AddComponent<engine::HorizontalLayoutGroup>();
    row->spacing = ShopTemplates::kBlockSpacing;
    row->childAlignment = engine::TextAnchor::MiddleLeft;
    // Gives each block its preferred width, which comes from the block's own row layout; without
    // it the blocks would keep their initial width of 0. Heights are left as BuildGroup set them.
    row->childControlWidth = true;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    // Makes the content as wide as its blocks together, which gives the scroll view its range.
    // Blocks of 700, 700 and 368 make 1768, so a view of 1200 can scroll by 568.
    holder->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = RectOf(view);
    scroll->horizontal = true;
    scroll->vertical = false;
    engine::Ref<Unit::UnitScrollRectUI> unit = view->AddComponent<Unit::UnitScrollRectUI>();
    unit->ScrollRectObject(scroll);
    // The view's own pool stays empty; the blocks come from the list's pools.
    unit->itemResc = UIResc("Shop", "ShopListGroupItemUI");
    engine::Ref<ShopListUI> list = view->AddComponent<ShopListUI>();
    list.Get()->unit_ShopListScroll = unit;
    main.Get()->uiShopList = list;
}

void BuildMainPage(const engine::Ref<engine::Object>& page) {
    ui_templates::StretchRect(page);
    AddImage(page, kBackground);
    // The component has to exist before the list and the tab bar are built, as each of them stores
    // itself in one of its fields.
    engine::Ref<ShopMainUI> main = page->AddComponent<ShopMainUI>();
    BuildList(page, main);
    BuildTabBar(page, main);
    // Hidden from the start; ShopSceneUI::Active_MainUI shows the page after filling it.
    page->SetActive(false);
}

} // namespace

void ShopTemplates::RegisterTemplates() {
    // The lambdas below capture the size by value, because a template may be built long after this
    // function has returned.
    const Vector2 cell(kCellWidth, kCellHeight);
    UITemplate::Register("UI/Shop/ShopListGroupItemUI", BuildGroup);
    UITemplate::Register("UI/Shop/ShopSmallListItemUI", BuildPair);
    UITemplate::Register("UI/Shop/ShopListSpecialItemUI",
                         [cell](const engine::Ref<engine::Object>& panel) { BuildCell(panel, cell, true); });
    // The same full cell as the special one, so it too carries the hidden withdrawal part.
    UITemplate::Register("UI/Shop/ShopLargeListItemUI",
                         [cell](const engine::Ref<engine::Object>& panel) { BuildCell(panel, cell, true); });
}

engine::Ref<ShopSceneUI> ShopTemplates::BuildSceneUI() {
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("ShopSceneUI");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
    // The fixed sizes and offsets of the builders are in units of the reference resolution, and
    // the scaler fits them to the real screen.
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(MainUI::kReferenceWidth, MainUI::kReferenceHeight);
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // The page takes the enum value's name because ShopSceneUI::Init finds it by that name. It
    // must exist before Init runs.
    engine::Ref<engine::Object> page = Stretch(canvas, engine::EnumName(ShopSceneUI::UIType::ShopMainUI));
    BuildMainPage(page);
    return canvas->AddComponent<ShopSceneUI>();
}
