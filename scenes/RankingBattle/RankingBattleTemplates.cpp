/*
 * Builds the object trees of the ranking battle's pages and popups in code and fills the widget
 * fields of their scripts. RegisterTemplates stores one builder per resource path; BuildSceneUI
 * later makes the canvas, clones three of those templates into it and embeds the match scene's
 * panels for the other slots. It therefore needs the registration to have run before. The slot
 * names given there are the names RankingBattleSceneUI::Init searches for. Buttons that act on the
 * scene are bound through RankingBattleScene::Running(), because the pages are built before the
 * scene has registered itself.
 */
#include "scenes/RankingBattle/RankingBattleTemplates.h"

#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "scenes/RankingBattle/RankingBattleGameRewardUI.h"
#include "scenes/RankingBattle/RankingBattleInfoUI.h"
#include "scenes/RankingBattle/RankingBattleMainUI.h"
#include "scenes/RankingBattle/RankingBattleRankingUI.h"
#include "scenes/RankingBattle/RankingBattleRewardInfoPopupUI.h"
#include "scenes/RankingBattle/RankingBattleRewardItem.h"
#include "scenes/RankingBattle/RankingBattleRewardPopupUI.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattle/RankingBattleSceneUI.h"
#include "scenes/RankingBattle/RankingBattleWaitingUI.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UITemplate.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitItemUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;

constexpr const char* kFolder = "UI/RankingBattle/";
const Color kBackground(0.05f, 0.07f, 0.13f, 1);
// White at an alpha of 0.06: a faint lightening that sets a row apart and lets what lies behind
// show through.
const Color kPanel(1, 1, 1, 0.06f);

// Used for registering and for cloning alike, so both sides form the same path. For
// RankingBattleMainUI it gives UI/RankingBattle/RankingBattleMainUI.
std::string PathOf(const std::string& name) { return std::string(kFolder) + name; }

// A UI object's transform is a RectTransform; the cast gives access to its anchors, pivot and
// size. It is for objects made as UI rects, such as the scroll content below.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// An image slot in plain white, which leaves the colours of a sprite put into it later unchanged.
engine::Ref<engine::Image> Picture(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                   Vector2 size) {
    return AddImage(Rect(parent, name, at, size), Color::white, false);
}

// Makes a button with its caption at size 24 and, if asked, hands the caption out through label.
// Callers pass the address of a script's field, as with &lobby->text_Play, so the field is filled
// in the same call. A button without a text sets that field to empty.
engine::Ref<engine::Button> Button(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                   Vector2 size, engine::Ref<engine::Text>* label = nullptr) {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> button = MakeButton(parent, name, at, size, &text);
    if (text) text->fontSize = 24;
    if (label) *label = text;
    return button;
}

// A clone of the registered template under the parent, named for its slot; a plain stretched
// child (with an error line) when the template is missing.
engine::Ref<engine::Object> Clone(const engine::Ref<engine::Object>& parent, const std::string& path,
                                  const std::string& name) {
    // Found only if RegisterTemplates has stored a builder under this very path.
    engine::Ref<engine::Object> source = UITemplate::ObjectOf(engine::Resources::Load<engine::Template>(path));
    if (!source) {
        engine::Log::Error("[RankingBattle] template " + path + " is missing");
        return ui_templates::Stretch(parent, name);
    }
    engine::Ref<engine::Object> panel = engine::Instantiate(source, parent);
    // The slot name replaces the name the clone came with; the page lookup by enum name depends on
    // it.
    if (panel) panel->SetName(name);
    return panel;
}

// A button whose press runs the scene's operation (the scene running when it is pressed).
void BindToScene(const engine::Ref<engine::Button>& button, void (RankingBattleScene::*action)()) {
    if (!button) return;
    button->onClick.AddListener([action] {
        if (engine::Ref<RankingBattleScene> scene = RankingBattleScene::Running()) (scene.Get()->*action)();
    });
}

// ---- reward item

void BuildRewardItem(const engine::Ref<engine::Object>& item) {
    engine::Ref<RankingBattleRewardItem> widget = item->AddComponent<RankingBattleRewardItem>();
    // With offsets taken from the centre, the icon reaches from -22 to 42 and the count below it
    // from -50 to -22, so the two meet without overlapping and end at the lower edge of the 100
    // high item.
    widget->img_Item = Picture(item, "img_Item", Vector2(0, 10), Vector2(64, 64));
    widget->text_Count = Label(item, "text_Count", Vector2(0, -36), Vector2(100, 28), 20);
}

