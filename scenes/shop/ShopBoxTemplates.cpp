// The templates of the shop's boxes and opening effects, built in code: the purchase box with its
// single and package views, content rows and three buy slots; the probability box and its rows;
// the text result box; and the two opening effects with their pages, the one-by-one reward and
// the final grids.
#include "scenes/shop/ShopBoxTemplates.h"

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/MainMenu/GoldenBallOpenEffectBoxUI.h"
#include "scenes/shop/ShopBuyResultBoxUI.h"
#include "scenes/shop/ShopDetailInfoItemUI.h"
#include "scenes/shop/ShopOpenEffectBoxUI.h"
#include "scenes/shop/ShopProbInfoBoxUI.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/controls/SliderUI.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitIconUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitPitchUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"
#include "ui/unit/UnitSkillUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/UnitStringUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

// Paired with a row's name in RowList to identify the row template. The two row templates are
// registered under UI/Shop at the end of the file, so the names have to stay in step.
constexpr const char* kShop = "Shop";
constexpr int kStatRows = 5;
constexpr int kPitchRows = 5;
constexpr int kSkillRows = 2;
// The same number as GoodsData::slotMaxCount, but the two are not linked in code; change them
// together.
constexpr int kBuySlots = 3;
// The reward grids' spacing is worked out for ten slots, so another count also needs a new step
// and start position.
constexpr int kBaseRewardSlots = 10;
constexpr int kBonusRewardSlots = 10;

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    // The cast narrows the object's general transform to the UI kind, so this is meant for objects
    // made as UI elements.
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// A caption of the label list.
void Caption(const engine::Ref<Unit::UnitStringUI>& strings, const engine::Ref<engine::Object>& parent,
             const std::string& name, Vector2 position, Vector2 size, int fontSize = 24) {
    // The entry is appended, so the order of Caption and Button calls decides the index of a
    // label. A call inserted in the middle shifts the labels after it, and the "Label N" notes in
    // the builders record the indexes expected.
    strings->mStrings.push_back({Label(parent, name, position, size, fontSize), 0});
}

// A button whose label, when a list is given, is the list's next entry.
engine::Ref<engine::Button> Button(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size, const engine::Ref<Unit::UnitStringUI>& strings) {
    // MakeButton hands the text back through this reference, which is needed even without a list
    // because the font size is set on it.
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button = ui_templates::MakeButton(parent, name, position, size, &label);
    label->fontSize = 24;
    // Without a list the button takes no index, so close and buy buttons can be added without
    // renumbering the captions.
    if (strings) strings->mStrings.push_back({label, 0});
    return button;
}

// An item widget: its icon over its name.
engine::Ref<Unit::UnitItemUI> ItemWidget(const engine::Ref<engine::Object>& parent, const std::string& name,
                                         Vector2 position, float iconSize) {
    // The holder is 80 wider and 50 taller than the icon to leave room for the name. An icon size
    // of 200 gives a 280 by 250 holder with the icon raised by 20 and the name centred at -105.
    engine::Ref<engine::Object> holder = Rect(parent, name, position, Vector2(iconSize + 80, iconSize + 50));
    engine::Ref<Unit::UnitItemUI> item = holder->AddComponent<Unit::UnitItemUI>();
    engine::Ref<engine::Object> iconRoot = Rect(holder, "goIconRoot", Vector2(0, 20), Vector2(iconSize, iconSize));
    item->goIconRoot = iconRoot;
    // The icon component and its image sit on the same object as goIconRoot, so switching that
    // object off hides the whole icon but not the name.
    item->unitIcon = iconRoot->AddComponent<Unit::UnitIconUI>();
    item->unitIcon->imgIcon = AddImage(iconRoot, Color::white, false);
    item->txtName = Label(holder, "txtName", Vector2(0, -iconSize / 2 - 5), Vector2(iconSize + 80, 36), 22);
    return item;
}

// A price in one currency: the small icon, the sale price and, struck beside it, the list price.
engine::Ref<Unit::UnitShopCostInfoUI> CostWidget(const engine::Ref<engine::Object>& parent, Vector2 position) {
    engine::Ref<engine::Object> holder = Rect(parent, "unit_CostInfo", position, Vector2(240, 40));
    engine::Ref<Unit::UnitShopCostInfoUI> cost = holder->AddComponent<Unit::UnitShopCostInfoUI>();
    // A reference into the component, so the assignments below fill the widget itself; a copy
    // would be lost on return.
    UnitS::ShopCost& parts = cost->unit_CostInfo;
    parts.go_Cost = Rect(holder, "go_Cost", Vector2(0, 0), Vector2(240, 40));
    parts.img_CostIcon = AddImage(Rect(parts.go_Cost, "img_CostIcon", Vector2(-90, 0), Vector2(32, 32)), Color::white, false);
    parts.txt_RealCostValue = Label(parts.go_Cost, "txt_RealCostValue", Vector2(20, 0), Vector2(140, 36), 24);
    // The list price hangs on the holder, not on go_Cost, so it can be hidden for an entry without
    // a discount while the sale price stays.
    parts.go_OrgGroup = Rect(holder, "go_OrgGroup", Vector2(0, 34), Vector2(200, 26));
    parts.txt_OrgCostValue = Label(parts.go_OrgGroup, "txt_OrgCostValue", Vector2(0, 0), Vector2(200, 26), 18);
    parts.txt_OrgCostValue->color = Color(0.7f, 0.7f, 0.7f, 1);
    return cost;
}

