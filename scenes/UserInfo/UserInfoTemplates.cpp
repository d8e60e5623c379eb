/*
 * Builds the profile screens' object trees in code: the builders create objects and components at
 * fixed positions and store references to them in the fields of the UI classes. Small helpers make
 * pictures, buttons, bars and fade animations, the panel builders combine them, and one builder
 * for each template path fills the panel it is given. BuildPage serves both the main page and the
 * other user's popup, so a change to a shared panel shows in both. List rows and blocks are built
 * once, kept inactive and handed over as prefabs. No user data is read here.
 */
#include "scenes/UserInfo/UserInfoTemplates.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/UserInfo/UserInfoMainUI.h"
#include "scenes/UserInfo/UserInfoPopupUI.h"
#include "scenes/UserInfo/UserInfoRecordUI.h"
#include "scenes/UserInfo/UserInfoRosterUI.h"
#include "scenes/UserInfo/UserInfoTierInfoPopupUI.h"
#include "scenes/UserInfo/UserInfoUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/controls/SliderUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"

#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::Rect;

constexpr const char* kChangeClip = "Animation/UserInfo/ChangeAni";
// Used both as the clip's length and as the time of the last key in both curves, so the fades end
// exactly when the clip does.
constexpr float kChangeLength = 0.4f;
// Upper limit of rows in one record block. With rows 36 apart the twelfth sits at 185 - 36 * 11 =
// -211; a thirteenth at -247 would cross the lower edge of the 500 high block, which is at -250 if
// positions are read as centres.
constexpr int kRecordSlots = 12;
// Enough for a rank range of 9, which UserInfoTierInfoItemUI::SetStars shows as five full stars;
// it draws one more half star for each step of the range.
constexpr int kStarSlots = 5;
constexpr int kRewardSlots = 3;

// The last argument is the one Frame leaves at its default for the dim that has to take touches;
// pictures pass false, so they do not cover the buttons for input.
engine::Ref<engine::Image> Picture(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size) {
    return AddImage(Rect(parent, name, position, size), Color::white, false);
}

// The caption's reference goes out through label only when the caller passes one. It is written
// even if MakeButton gave no text, so the caller's field can end up null; buttons made without
// label keep their caption but no class holds it.
engine::Ref<engine::Button> Button(const engine::Ref<engine::Object>& parent, const std::string& name,
                                   Vector2 position, Vector2 size, engine::Ref<engine::Text>* label = nullptr) {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button = ui_templates::MakeButton(parent, name, position, size, &text);
    if (text) text->fontSize = 22;
    if (label) *label = text;
    return button;
}

// SliderUI, the engine slider and the background image all sit on the bar object itself; only the
// fill is a child, created at the bar's full size.
engine::Ref<SliderUI> Bar(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 position,
                          Vector2 size) {
    engine::Ref<engine::Object> bar = Rect(parent, name, position, size);
    engine::Ref<SliderUI> slider = bar->AddComponent<SliderUI>();
    slider->img_BG = AddImage(bar, Color(0, 0, 0, 0.5f), false);
    slider->slider = bar->AddComponent<engine::Slider>();
    slider->img_Fill = Picture(bar, "img_Fill", Vector2(0, 0), size);
    return slider;
}

// The old value fades out while the new one fades in.
engine::Ref<engine::AnimationClip> ChangeClip() {
    // The clip is shared through the resource registry: the first call builds and registers it,
    // and later calls, one for each animated element, get the same clip back. An asset already
    // held under this path takes precedence over the built one.
    if (engine::Ref<engine::AnimationClip> held = engine::Resources::Load<engine::AnimationClip>(kChangeClip))
        return held;
    auto clip = std::make_unique<engine::AnimationClip>("ChangeAni", kChangeLength);
    engine::ClipCurve fadeOut;
    // Curve paths name children of the animated object, so these two strings must stay equal to
    // the holder names made in ChangeAni; a renamed holder would no longer fade.
    fadeOut.path = "go_Prev";
    fadeOut.property = engine::CurveProperty::Alpha;
    // Each key is a time and an alpha: the old value goes from 1 at 0 to 0 at 0.4, while the other
    // curve takes the new value from 0 to 1 over the same span.
    fadeOut.keys = {{0, 1}, {kChangeLength, 0}};
    clip->AddCurve(fadeOut);
    engine::ClipCurve fadeIn;
    fadeIn.path = "go_Curr";
    fadeIn.property = engine::CurveProperty::Alpha;
    fadeIn.keys = {{0, 0}, {kChangeLength, 1}};
    clip->AddCurve(fadeIn);
    // Registering takes ownership and leaves the local pointer empty, so the clip is fetched again
    // by its path for the return value.
    engine::Resources::Register(kChangeClip, std::move(clip));
    return engine::Resources::Load<engine::AnimationClip>(kChangeClip);
}