// A reward item meant as a source for copies. It is left inactive so that the source itself never
// shows; a copy has to be switched on by the code that makes it.
engine::Ref<engine::Object> RewardItemTemplate(const engine::Ref<engine::Object>& parent, const std::string& name) {
    engine::Ref<engine::Object> item = Rect(parent, name, Vector2(0, 0), Vector2(100, 100));
    BuildRewardItem(item);
    item->SetActive(false);
    return item;
}

// A horizontal row that only places its children. With size control and forced expansion off, they
// keep their own size and stand the gap apart: items 100 wide with a gap of 30 start 130 apart.
engine::Ref<engine::Object> Row(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                Vector2 size, float gap) {
    engine::Ref<engine::Object> row = Rect(parent, name, at, size);
    engine::Ref<engine::HorizontalLayoutGroup> layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = gap;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return row;
}

// ---- lobby

engine::Ref<RankingBattleInfoUI> BuildInfo(const engine::Ref<engine::Object>& page) {
    engine::Ref<engine::Object> panel = Rect(page, "RankingBattleInfoUI", Vector2(330, -30), Vector2(560, 560));
    AddImage(panel, Color(0, 0, 0, 0.35f), false);
    engine::Ref<RankingBattleInfoUI> info = panel->AddComponent<RankingBattleInfoUI>();
    info->text_EndTime = Label(panel, "text_EndTime", Vector2(-150, 250), Vector2(240, 32), 22);
    info->text_RemainTime = Label(panel, "text_RemainTime", Vector2(110, 250), Vector2(280, 32), 22);

    info->text_StreakDesc = Label(panel, "text_StreakDesc", Vector2(-150, 190), Vector2(240, 30), 20);
    // goStreakWin and goNoneStreakWin share one place and size, so only one of them should be
    // visible at a time. Both are left active here; the choice belongs to the code that uses the
    // two fields.
    engine::Ref<engine::Object> streak = Rect(panel, "goStreakWin", Vector2(110, 190), Vector2(300, 40));
    info->goStreakWin = streak;
    info->text_StreakWin = Label(streak, "text_StreakWin", Vector2(-90, 0), Vector2(100, 30), 20);
    info->text_StreakWinCount = Label(streak, "text_StreakWinCount", Vector2(0, 0), Vector2(60, 30), 24);
    info->text_BonusPoint = Label(streak, "text_BonusPoint", Vector2(100, 0), Vector2(120, 30), 22);
    engine::Ref<engine::Object> noStreak = Rect(panel, "goNoneStreakWin", Vector2(110, 190), Vector2(300, 40));
    info->goNoneStreakWin = noStreak;
    info->text_BonusDesc = Label(noStreak, "text_BonusDesc", Vector2(0, 0), Vector2(300, 30), 20);

    info->text_NextWin = Label(panel, "text_NextWin", Vector2(-150, 130), Vector2(240, 30), 20);
    info->text_NextWinPoint = Label(panel, "text_NextWinPoint", Vector2(110, 130), Vector2(200, 30), 22);

    info->text_EndReward = Label(panel, "text_EndReward", Vector2(-150, 70), Vector2(240, 30), 20);
    info->button_RewardInfo = Button(panel, "button_RewardInfo", Vector2(200, 70), Vector2(120, 40));
    info->text_RewardDesc = Label(panel, "text_RewardDesc", Vector2(0, 30), Vector2(500, 30), 18);
    info->text_NoneRank = Label(panel, "text_NoneRank", Vector2(0, -80), Vector2(500, 40), 22);
    // An empty frame that only reserves the place and size for a player card; the card itself is
    // not built here.
    info->root_PlayerCard_Big = Rect(panel, "root_PlayerCard_Big", Vector2(-170, -120), Vector2(180, 250));
    // Three reward items fill this row exactly: 3 times 100 plus 2 gaps of 30 is 360.
    engine::Ref<engine::Object> rewards = Row(panel, "content", Vector2(90, -120), Vector2(360, 110), 30);
    // content and goParent refer to the same row, once as its layout group and once as the object
    // that items are put under.
    info->content = rewards->GetComponent<engine::HorizontalLayoutGroup>();
    info->goParent = rewards;
    // A child of the panel and not of the row, so the layout group does not count it and anything
    // that empties the row leaves the source of the copies alone.
    info->goItem = RewardItemTemplate(panel, "goItem");
    return info;
}