// A pooled list of rows of the template, in a masked view scrolling along one axis.
engine::Ref<Unit::UnitScrollRectUI> RowList(const engine::Ref<engine::Object>& parent, const std::string& name,
                                            Vector2 position, Vector2 size, const char* rowName, bool horizontal,
                                            float spacing) {
    engine::Ref<engine::Object> view = Rect(parent, name, position, size);
    AddImage(view, Color(0, 0, 0, 0.35f));
    // Clips the rows that lie outside the view while the content moves behind it.
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->horizontal = horizontal;
    scroll->vertical = !horizontal;
    engine::Ref<engine::Object> holder = engine::Object::CreateUI("Content");
    holder->SetParent(view, false);
    engine::Ref<engine::RectTransform> content = RectOf(holder);
    if (horizontal) {
        // Anchored to the left edge over the full height, with the pivot on the left, so added
        // width extends to the right and the first row stays at the start.
        content->SetAnchorMin(Vector2(0, 0));
        content->SetAnchorMax(Vector2(0, 1));
        content->SetPivot(Vector2(0, 0.5f));
        // The height of 0 is relative to the stretched anchors and means as tall as the view; the
        // width starts at the view's own.
        content->SetSizeDelta(Vector2(size.x, 0));
        auto row = holder->AddComponent<engine::HorizontalLayoutGroup>();
        row->spacing = spacing;
        // The group spaces the rows but leaves their size alone, so the size set by the row
        // template holds. Detail rows 180 wide with a spacing of 8 start 188 apart.
        row->childControlWidth = row->childControlHeight = false;
        row->childForceExpandWidth = row->childForceExpandHeight = false;
    } else {
        // The same arrangement turned downwards: anchored to the top edge over the full width,
        // with the pivot at the top, so added height extends down.
        content->SetAnchorMin(Vector2(0, 1));
        content->SetAnchorMax(Vector2(1, 1));
        content->SetPivot(Vector2(0.5f, 1));
        content->SetSizeDelta(Vector2(0, size.y));
        auto column = holder->AddComponent<engine::VerticalLayoutGroup>();
        column->spacing = spacing;
        column->childControlWidth = column->childControlHeight = false;
        column->childForceExpandWidth = column->childForceExpandHeight = false;
    }
    // Content and viewport are set before the scroll rect is handed to the list, so it is complete
    // at that call.
    scroll->content = content;
    scroll->viewport = RectOf(view);
    engine::Ref<Unit::UnitScrollRectUI> list = view->AddComponent<Unit::UnitScrollRectUI>();
    list->ScrollRectObject(scroll);
    // Rows are not built here; the list is given the resource of the row template to make them
    // from.
    list->itemResc = UIResc(kShop, rowName);
    return list;
}

// The dim, the frame and the content holder with its label list.
template <class Box>
engine::Ref<engine::Object> BoxBase(const engine::Ref<engine::Object>& panel, PopupFrameUI::Type type, int titleID,
                                    engine::Ref<Box>& box) {
    // Box can be a type that has uiFrame and unit_Strings members. The new component is returned
    // through the box parameter, while the return value is the holder for the box's own controls.
    ui_templates::StretchRect(panel);
    // The dim behind the box takes every touch outside it.
    AddImage(panel, Color(0, 0, 0, 0.6f));
    box = panel->AddComponent<Box>();
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = type;
    // The title travels as a text id on the frame, so it takes no place in the label list and the
    // boxes' numbering starts at 0 with their own controls.
    frame->titleID = titleID;
    box->uiFrame = frame;
    engine::Ref<engine::Object> content = ui_templates::Stretch(panel, "Content");
    // The list starts empty, and the builders fill it in index order.
    box->unit_Strings = content->AddComponent<Unit::UnitStringUI>();
    return content;
}

// ---- purchase box