// An animation over the element: old and new value, each a child picture or text.
UserInfoUI::ChangeAniInfo ChangeAni(const engine::Ref<engine::Object>& parent, const std::string& name,
                                    Vector2 position, Vector2 size, bool text) {
    // The returned info holds the two holders and the animation, not the picture or text inside
    // them. That child is named "Text" or "Image" depending on the text flag.
    UserInfoUI::ChangeAniInfo info;
    engine::Ref<engine::Object> root = Rect(parent, name, position, size);
    for (const char* part : {"go_Prev", "go_Curr"}) {
        engine::Ref<engine::Object> holder = Rect(root, part, Vector2(0, 0), size);
        // The clip animates alpha on the holder, and the group carries it to whatever child the
        // holder has, so one clip works for pictures and texts alike.
        holder->AddComponent<engine::CanvasGroup>();
        if (text) Label(holder, "Text", Vector2(0, 0), size, 28);
        else Picture(holder, "Image", Vector2(0, 0), size);
        (std::string(part) == "go_Prev" ? info.go_Prev : info.go_Curr) = holder;
    }
    info.ani_Change = root->AddComponent<engine::ClipAnimation>();
    info.ani_Change->clip = ChangeClip();
    info.ani_Change->playAutomatically = true;
    // Starts hidden, so the resting element beneath is what the user sees until the animation
    // object is activated.
    root->SetActive(false);
    return info;
}

// Each ChangeAni takes the position and size of the element it replaces during a change, such as
// (-250, 40) and 64 x 64 for the club emblem. Move or resize the two together, or the fade will
// not line up with the resting picture.
engine::Ref<UserInfoUI> BuildHeader(const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> block = Rect(page, "UserInfoUI", Vector2(0, 250), Vector2(1200, 180));
    AddImage(block, Color(0, 0, 0, 0.4f), false);
    engine::Ref<UserInfoUI> header = block->AddComponent<UserInfoUI>();
    header->img_Profile = Picture(block, "img_Profile", Vector2(-520, 0), Vector2(128, 128));
    header->ui_ProfileAni = ChangeAni(block, "ui_ProfileAni", Vector2(-520, 0), Vector2(128, 128), false);
    header->btn_Profile = Button(block, "btn_Profile", Vector2(-470, -50), Vector2(40, 40));
    header->img_Nation = Picture(block, "img_Nation", Vector2(-380, 40), Vector2(60, 40));
    header->ui_NationAni = ChangeAni(block, "ui_NationAni", Vector2(-380, 40), Vector2(60, 40), false);
    header->btn_Nation = Button(block, "btn_Nation", Vector2(-380, -20), Vector2(110, 44), &header->txt_CountryBtn);
    header->img_TeamEmblem = Picture(block, "img_TeamEmblem", Vector2(-250, 40), Vector2(64, 64));
    header->ui_TeamGroupAni = ChangeAni(block, "ui_TeamGroupAni", Vector2(-250, 40), Vector2(64, 64), false);
    header->btn_Team = Button(block, "btn_Team", Vector2(-250, -40), Vector2(110, 44), &header->txt_TeamBtn);
    header->txt_TeamName = Label(block, "txt_TeamName", Vector2(-40, 40), Vector2(300, 44), 28);
    header->ui_TeamNameAni = ChangeAni(block, "ui_TeamNameAni", Vector2(-40, 40), Vector2(300, 44), true);
    header->btn_TeamName =
        Button(block, "btn_TeamName", Vector2(-40, -20), Vector2(150, 44), &header->txt_TeamNameBtn);
    header->txt_Tier = Label(block, "txt_Tier", Vector2(250, 60), Vector2(160, 36), 22);
    header->img_Tier = Picture(block, "img_Tier", Vector2(250, 0), Vector2(72, 72));
    header->txt_TierLevel = Label(block, "txt_TierLevel", Vector2(360, 40), Vector2(80, 36), 26);
    header->txt_Point = Label(block, "txt_Point", Vector2(400, 0), Vector2(120, 32), 22);
    header->txt_MaxPoint = Label(block, "txt_MaxPoint", Vector2(510, 0), Vector2(120, 32), 22);
    header->sliderUI = Bar(block, "sliderUI", Vector2(450, -40), Vector2(260, 16));
    return header;
}