// Turns a bare panel into the lobby page. The script is added before its parts so that each one
// can be stored straight into its field; a field left out here would stay empty in every clone of
// the page.
void BuildLobby(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddImage(panel, kBackground);
    engine::Ref<RankingBattleMainUI> lobby = panel->AddComponent<RankingBattleMainUI>();
    // The ranking list builds its own part of the tree; this page only keeps the reference to it.
    lobby->rankingUI = RankingBattleRankingUI::BuildTemplate(panel);
    lobby->infoUI = BuildInfo(panel);
    lobby->button_Play = Button(panel, "button_Play", Vector2(430, -300), Vector2(260, 70), &lobby->text_Play);
    // The ticket icon and count are children of the play button, so they move and hide together
    // with it, and their offsets count from the button and not from the panel.
    lobby->img_Ticket = Picture(lobby->button_Play->gameObject(), "img_Ticket", Vector2(-80, -22), Vector2(28, 28));
    lobby->text_TicketCount =
        Label(lobby->button_Play->gameObject(), "text_TicketCount", Vector2(-30, -22), Vector2(80, 26), 18);
    // Has the same place and size as button_Play. With both active this later one would lie on
    // top, so the lobby has to show one at a time.
    lobby->button_WatchVideo =
        Button(panel, "button_WatchVideo", Vector2(430, -300), Vector2(260, 70), &lobby->text_WatchVideo);
    lobby->button_Refresh = Button(panel, "button_Refresh", Vector2(-40, 250), Vector2(50, 50));
}

// ---- waiting page

void BuildWaiting(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    // Over the lobby: it takes every touch.
    AddImage(panel, Color(0, 0, 0, 0.7f));
    engine::Ref<RankingBattleWaitingUI> page = panel->AddComponent<RankingBattleWaitingUI>();
    page->text_Desc = Label(panel, "text_Desc", Vector2(0, 60), Vector2(800, 60), 28);
    // The caption goes into text_Button, so the page's script can set its wording.
    page->button_Cancel = Button(panel, "button_Cancel", Vector2(0, -80), Vector2(240, 64), &page->text_Button);
}

// ---- match reward page

void BuildGameReward(const engine::Ref<engine::Object>& panel) {
    // The page has three columns, centred on x = -360, 0 and 360: the points won in the match, the
    // ranking point total, and the rewards. A new line belongs in its column's x to stay aligned.
    ui_templates::StretchRect(panel);
    AddImage(panel, kBackground);
    engine::Ref<RankingBattleGameRewardUI> page = panel->AddComponent<RankingBattleGameRewardUI>();
    page->text_Title = Label(panel, "text_Title", Vector2(0, 300), Vector2(600, 48), 34);
    page->text_GameResultTitle = Label(panel, "text_GameResultTitle", Vector2(-360, 200), Vector2(260, 36), 24);
    page->text_WinTitle = Label(panel, "text_WinTitle", Vector2(-360, 150), Vector2(260, 40), 28);
    page->text_AddWinPoint = Label(panel, "text_AddWinPoint", Vector2(-360, 100), Vector2(200, 36), 26);
    page->text_StreakWinTitle = Label(panel, "text_StreakWinTitle", Vector2(-360, 50), Vector2(260, 32), 22);
    page->text_AddStreakWinPoint = Label(panel, "text_AddStreakWinPoint", Vector2(-360, 10), Vector2(200, 36), 26);
    page->text_RankingPointTitle = Label(panel, "text_RankingPointTitle", Vector2(0, 200), Vector2(260, 36), 24);
    page->text_TotalTitle = Label(panel, "text_TotalTitle", Vector2(0, 150), Vector2(260, 32), 22);
    page->text_RankingPoint = Label(panel, "text_RankingPoint", Vector2(0, 100), Vector2(260, 44), 32);
    page->text_GameRewardTitle = Label(panel, "text_GameRewardTitle", Vector2(360, 200), Vector2(260, 36), 24);
    // The item unit is put together from its two parts here, an empty icon root and a name. Its
    // script comes before the parts because they are stored into its fields.
    engine::Ref<engine::Object> item = Rect(panel, "unitItemUI", Vector2(320, 130), Vector2(160, 80));
    engine::Ref<Unit::UnitItemUI> unit = item->AddComponent<Unit::UnitItemUI>();
    unit->goIconRoot = Rect(item, "goIconRoot", Vector2(-40, 0), Vector2(64, 64));
    unit->txtName = Label(item, "txtName", Vector2(40, 0), Vector2(120, 30), 18);
    page->unitItemUI = unit;
    page->text_RewardCount = Label(panel, "text_RewardCount", Vector2(420, 130), Vector2(120, 36), 24);
    engine::Ref<engine::Object> bonus = Rect(panel, "goBonusReward", Vector2(360, 30), Vector2(260, 80));
    page->goBonusReward = bonus;
    page->img_BonusReward = Picture(bonus, "img_BonusReward", Vector2(-50, 0), Vector2(64, 64));
    page->text_BonusRewardCount = Label(bonus, "text_BonusRewardCount", Vector2(50, 0), Vector2(120, 36), 24);
    // Hidden from the start, so a match without a bonus shows no empty frame. Whoever fills in the
    // bonus has to switch it on.
    bonus->SetActive(false);
    page->button_Lobby = Button(panel, "button_Lobby", Vector2(0, -280), Vector2(260, 70), &page->text_Button);
}