void BuildPurchaseBox(const engine::Ref<engine::Object>& panel) {
    engine::Ref<ShopPurchaseBoxUI> box;
    engine::Ref<engine::Object> content = BoxBase(panel, PopupFrameUI::Type::Middle_Large, ShopPurchaseBoxUI::kTitleID, box);
    // Label 0: the contents' caption.
    Caption(box->unit_Strings, content, "Label0", Vector2(-380, 250), Vector2(300, 36));

    // The single view and the package view are centred on the same spot, so one of them has to be
    // hidden. The template starts with the single view shown and the package view off.
    box->go_SingleItem = Rect(content, "go_SingleItem", Vector2(0, 90), Vector2(1000, 300));
    box->unit_ItemInfo = ItemWidget(box->go_SingleItem, "unit_ItemInfo", Vector2(0, 20), 200);
    box->go_EventGroup = Rect(box->go_SingleItem, "go_EventGroup", Vector2(0, -130), Vector2(800, 40));
    box->txt_EventDesc = Label(box->go_EventGroup, "txt_EventDesc", Vector2(0, 0), Vector2(800, 40), 22);
    // Stays off until there is an event text to show, so an entry without an event leaves no empty
    // line.
    box->go_EventGroup->SetActive(false);

    box->go_PackageItem = Rect(content, "go_PackageItem", Vector2(0, 90), Vector2(1100, 320));
    // Also a reference into the box, so the package parts are stored directly in it.
    ShopPurchaseBoxUI::PackageInfoUI& package = box->packageInfoUI;
    package.txt_ItemName = Label(box->go_PackageItem, "txt_ItemName", Vector2(0, 140), Vector2(800, 40), 30);
    package.txt_Desc = Label(box->go_PackageItem, "txt_Desc", Vector2(0, 100), Vector2(1000, 32), 22);
    package.unit_Scroll =
        RowList(box->go_PackageItem, "unit_Scroll", Vector2(0, -40), Vector2(1080, 240), "ShopDetailInfoItemUI", true, 8);
    // Switched off after its children are in place, as the counterpart of the single view above.
    box->go_PackageItem->SetActive(false);

    // Label 1: the probability button.
    box->go_ProbGroup = Rect(content, "go_ProbGroup", Vector2(440, 250), Vector2(200, 50));
    // Takes index 1 because Label0 was added first. The surrounding go_ProbGroup allows the button
    // to be hidden as a group.
    box->btn_Probability = Button(box->go_ProbGroup, "btn_Probability", Vector2(0, 0), Vector2(200, 50), box->unit_Strings);

    for (int i = 0; i < kBuySlots; ++i) {
        // The slots are centred at -360, 0 and 360. At a width of 320 that leaves 40 between
        // neighbours.
        const float x = -360 + 360.0f * static_cast<float>(i);
        engine::Ref<engine::Object> slot = Rect(content, "uiBuyOption" + std::to_string(i), Vector2(x, -210), Vector2(320, 150));
        ShopPurchaseBoxUI::ShopCostInfo info;
        info.txt_Count = Label(slot, "txt_Count", Vector2(0, 50), Vector2(300, 36), 26);
        // Passed no list because the face of this button is the cost widget placed on it in the
        // next step, not a caption.
        info.btn_Buy = Button(slot, "btn_Buy", Vector2(0, -20), Vector2(280, 70), nullptr);
        info.unit_CostInfo = CostWidget(info.btn_Buy->gameObject(), Vector2(0, 0));
        // The list takes a copy, so the parts must be filled in before this point. The position in
        // the list equals the slot number i.
        box->uiBuyOpyions.push_back(info);
    }
    box->btn_Close = Button(content, "btn_Close", Vector2(560, 300), Vector2(60, 60), nullptr);
}

void BuildDetailRow(const engine::Ref<engine::Object>& panel) {
    // This size is kept by the layout group. The 230 height fits in the package view's 240.
    RectOf(panel)->SetSizeDelta(Vector2(180, 230));
    engine::Ref<ShopDetailInfoItemUI> row = panel->AddComponent<ShopDetailInfoItemUI>();
    row->go_PlayerGroup = Rect(panel, "go_PlayerGroup", Vector2(0, 15), Vector2(170, 200));
    // An empty holder for a player card; 140 by 196 is the same 1 to 1.4 proportion that
    // RewardInfo uses for its cards.
    row->go_cardRoot = Rect(row->go_PlayerGroup, "go_cardRoot", Vector2(0, 0), Vector2(140, 196));
    // Shares its place with go_PlayerGroup and neither is switched off here, so the code that
    // fills the row must leave one of them shown.
    row->go_ItemGroup = Rect(panel, "go_ItemGroup", Vector2(0, 15), Vector2(170, 200));
    row->unit_ItemInfo = ItemWidget(row->go_ItemGroup, "unit_ItemInfo", Vector2(0, 10), 110);
    row->txt_Count = Label(panel, "txt_Count", Vector2(0, -100), Vector2(170, 30), 22);
}

// ---- probability box