// Lays out title, value and, for the upper two lines, a count in columns at x -160, 60 and 170.
// The tier line has no count and puts its icon between title and value instead.
engine::Ref<UserInfoRecordUI> BuildRecordPanel(const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> block = Rect(page, "UserInfoRecordUI", Vector2(-310, -60), Vector2(580, 400));
    AddImage(block, Color(0, 0, 0, 0.35f), false);
    engine::Ref<UserInfoRecordUI> panel = block->AddComponent<UserInfoRecordUI>();
    panel->text_RecordTitle = Label(block, "text_RecordTitle", Vector2(-160, 150), Vector2(220, 36), 24);
    panel->text_RecordValue = Label(block, "text_RecordValue", Vector2(60, 150), Vector2(160, 36), 28);
    panel->text_RecordCount = Label(block, "text_RecordCount", Vector2(170, 150), Vector2(60, 36), 22);
    panel->text_RecordRankingTitle = Label(block, "text_RecordRankingTitle", Vector2(-160, 90), Vector2(220, 36), 24);
    panel->text_RecordRankingValue = Label(block, "text_RecordRankingValue", Vector2(60, 90), Vector2(160, 36), 28);
    panel->text_RecordRankingCount = Label(block, "text_RecordRankingCount", Vector2(170, 90), Vector2(60, 36), 22);
    panel->text_RankingPointTitle = Label(block, "text_RankingPointTitle", Vector2(-160, 30), Vector2(220, 36), 24);
    panel->text_RankingPointValue = Label(block, "text_RankingPointValue", Vector2(60, 30), Vector2(160, 36), 28);
    panel->text_TierTitle = Label(block, "text_TierTitle", Vector2(-160, -40), Vector2(220, 36), 24);
    panel->img_Tier = Picture(block, "img_Tier", Vector2(0, -40), Vector2(56, 56));
    panel->text_TierValue = Label(block, "text_TierValue", Vector2(130, -40), Vector2(180, 36), 26);
    panel->btn_Record = Button(block, "btn_Record", Vector2(-160, -150), Vector2(160, 56));
    panel->btn_Tier = Button(block, "btn_Tier", Vector2(0, -150), Vector2(120, 56));
    panel->btn_Rank = Button(block, "btn_Rank", Vector2(160, -150), Vector2(120, 56));
    return panel;
}

// Fills one row of the roster list with name, bar and value; the row's size and active state are
// left to the caller.
void BuildStatRow(const engine::Ref<engine::Object>& row) {
    engine::Ref<UserInfoStatUI> stat = row->AddComponent<UserInfoStatUI>();
    stat->text_statName = Label(row, "text_statName", Vector2(-190, 0), Vector2(140, 30), 20);
    stat->sliderUI = Bar(row, "sliderUI", Vector2(10, 0), Vector2(240, 14));
    stat->text_statValue = Label(row, "text_statValue", Vector2(190, 0), Vector2(80, 30), 20);
}