// ---- popups

engine::Ref<PopupFrameUI> Frame(const engine::Ref<engine::Object>& panel, int titleID) {
    ui_templates::StretchRect(panel);
    // The dim behind the popup takes every touch outside it.
    AddImage(panel, Color(0, 0, 0, 0.6f));
    engine::Ref<PopupFrameUI> frame = panel->AddComponent<PopupFrameUI>();
    frame->frameType = PopupFrameUI::Type::Middle_Large;
    frame->titleID = titleID;
    return frame;
}

void BuildSeasonPopup(const engine::Ref<engine::Object>& panel) {
    engine::Ref<PopupFrameUI> frame = Frame(panel, 0);
    engine::Ref<RankingBattleRewardPopupUI> popup = panel->AddComponent<RankingBattleRewardPopupUI>();
    popup->frameUI = frame;
    popup->text_ModeType = Label(panel, "text_ModeType", Vector2(0, 220), Vector2(400, 36), 26);
    popup->text_RankTitle = Label(panel, "text_RankTitle", Vector2(-300, 160), Vector2(200, 32), 22);
    popup->text_RankValue = Label(panel, "text_RankValue", Vector2(-300, 120), Vector2(200, 40), 30);
    popup->text_RankPointTitle = Label(panel, "text_RankPointTitle", Vector2(-300, 60), Vector2(200, 32), 22);
    popup->text_RankPointValue = Label(panel, "text_RankPointValue", Vector2(-300, 20), Vector2(200, 40), 30);
    // go_Reward and go_NoneReward cover the same area as alternatives. The reward side starts
    // active and the other is switched off below, so a popup that has nothing to give must swap
    // the two.
    engine::Ref<engine::Object> reward = Rect(panel, "go_Reward", Vector2(150, 40), Vector2(640, 360));
    popup->go_Reward = reward;
    popup->text_Rewards = Label(reward, "text_Rewards", Vector2(0, 150), Vector2(300, 32), 24);
    popup->root_PlayerCard_Big = Rect(reward, "root_PlayerCard_Big", Vector2(-220, 0), Vector2(180, 250));
    // Placed inside go_Reward together with the card root, so hiding that one object hides the
    // card and the items at once.
    popup->goParent = Row(reward, "goParent", Vector2(90, 0), Vector2(420, 110), 10);
    engine::Ref<engine::Object> none = Rect(panel, "go_NoneReward", Vector2(150, 40), Vector2(640, 360));
    popup->go_NoneReward = none;
    popup->text_NoneReward = Label(none, "text_NoneReward", Vector2(0, 0), Vector2(600, 40), 24);
    none->SetActive(false);
    popup->text_Desc = Label(panel, "text_Desc", Vector2(0, -200), Vector2(900, 30), 18);
    engine::Ref<engine::Button> ok = Button(panel, "button_Ok", Vector2(0, -260), Vector2(220, 60), &popup->text_Button);
    // Its Ok closes it, as the frame's close does.
    const engine::Ref<RankingBattleRewardPopupUI> target = popup;
    ok->onClick.AddListener([target] {
        if (target) target->Closed();
    });
    // Kept outside go_Reward and its row, so that neither clearing the row nor hiding the reward
    // side affects the source of the copies.
    popup->goItem = RewardItemTemplate(panel, "goItem");
}