void BuildProbBox(const engine::Ref<engine::Object>& panel) {
    engine::Ref<ShopProbInfoBoxUI> box;
    engine::Ref<engine::Object> content = BoxBase(panel, PopupFrameUI::Type::Middle, ShopProbInfoBoxUI::kTitleID, box);
    // Label 0: the OK button; 1: the chance column's caption.
    box->btn_Ok = Button(content, "btn_Ok", Vector2(0, -270), Vector2(220, 56), box->unit_Strings);
    // The x of 250 repeats the offset of txt_ProbValue in the row template, which puts the caption
    // over the chance column; move them together.
    Caption(box->unit_Strings, content, "Label1", Vector2(250, 220), Vector2(200, 32), 22);
    // Rows 44 high with a spacing of 4 start 48 apart, so nine rows take 428 of the 440 visible
    // before scrolling is needed.
    box->unit_Scroll = RowList(content, "unit_Scroll", Vector2(0, -20), Vector2(800, 440), "ShopProbInfoItemUI", false, 4);
    box->btn_Close = Button(content, "btn_Close", Vector2(440, 270), Vector2(60, 60), nullptr);
}

void BuildProbRow(const engine::Ref<engine::Object>& panel) {
    RectOf(panel)->SetSizeDelta(Vector2(780, 44));
    AddImage(panel, Color(1, 1, 1, 0.08f), false);
    engine::Ref<ShopProbInfoItemUI> row = panel->AddComponent<ShopProbInfoItemUI>();
    // The name covers -380 to 140 and the value 140 to 360, so the two columns meet without
    // overlapping; widening one means narrowing the other.
    row->txt_GoodsName = Label(panel, "txt_GoodsName", Vector2(-120, 0), Vector2(520, 40), 22);
    row->txt_ProbValue = Label(panel, "txt_ProbValue", Vector2(250, 0), Vector2(220, 40), 22);
}

// ---- text result box

void BuildResultBox(const engine::Ref<engine::Object>& panel) {
    engine::Ref<ShopBuyResultBoxUI> box;
    engine::Ref<engine::Object> content = BoxBase(panel, PopupFrameUI::Type::Middle, ShopBuyResultBoxUI::kTitleID, box);
    // Label 0: the OK button; 1: the caption.
    box->btn_Ok = Button(content, "btn_Ok", Vector2(0, -240), Vector2(220, 56), box->unit_Strings);
    Caption(box->unit_Strings, content, "Label1", Vector2(0, 200), Vector2(800, 36));
    // One text area takes the whole result, and there is no scroll view around it.
    box->txt_TempResult = Label(content, "txt_TempResult", Vector2(0, -10), Vector2(800, 360), 24);
    box->btn_Close = Button(content, "btn_Close", Vector2(440, 250), Vector2(60, 60), nullptr);
}

// ---- opening effects