engine::Ref<UserInfoRosterUI> BuildRosterPanel(const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> block = Rect(page, "UserInfoRosterUI", Vector2(310, -60), Vector2(580, 400));
    AddImage(block, Color(0, 0, 0, 0.35f), false);
    engine::Ref<UserInfoRosterUI> panel = block->AddComponent<UserInfoRosterUI>();
    panel->img_RosterPower = Picture(block, "img_RosterPower", Vector2(-230, 160), Vector2(48, 48));
    panel->text_PowerTitle = Label(block, "text_PowerTitle", Vector2(-120, 160), Vector2(160, 36), 24);
    panel->text_PowerValue = Label(block, "text_PowerValue", Vector2(40, 160), Vector2(160, 36), 28);
    panel->text_PowerRank = Label(block, "text_PowerRank", Vector2(150, 160), Vector2(60, 36), 28);
    engine::Ref<engine::Object> list = Rect(block, "goParent", Vector2(0, -10), Vector2(540, 300));
    engine::Ref<engine::VerticalLayoutGroup> layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // With control and expansion off, the layout only places the rows and they keep their own size
    // of 520 x 28. Ten rows take 10 * 28 + 9 * 2 = 298 of the list's height of 300.
    layout->spacing = 2;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    panel->goParent = list;
    // The prefab hangs under the block and not under the list, so the layout does not give it a
    // place among the real rows.
    engine::Ref<engine::Object> row = Rect(block, "itemPrefeb", Vector2(0, 0), Vector2(520, 28));
    BuildStatRow(row);
    row->SetActive(false);
    panel->itemPrefeb = row;
    panel->btn_RosterPreview =
        Button(block, "btn_RosterPreview", Vector2(180, -170), Vector2(180, 48), &panel->text_RosterPreviewButton);
    return panel;
}

// The page's parts under an object; the other user's popup builds the same page.
engine::Ref<UserInfoMainUI> BuildPage(const engine::Ref<engine::Object>& page) {
    // Read as centres, the header covers y 160 to 340, the two panels -260 to 140 side by side,
    // and the equipment line -340 to -280. This leaves gaps of 20, so a taller panel needs its
    // neighbours moved too.
    engine::Ref<UserInfoMainUI> main = page->AddComponent<UserInfoMainUI>();
    main->userInfoUI = BuildHeader(page);
    main->userInfoRecordUI = BuildRecordPanel(page);
    main->userInfoRosterUI = BuildRosterPanel(page);
    engine::Ref<engine::Object> equip = Rect(page, "UserInfoEquipUI", Vector2(0, -310), Vector2(1200, 60));
    main->userInfoEquipUI = equip->AddComponent<UserInfoEquipUI>();
    main->userInfoEquipUI->txt_Equip = Label(equip, "txt_Equip", Vector2(0, 0), Vector2(1100, 44), 24);
    return main;
}

// Adapts BuildPage to the registry, which takes builders without a result; the UserInfoMainUI
// component stays on the panel itself.
void BuildMainPage(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    BuildPage(panel);
}

// Common base of the three popups: it stretches the panel over its parent, dims it and adds the
// frame. The caller must store the result in its popup's uiFrame, since the popup reaches its
// title and close button through it.
engine::Ref<PopupFrameUI> Frame(const engine::Ref<engine::Object>& panel, int titleID) {
    ui_templates::StretchRect(panel);
    // The dim behind the popup takes every touch outside it.
    AddImage(panel, Color(0, 0, 0, 0.6f));
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Large;
    frame->titleID = titleID;
    return frame;
}

void BuildRecordBlock(const engine::Ref<engine::Object>& block) {
    engine::Ref<UserInfoRecordItemUI> item = block->AddComponent<UserInfoRecordItemUI>();
    item->img_SubTitle = Picture(block, "img_SubTitle", Vector2(0, 230), Vector2(320, 44));
    item->text_SubTitle = Label(block, "text_SubTitle", Vector2(0, 230), Vector2(300, 40), 24);
    // All rows exist from the start but hidden, so showing a record means filling and activating a
    // slot rather than creating one. The order of records is the order from top to bottom.
    for (int slot = 0; slot < kRecordSlots; ++slot) {
        UserInfoRecordItemUI::Record row;
        row.go_Main = Rect(block, "Record" + std::to_string(slot), Vector2(0, 185 - 36.0f * static_cast<float>(slot)),
                           Vector2(320, 34));
        row.text_Title = Label(row.go_Main, "text_Title", Vector2(-80, 0), Vector2(160, 30), 20);
        row.text_Value = Label(row.go_Main, "text_Value", Vector2(90, 0), Vector2(130, 30), 20);
        row.go_Main->SetActive(false);
        item->records.push_back(row);
    }
}