// One line of the rank list, used as the list's item template. Everything the widget refers to
// sits inside the row, so a copy of the row brings along its own icon, text, card root and item
// source.
void BuildInfoRow(const engine::Ref<engine::Object>& row) {
    AddImage(row, kPanel, false);
    engine::Ref<RankingBattleRewardInfoItem> item = row->AddComponent<RankingBattleRewardInfoItem>();
    item->img_RankIcon = Picture(row, "img_RankIcon", Vector2(-460, 0), Vector2(56, 56));
    item->text_Rank = Label(row, "text_Rank", Vector2(-340, 0), Vector2(180, 40), 24);
    // Put on the text's own object, since the gradient acts on the graphic it shares an object
    // with.
    item->gra_Rank = item->text_Rank->gameObject()->AddComponent<engine::Gradient>();
    item->root_PlayerCard = Rect(row, "root_PlayerCard", Vector2(-160, 0), Vector2(90, 120));
    // Holds five items: 5 times 100 plus 4 gaps of 8 is 532, and a sixth would need 640 of the 560
    // available.
    item->goParent = Row(row, "goParent", Vector2(200, 0), Vector2(560, 110), 8);
    item->goItem = RewardItemTemplate(row, "goItem");
}

// Shows the first rank in a fixed panel of its own and the other ranks in a scrolling list below
// it. Measured from the centre, the panel reaches from 40 to 220 and the list from -270 to 30,
// which leaves a gap of 10 between them; a change to one height has to respect that.
void BuildInfoPopup(const engine::Ref<engine::Object>& panel) {
    engine::Ref<PopupFrameUI> frame = Frame(panel, RankingBattleRewardInfoPopupUI::kTitleID);
    engine::Ref<RankingBattleRewardInfoPopupUI> popup = panel->AddComponent<RankingBattleRewardInfoPopupUI>();
    popup->frameUI = frame;
    popup->text_FirstDesc = Label(panel, "text_FirstDesc", Vector2(0, 250), Vector2(1000, 30), 20);

    // A reference, so the assignments below land in the popup's own field; a copy would be filled
    // and lost.
    RankingBattleRewardInfoPopupUI::Rank1RewardInfo& first = popup->uiRank1RewardInfo;
    first.go_Main = Rect(panel, "uiRank1RewardInfo", Vector2(0, 130), Vector2(1080, 180));
    AddImage(first.go_Main, kPanel, false);
    first.img_RankIcon = Picture(first.go_Main, "img_RankIcon", Vector2(-470, 0), Vector2(64, 64));
    first.txt_Rank = Label(first.go_Main, "txt_Rank", Vector2(-350, 0), Vector2(160, 40), 26);
    first.go_CardRoot = Rect(first.go_Main, "go_CardRoot", Vector2(-180, 0), Vector2(120, 170));
    first.go_ItemMain = Rect(first.go_Main, "go_ItemMain", Vector2(230, 0), Vector2(560, 130));
    first.go_ItemRoot = Row(first.go_ItemMain, "go_ItemRoot", Vector2(0, 0), Vector2(560, 110), 8);
    first.goItem = RewardItemTemplate(first.go_Main, "goItem");

    engine::Ref<engine::Object> view = Rect(panel, "unit_Scroll", Vector2(0, -120), Vector2(1080, 300));
    engine::Ref<engine::Object> content = Rect(view, "Content", Vector2(0, 0), Vector2(1080, 300));
    // Content is first made with a fixed size and then tied to the view's top edge. The anchors
    // span the full width at y = 1, and the pivot at the top centre lets it grow downwards as rows
    // are added, so the first row stays at the top.
    engine::Ref<engine::RectTransform> rect = RectOf(content);
    rect->SetAnchorMin(Vector2(0, 1));
    rect->SetAnchorMax(Vector2(1, 1));
    rect->SetPivot(Vector2(0.5f, 1));
    // With stretched anchors the size counts as a difference from the parent. Keeping the 1080
    // given above would make the content 2160 wide; 0 makes it as wide as the view. The height
    // starts at 0.
    rect->SetSizeDelta(Vector2(0, 0));
    engine::Ref<engine::VerticalLayoutGroup> layout = content->AddComponent<engine::VerticalLayoutGroup>();
    // With rows 120 high a new row starts every 124, so the 300 high view shows two whole rows and
    // part of a third.
    layout->spacing = 4;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = rect;
    scroll->horizontal = false;
    scroll->vertical = true;
    engine::Ref<Unit::UnitScrollRectUI> list = view->AddComponent<Unit::UnitScrollRectUI>();
    // The list has to be given the scroll rect it works on; both sit on the same view object.
    list->ScrollRectObject(scroll);
    // A child of the view and not of Content, so the vertical layout does not reserve a place for
    // it. It is switched off below, once its parts are built.
    engine::Ref<engine::Object> row = Rect(view, "RowTemplate", Vector2(0, 0), Vector2(1060, 120));
    BuildInfoRow(row);
    row->SetActive(false);
    list->itemTemplate = row;
    popup->unit_Scroll = list;
    popup->text_SecondDesc = Label(panel, "text_SecondDesc", Vector2(0, -290), Vector2(1000, 30), 18);
}