// One reward display: the card with its stats, pitches and skills, or the item with its name.
ShopOpenEffectBoxUI::ItemListInfoUI RewardInfo(const engine::Ref<engine::Object>& parent, const std::string& name,
                                               Vector2 position, float width, bool detailed) {
    // Everything is sized from width, so one function serves the large page and the small grid
    // slots. A width of 240 gives a height of 336, and a detailed main area 624 wide.
    ShopOpenEffectBoxUI::ItemListInfoUI info;
    const float height = width * 1.4f;
    info.go_MainInfo = Rect(parent, name, position, Vector2(detailed ? width * 2.6f : width, height));
    // In the detailed layout the card moves left to make room for the details. With a width of 240
    // the card is centred at -168 and covers -288 to -48, while the details are centred at 144 and
    // cover 0 to 288.
    const float cardX = detailed ? -width * 0.7f : 0;
    info.go_PlayerRoot = Rect(info.go_MainInfo, "go_PlayerRoot", Vector2(cardX, 0), Vector2(width, height));
    // Beside the card on the one-by-one page, under it in a grid slot.
    const Vector2 infoAt = detailed ? Vector2(width * 0.6f, 0) : Vector2(0, -height * 0.9f);
    info.go_PlayerInfo = Rect(info.go_MainInfo, "go_PlayerInfo", infoAt, Vector2(width * 1.2f, height));
    engine::Ref<engine::Object> stats = Rect(info.go_PlayerInfo, "unitStatUI", Vector2(0, height * 0.25f),
                                             Vector2(width * 1.2f, height * 0.5f));
    info.unitStatUI = stats->AddComponent<Unit::UnitStatUI>();
    for (int r = 0; r < kStatRows; ++r) {
        // The five rows lie evenly around the middle of the block. With a height of 336 they are
        // at 67.2, 33.6, 0, -33.6 and -67.2.
        const float y = height * 0.2f - static_cast<float>(r) * height * 0.1f;
        // The rows are added with the stat None, so they are blank places whose stat is still to
        // be set. The value text is passed before the name text.
        info.unitStatUI->Add(UnitEnum::PlayerStat::None,
                             Label(stats, "txtStat" + std::to_string(r), Vector2(width * 0.4f, y), Vector2(width * 0.3f, 24), 18),
                             Label(stats, "txtName" + std::to_string(r), Vector2(-width * 0.2f, y), Vector2(width * 0.7f, 24), 18));
    }
    engine::Ref<engine::Object> pitches = Rect(info.go_PlayerInfo, "unitPitchUI", Vector2(0, -height * 0.15f),
                                               Vector2(width * 1.2f, height * 0.3f));
    info.unitPitchUI = pitches->AddComponent<Unit::UnitPitchUI>();
    for (int r = 0; r < kPitchRows; ++r) {
        // The five lines run from 0.12 to -0.12 of the height. At 336 they are about 20.2 apart,
        // just over the line height of 20.
        const float y = height * 0.12f - static_cast<float>(r) * height * 0.06f;
        engine::Ref<engine::Object> line = Rect(pitches, "Pitch" + std::to_string(r), Vector2(0, y), Vector2(width * 1.2f, 20));
        UnitS::Pitch pitch;
        pitch.img_Grade = AddImage(Rect(line, "img_Grade", Vector2(-width * 0.5f, 0), Vector2(18, 18)), Color::white, false);
        // Put at the same place as the grade image and made after it, so the grade text lies on
        // top of the badge.
        pitch.text_Grade = Label(line, "text_Grade", Vector2(-width * 0.5f, 0), Vector2(18, 18), 14);
        pitch.text_Name = Label(line, "text_Name", Vector2(-width * 0.1f, 0), Vector2(width * 0.6f, 20), 14);
        pitch.text_Speed = Label(line, "text_Speed", Vector2(width * 0.4f, 0), Vector2(width * 0.4f, 20), 14);
        info.unitPitchUI->pitchs.push_back(pitch);
    }
    engine::Ref<engine::Object> skills = Rect(info.go_PlayerInfo, "unitSkillUI", Vector2(0, -height * 0.4f),
                                              Vector2(width * 1.2f, height * 0.16f));
    info.unitSkillUI = skills->AddComponent<Unit::UnitSkillUI>();
    for (int r = 0; r < kSkillRows; ++r) {
        // Two rows, one 0.04 of the height above the middle and one as far below; a third would
        // fall outside this even spread.
        const float y = height * 0.04f - static_cast<float>(r) * height * 0.08f;
        UnitS::PlayerSkill skill;
        skill.imgSkills = AddImage(Rect(skills, "imgSkill" + std::to_string(r), Vector2(-width * 0.5f, y), Vector2(20, 20)),
                                   Color::white, false);
        skill.txt_Info = Label(skills, "txt_Info" + std::to_string(r), Vector2(0.1f * width, y), Vector2(width, 20), 14);
        info.unitSkillUI->playerSkill.push_back(skill);
    }
    // The details start hidden, because a reward may be an item, which has no stats, pitches or
    // skills.
    info.go_PlayerInfo->SetActive(false);
    // Centred even in the detailed layout, where the card stands to the left. The card root and
    // the item root both start active, so showing a reward means switching one of them off.
    info.go_ItemRoot = Rect(info.go_MainInfo, "go_ItemRoot", Vector2(0, 0), Vector2(width, height));
    info.unit_ItemInfo = ItemWidget(info.go_ItemRoot, "unit_ItemInfo", Vector2(0, 0), width * 0.7f);
    // The item's name line is the item widget's name text.
    info.go_ItemName = info.unit_ItemInfo->txtName->gameObject();
    return info;
}

// The full-screen dim and the label list of an effect.
template <class Box>
engine::Ref<Box> EffectBase(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddImage(panel, Color(0, 0, 0, 0.85f));
    engine::Ref<Box> box = panel->AddComponent<Box>();
    // Unlike in BoxBase, the list sits on the panel itself, and there is no popup frame. One list
    // serves the texts of the whole effect, so the numbering runs on from page to page.
    box->unit_Strings = panel->AddComponent<Unit::UnitStringUI>();
    return box;
}

// A page: a stretched object, hidden until its state shows it.
engine::Ref<engine::Object> Page(const engine::Ref<engine::Object>& panel, const std::string& name) {
    engine::Ref<engine::Object> page = ui_templates::Stretch(panel, name);
    // The builders add children after this call, so a page is put together while it is inactive.
    // The box has to activate a page to show it.
    page->SetActive(false);
    return page;
}