void BuildRecordPopup(const engine::Ref<engine::Object>& panel) {
    engine::Ref<PopupFrameUI> frame = Frame(panel, UserInfoRecordPopupUI::kTitleID);
    engine::Ref<UserInfoRecordPopupUI> popup = panel->AddComponent<UserInfoRecordPopupUI>();
    popup->uiFrame = frame;
    engine::Ref<engine::Object> list = Rect(panel, "goParent", Vector2(0, -20), Vector2(1020, 500));
    engine::Ref<engine::HorizontalLayoutGroup> layout = list->AddComponent<engine::HorizontalLayoutGroup>();
    // Three blocks of 330 with two gaps of 10 take 1010 of the list's width of 1020.
    layout->spacing = 10;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    popup->goParent = list;
    engine::Ref<engine::Object> block = Rect(panel, "goItem", Vector2(0, 0), Vector2(330, 500));
    BuildRecordBlock(block);
    block->SetActive(false);
    popup->goItem = block;
}

void BuildTierRow(const engine::Ref<engine::Object>& row) {
    engine::Ref<UserInfoTierInfoItemUI> item = row->AddComponent<UserInfoTierInfoItemUI>();
    item->stringUIs = row->AddComponent<Unit::UnitStringUI>();
    // The order of these three entries matters: UserInfoTierInfoItemUI::Init sets their texts by
    // index, 0 for the start caption, 1 for the reward caption and 2 for the dash.
    item->stringUIs->mStrings.push_back({Label(row, "txt_Start", Vector2(-120, 25), Vector2(140, 30), 18), 0});
    item->stringUIs->mStrings.push_back({Label(row, "txt_Reward", Vector2(220, 25), Vector2(140, 30), 18), 0});
    item->stringUIs->mStrings.push_back({Label(row, "txt_None", Vector2(380, 25), Vector2(40, 30), 18), 0});
    item->img_SubTitle = Picture(row, "img_SubTitle", Vector2(-400, 0), Vector2(180, 70));
    item->text_SubTitle = Label(row, "text_SubTitle", Vector2(-400, 0), Vector2(170, 40), 24);
    item->go_UserTierSign = Picture(row, "go_UserTierSign", Vector2(-480, 30), Vector2(30, 30))->gameObject();
    item->go_UserTierSign->SetActive(false);
    item->img_Tier = Picture(row, "img_Tier", Vector2(-260, 0), Vector2(64, 64));
    item->img_Icon = Picture(row, "img_Icon", Vector2(-160, -15), Vector2(30, 30));
    item->text_Exp = Label(row, "text_Exp", Vector2(-70, -15), Vector2(140, 30), 20);
    for (int i = 0; i < kStarSlots; ++i) {
        UserInfoTierInfoItemUI::RankGrade star;
        // Background and value share one position, so a hidden or half filled value star lets the
        // empty star show behind it. The slots run from x 40 to 176 in steps of 34.
        const Vector2 at(40 + 34.0f * static_cast<float>(i), -15);
        star.img_GradeBack = Picture(row, "img_GradeBack" + std::to_string(i), at, Vector2(30, 30));
        star.img_GradeValue = Picture(row, "img_GradeValue" + std::to_string(i), at, Vector2(30, 30));
        // The filled type is what makes SetFillAmount(0.5f) in SetStars cut the star in half
        // across its width.
        star.img_GradeValue->type = engine::Image::Type::Filled;
        star.img_GradeValue->fillMethod = engine::Image::FillMethod::Horizontal;
        item->unit_RankData.push_back(star);
    }
    for (int i = 0; i < kRewardSlots; ++i) {
        UserInfoTierInfoItemUI::UserInfoTierRewardItem reward;
        // The slots sit at x 260, 340 and 420; the text for a tier without rewards is placed at
        // 340, the middle of them.
        const Vector2 at(260 + 80.0f * static_cast<float>(i), -15);
        reward.img_Item = Picture(row, "img_Item" + std::to_string(i), at, Vector2(48, 48));
        reward.text_Count = Label(row, "text_Count" + std::to_string(i), at + Vector2(0, -30), Vector2(70, 24), 18);
        item->items.push_back(reward);
    }
    item->text_NoneReward = Label(row, "text_NoneReward", Vector2(340, -15), Vector2(200, 30), 20);
}