// ---- scene pages

template <class Page>
engine::Ref<Page> PageOf(const engine::Ref<engine::Object>& object) {
    return object ? object->GetComponent<Page>() : engine::Ref<Page>();
}

} // namespace

// Has to run before BuildSceneUI, whose clones are loaded by these paths. Only the builders are
// handed over here. The two popups at the end are registered but are not part of the scene's
// canvas.
void RankingBattleTemplates::RegisterTemplates() {
    UITemplate::Register(PathOf("RankingBattleMainUI"), BuildLobby);
    UITemplate::Register(PathOf("RankingBattleWaitingUI"), BuildWaiting);
    UITemplate::Register(PathOf("RankingBattleGameRewardUI"), BuildGameReward);
    UITemplate::Register(PathOf("RankingBattleRewardPopupUI"), BuildSeasonPopup);
    UITemplate::Register(PathOf("RankingBattleRewardInfoPopupUI"), BuildInfoPopup);
}

engine::Ref<RankingBattleSceneUI> RankingBattleTemplates::BuildSceneUI() {
    using UIType = RankingBattleSceneUI::UIType;
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("RankingBattleSceneUI");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
    // Scales the layout from one reference size to the real screen. Expand takes the smaller of
    // the two ratios: a screen 1.5 times as wide and 1.2 times as high as the reference is scaled
    // by 1.2, so nothing laid out within the reference size is cut off.
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(MainUI::kReferenceWidth, MainUI::kReferenceHeight);
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    engine::Ref<RankingBattleSceneUI> ui = canvas->AddComponent<RankingBattleSceneUI>();

    // This page, the reward page and the waiting page come from the templates registered above.
    // The panels in between are embedded from the match scene's interface. Either way the object
    // must bear its slot's enum name.
    Clone(canvas, PathOf("RankingBattleMainUI"), engine::EnumName(UIType::MainUI));

    engine::Ref<engine::Object> info = gameplay_templates::EmbedPanel(canvas, engine::EnumName(UIType::MatchInfoUI));
    (void)info;

    engine::Ref<engine::Object> ready = gameplay_templates::EmbedPanel(canvas, engine::EnumName(UIType::MatchReadyUI));
    engine::Ref<engine::Text> label;
    // The embedded panel gets its start button here, because starting is an operation of this
    // scene: it buys the chosen buffs and unloads the lobby.
    BindToScene(Button(ready, "button_GameStart", Vector2(480, -300), Vector2(240, 70), &label),
                &RankingBattleScene::OnClick_GameStart);
    label->text = "START";

    engine::Ref<engine::Object> result = gameplay_templates::EmbedPanel(canvas, engine::EnumName(UIType::GameResultUI));
    // The two ways on from the result page: the match record and the match rewards. Both
    // operations also switch the timer watch off.
    BindToScene(Button(result, "button_Record", Vector2(-200, -320), Vector2(220, 60)), &RankingBattleScene::OnRecord);
    BindToScene(Button(result, "button_Reward", Vector2(200, -320), Vector2(220, 60)), &RankingBattleScene::OnReward);

    Clone(canvas, PathOf("RankingBattleGameRewardUI"), engine::EnumName(UIType::GameRewardUI));
    gameplay_templates::EmbedPanel(canvas, engine::EnumName(UIType::GameRecordUI));
    // Added last, so it is the last sibling on the canvas and is drawn over the page that stays
    // active below it.
    Clone(canvas, PathOf("RankingBattleWaitingUI"), engine::EnumName(UIType::MatchWaitingUI));
    return ui;
}