// A touch target over the whole page, behind its other controls.
engine::Ref<engine::Button> TouchArea(const engine::Ref<engine::Object>& page, const std::string& name) {
    // Call this before adding the page's other controls: later children lie in front, and a touch
    // area made last would cover the buttons.
    engine::Ref<engine::Object> area = ui_templates::Stretch(page, name);
    // Fully transparent, yet needed: the image is what gives the button a surface to be touched
    // on.
    AddImage(area, Color(0, 0, 0, 0));
    return area->AddComponent<engine::Button>();
}

void BuildShopEffect(const engine::Ref<engine::Object>& panel) {
    engine::Ref<ShopOpenEffectBoxUI> box = EffectBase<ShopOpenEffectBoxUI>(panel);
    // The notes below give the index of each label, and the indexes depend on the order of the
    // calls, not on the object names.
    const engine::Ref<Unit::UnitStringUI>& labels = box->unit_Strings;

    // Opening page. Labels 0: the title; 1: the open button; 2: the show-all button.
    box->go_OpenShopItem = Page(panel, "go_OpenShopItem");
    Caption(labels, box->go_OpenShopItem, "Label0", Vector2(0, 280), Vector2(900, 50), 36);
    box->unit_ItemInfo = ItemWidget(box->go_OpenShopItem, "unit_ItemInfo", Vector2(0, 60), 240);
    box->txt_ItemCount = Label(box->go_OpenShopItem, "txt_ItemCount", Vector2(0, -120), Vector2(200, 50), 36);
    box->btn_ItemOpen = Button(box->go_OpenShopItem, "btn_ItemOpen", Vector2(-160, -240), Vector2(260, 70), labels);
    // The box keeps the object of this button and not the button component, so it can be switched
    // off as a whole when there is nothing more to show.
    box->go_ShowAllBtn = Button(box->go_OpenShopItem, "go_ShowAllBtn", Vector2(160, -240), Vector2(260, 70), labels)->gameObject();

    // One-by-one page. Labels 3: the remaining count's caption; 4: the touch hint.
    box->go_ShowItemEach = Page(panel, "go_ShowItemEach");
    // First child of the page, so the skip button made further down stays in front and can be
    // pressed.
    box->btn_ShowNextItem = TouchArea(box->go_ShowItemEach, "btn_ShowNextItem");
    box->uiShowItemInfo = RewardInfo(box->go_ShowItemEach, "uiShowItemInfo", Vector2(0, 40), 240, true);
    box->go_RemainItemInfo = Rect(box->go_ShowItemEach, "go_RemainItemInfo", Vector2(-480, 280), Vector2(260, 50));
    // A child of go_RemainItemInfo, so the caption and the number next to it disappear together.
    Caption(labels, box->go_RemainItemInfo, "Label3", Vector2(-50, 0), Vector2(160, 44));
    box->txt_RemainCount = Label(box->go_RemainItemInfo, "txt_RemainCount", Vector2(80, 0), Vector2(80, 44), 30);
    Caption(labels, box->go_ShowItemEach, "Label4", Vector2(0, -300), Vector2(600, 36), 22);
    // No text is asked for and no list is given, so the skip button does not move the numbers of
    // the labels that follow.
    box->go_SkipBtn = ui_templates::MakeButton(box->go_ShowItemEach, "go_SkipBtn", Vector2(500, 280), Vector2(180, 56), nullptr)
                          ->gameObject();

    // Final page: two rows of five. Labels 5: the touch hint; 6: the next-page button.
    box->go_FinalResult = Page(panel, "go_FinalResult");
    engine::Ref<engine::Button> touch = TouchArea(box->go_FinalResult, "go_TouchScreenBtn");
    box->go_TouchScreenBtn = touch->gameObject();
    // Placed on the touch area itself, so the hint is hidden together with the area it speaks of.
    Caption(labels, box->go_TouchScreenBtn, "Label5", Vector2(0, -320), Vector2(600, 36), 22);
    box->go_GridUpper = Rect(box->go_FinalResult, "go_GridUpper", Vector2(0, 150), Vector2(1150, 260));
    box->go_GridLower = Rect(box->go_FinalResult, "go_GridLower", Vector2(0, -130), Vector2(1150, 260));
    for (int i = 0; i < ShopOpenEffectBoxUI::kPageSlots; ++i) {
        const bool upper = i < ShopOpenEffectBoxUI::kRowSlots;
        // The remainder gives the column, so both rows use the same x positions: -460, -230, 0,
        // 230 and 460. Slot 7 goes to the lower row, column 2, at x 0. Slots 170 wide leave 60
        // between them.
        const float x = -460 + 230.0f * static_cast<float>(i % ShopOpenEffectBoxUI::kRowSlots);
        box->uiItemListInfo.push_back(RewardInfo(upper ? box->go_GridUpper : box->go_GridLower,
                                                 "uiItemListInfo" + std::to_string(i), Vector2(x, 0), 170, false));
    }
    // Must follow Label5 to take index 6. Being made after the touch area, it also lies in front
    // of it.
    box->go_NextBtn = Button(box->go_FinalResult, "go_NextBtn", Vector2(500, -300), Vector2(200, 60), labels)->gameObject();
}