void BuildTierPopup(const engine::Ref<engine::Object>& panel) {
    engine::Ref<PopupFrameUI> frame = Frame(panel, UserInfoTierInfoPopupUI::kTitleID);
    engine::Ref<UserInfoTierInfoPopupUI> popup = panel->AddComponent<UserInfoTierInfoPopupUI>();
    popup->uiFrame = frame;
    engine::Ref<engine::Object> list = Rect(panel, "goParent", Vector2(0, -20), Vector2(1080, 520));
    engine::Ref<engine::VerticalLayoutGroup> layout = list->AddComponent<engine::VerticalLayoutGroup>();
    // Five rows of 90 with four gaps of 4 take 466 of the list's height of 520; a sixth would
    // bring it to 560.
    layout->spacing = 4;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    popup->goParent = list;
    // Becomes the prefab of the popup's row pool, which adds its rows under goParent; inactive
    // here so that the prefab itself is not seen.
    engine::Ref<engine::Object> row = Rect(panel, "goItem", Vector2(0, 0), Vector2(1060, 90));
    BuildTierRow(row);
    row->SetActive(false);
    popup->goItem = row;
}

void BuildOtherUserPopup(const engine::Ref<engine::Object>& panel) {
    engine::Ref<PopupFrameUI> frame = Frame(panel, UserInfoPopupUI::kTitleID);
    engine::Ref<UserInfoPopupUI> popup = panel->AddComponent<UserInfoPopupUI>();
    popup->uiFrame = frame;
    // The page gets its own stretched child, because the panel already carries the frame and the
    // popup component.
    engine::Ref<engine::Object> page = ui_templates::Stretch(panel, "UserInfoMainUI");
    popup->userInfoMainUI = BuildPage(page);
    // The preview of this page shows the other user's team, and the header changes nothing.
    engine::Ref<UserInfoRosterUI> roster = popup->userInfoMainUI->userInfoRosterUI;
    // The button moves from the roster panel to the popup, so just one of the two classes holds
    // it. It must be copied before the roster's reference is emptied.
    popup->btn_RosterPreview = roster->btn_RosterPreview;
    roster->btn_RosterPreview = {};
    engine::Ref<UserInfoUI> header = popup->userInfoMainUI->userInfoUI;
    // The loop goes over pointers to the header's fields, so emptying *button clears the field
    // itself. The object is hidden first, as the reference to it is gone afterwards. The header's
    // captions, pictures and animations keep their references.
    for (engine::Ref<engine::Button>* button : {&header->btn_Profile, &header->btn_Team, &header->btn_TeamName,
                                                &header->btn_Nation}) {
        (*button)->gameObject()->SetActive(false);
        *button = {};
    }
}

} // namespace

namespace UserInfoTemplates {

// Has to run before a screen is created from one of these paths. A path must match the one the
// screen opens with, so rename both together.
void RegisterTemplates() {
    UITemplate::Register("UI/UserInfo/UserInfoMainUI", BuildMainPage);
    UITemplate::Register("UI/UserInfo/UserInfoRecordPopupUI", BuildRecordPopup);
    UITemplate::Register("UI/UserInfo/UserInfoTierInfoPopupUI", BuildTierPopup);
    UITemplate::Register("UI/UserInfo/UserInfoPopupUI", BuildOtherUserPopup);
}

} // namespace UserInfoTemplates