void BuildGoldenBallEffect(const engine::Ref<engine::Object>& panel) {
    engine::Ref<GoldenBallOpenEffectBoxUI> box = EffectBase<GoldenBallOpenEffectBoxUI>(panel);
    const engine::Ref<Unit::UnitStringUI>& labels = box->unit_Strings;

    // Opening page. Labels 0: the title; 1: the open button; 2: the show-all button.
    box->go_OpenShopItem = Page(panel, "go_OpenShopItem");
    // The first three labels match those of the other opening effect; from index 3 on the two
    // numberings differ.
    Caption(labels, box->go_OpenShopItem, "Label0", Vector2(0, 280), Vector2(900, 50), 36);
    box->unit_ItemInfo = ItemWidget(box->go_OpenShopItem, "unit_ItemInfo", Vector2(0, 60), 240);
    box->txt_ItemCount = Label(box->go_OpenShopItem, "txt_ItemCount", Vector2(0, -120), Vector2(200, 50), 36);
    box->btn_ItemOpen = Button(box->go_OpenShopItem, "btn_ItemOpen", Vector2(-160, -240), Vector2(260, 70), labels);
    box->go_ShowAllBtn = Button(box->go_OpenShopItem, "go_ShowAllBtn", Vector2(160, -240), Vector2(260, 70), labels)->gameObject();

    // Experience page. Label 3: the next button.
    box->go_ExpResultInfo = Page(panel, "go_ExpResultInfo");
    box->unit_TierIconInfo = ItemWidget(box->go_ExpResultInfo, "unit_TierIconInfo", Vector2(-300, 60), 200);
    box->txt_RemainCountAll = Label(box->go_ExpResultInfo, "txt_RemainCountAll", Vector2(-300, -120), Vector2(200, 44), 30);
    box->img_Tier = AddImage(Rect(box->go_ExpResultInfo, "img_Tier", Vector2(150, 160), Vector2(120, 120)), Color::white, false);
    box->txt_TierLevel = Label(box->go_ExpResultInfo, "txt_TierLevel", Vector2(300, 160), Vector2(120, 50), 36);
    box->txt_Point = Label(box->go_ExpResultInfo, "txt_Point", Vector2(200, 20), Vector2(200, 40), 28);
    box->txt_MaxPoint = Label(box->go_ExpResultInfo, "txt_MaxPoint", Vector2(380, 20), Vector2(200, 40), 28);
    const char* sliderNames[] = {"sliderUI_Prev", "sliderUI_Curr"};
    // Pointers to the box's two slider members, in the same order as the names, so one loop can
    // build both bars and store them.
    engine::Ref<SliderUI>* sliders[] = {&box->sliderUI_Prev, &box->sliderUI_Curr};
    for (int i = 0; i < 2; ++i) {
        // The first bar is at y -40 and the second at -90. With a height of 30 that leaves 20
        // between them.
        engine::Ref<engine::Object> bar =
            Rect(box->go_ExpResultInfo, sliderNames[i], Vector2(250, -40 - 50.0f * static_cast<float>(i)), Vector2(420, 30));
        engine::Ref<SliderUI> slider = bar->AddComponent<SliderUI>();
        // The background image, the slider and its wrapper share the bar object, while the fill is
        // a child at the bar's full 420 by 30.
        slider->img_BG = AddImage(bar, Color(0, 0, 0, 0.5f), false);
        slider->slider = bar->AddComponent<engine::Slider>();
        slider->img_Fill = AddImage(Rect(bar, "img_Fill", Vector2(0, 0), Vector2(420, 30)), Color::yellow, false);
        *sliders[i] = slider;
    }
    // Takes index 3, so it has to come before the captions of the one-by-one page.
    box->btn_NextStep = Button(box->go_ExpResultInfo, "btn_NextStep", Vector2(0, -240), Vector2(260, 70), labels);

    // One-by-one page. Labels 4: the remaining count's caption; 5: the experience page's touch
    // hint; 6: this page's.
    box->go_ShowItemEach = Page(panel, "go_ShowItemEach");
    box->btn_ShowNextItem = TouchArea(box->go_ShowItemEach, "btn_ShowNextItem");
    box->uiShowItemInfo = RewardInfo(box->go_ShowItemEach, "uiShowItemInfo", Vector2(0, 40), 240, true);
    box->go_RemainItemInfo = Rect(box->go_ShowItemEach, "go_RemainItemInfo", Vector2(-480, 280), Vector2(260, 50));
    Caption(labels, box->go_RemainItemInfo, "Label4", Vector2(-50, 0), Vector2(160, 44));
    box->txt_RemainCount = Label(box->go_RemainItemInfo, "txt_RemainCount", Vector2(80, 0), Vector2(80, 44), 30);
    // This caption belongs to the experience page but is added here to receive index 5. Moved up
    // to the rest of its page, it would become 4 and push the remaining count's caption to 5.
    Caption(labels, box->go_ExpResultInfo, "Label5", Vector2(0, -310), Vector2(600, 36), 22);
    Caption(labels, box->go_ShowItemEach, "Label6", Vector2(0, -300), Vector2(600, 36), 22);
    box->go_SkipBtn = ui_templates::MakeButton(box->go_ShowItemEach, "go_SkipBtn", Vector2(500, 280), Vector2(180, 56), nullptr)
                          ->gameObject();

    // Final page. Labels 7: the touch hint; 8: the bonus title of the one-by-one page; 9: the
    // final bonus title.
    box->go_FinalResult = Page(panel, "go_FinalResult");
    // Made before the grids and the bonus title of this page, so those lie in front of it.
    box->go_TouchScreenBtn = TouchArea(box->go_FinalResult, "go_TouchScreenBtn")->gameObject();
    Caption(labels, box->go_TouchScreenBtn, "Label7", Vector2(0, -320), Vector2(600, 36), 22);
    // Sits on the one-by-one page although it is built in this block, because its caption must
    // take index 8, after the final page's hint. It has its own object, so it can be shown for
    // bonus rewards alone.
    box->go_BonusTitle = Rect(box->go_ShowItemEach, "go_BonusTitle", Vector2(0, 280), Vector2(300, 50));
    Caption(labels, box->go_BonusTitle, "Label8", Vector2(0, 0), Vector2(300, 50), 30);
    box->go_GridBaseRewards = Rect(box->go_FinalResult, "go_GridBaseRewards", Vector2(0, 150), Vector2(1150, 260));
    // Stands between the two grids, with the base rewards at y 150 above it and the bonus rewards
    // at -140 below.
    box->go_FinalBonusTitle = Rect(box->go_FinalResult, "go_FinalBonusTitle", Vector2(-500, 10), Vector2(200, 40));
    Caption(labels, box->go_FinalBonusTitle, "Label9", Vector2(0, 0), Vector2(200, 40), 26);
    box->go_GridBonusRewards = Rect(box->go_FinalResult, "go_GridBonusRewards", Vector2(0, -140), Vector2(1150, 260));
    for (int i = 0; i < kBaseRewardSlots; ++i) {
        // Ten slots run from -500 to 499 in steps of 111. At a width of 105 they are 6 apart, and
        // the row of 1104 fits the grid's 1150.
        const float x = -500 + 111.0f * static_cast<float>(i);
        box->uiBaseRewardInfo.push_back(
            RewardInfo(box->go_GridBaseRewards, "uiBaseRewardInfo" + std::to_string(i), Vector2(x, 0), 105, false));
    }
    // The same positions as the base rewards, so slot i of one grid stands directly below slot i
    // of the other. The two lists stay separate, and each starts at index 0.
    for (int i = 0; i < kBonusRewardSlots; ++i) {
        const float x = -500 + 111.0f * static_cast<float>(i);
        box->uiBonusRewardInfo.push_back(
            RewardInfo(box->go_GridBonusRewards, "uiBonusRewardInfo" + std::to_string(i), Vector2(x, 0), 105, false));
    }
}

} // namespace

// Hands over the builders as functions and builds no box itself, so it has to run before a box or
// row with one of these paths is requested. A builder receives the panel object and adds the
// components and children to it.
void ShopBoxTemplates::RegisterTemplates() {
    UITemplate::Register("UI/Shop/ShopPurchaseBoxUI", BuildPurchaseBox);
    // The last part of the path has to equal the row name that BuildPurchaseBox gives to RowList;
    // the same holds for ShopProbInfoItemUI and BuildProbBox.
    UITemplate::Register("UI/Shop/ShopDetailInfoItemUI", BuildDetailRow);
    UITemplate::Register("UI/Shop/ShopProbInfoBoxUI", BuildProbBox);
    UITemplate::Register("UI/Shop/ShopProbInfoItemUI", BuildProbRow);
    UITemplate::Register("UI/Shop/ShopBuyResultBoxUI", BuildResultBox);
    // The two opening effects are registered under UI/Common/Shop, unlike the boxes and rows
    // above, so they cannot be found with the plain Shop folder.
    UITemplate::Register("UI/Common/Shop/ShopOpenEffectBoxUI", BuildShopEffect);
    UITemplate::Register("UI/Common/Shop/GoldenBallOpenEffectBoxUI", BuildGoldenBallEffect);
}
