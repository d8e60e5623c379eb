/*
 * Builds the object trees of team creation in code. BuildSceneUI makes the canvas, puts the
 * container component on it and hangs the welcome, picker and confirm pages below. A page builder
 * creates a full-size panel, adds the page's component, then creates the widgets and stores
 * references to them in the component's fields, so the component starts with its parts connected.
 * Button actions hold a reference to the component and call its methods. BuildTeamSelect leaves
 * the tabs, scroll, map and indicator to helpers that fill the same picker, and it also works
 * alone under another parent. The scene builders do not call RegisterTemplates.
 */
#include "scenes/TeamCreateTemplates.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/TeamCreateConfirmUI.h"
#include "scenes/TeamCreateLeagueMapInfoUI.h"
#include "scenes/TeamCreateSceneUI.h"
#include "scenes/TeamCreateSelectGroupItemUI.h"
#include "scenes/TeamCreateTeamSelectItemUI.h"
#include "scenes/TeamCreateTeamSelectUI.h"
#include "scenes/TeamCreateWelcomeUI.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/color/UISprite.h"
#include "ui/color/UIColorGroup.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"
#include "ui/unit/UnitTeamUI.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;

// One width serves as page size, scroll viewport width and snap step. The three must stay equal,
// or the scroll would come to rest with parts of two pages in view.
constexpr float kPageWidth = 760;
constexpr float kPageHeight = 400;
constexpr float kEntryHeight = 56;
const Color kBackground(0.06f, 0.08f, 0.14f, 1);
const Color kPanel(1, 1, 1, 0.06f);
const Color kMark(1, 0.8f, 0.2f, 1);

// transform() is cast because the sizes, anchors and pivots set in this code belong to the
// rectangle type.
engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return engine::Ref<engine::RectTransform>::Cast(object->transform());
}

// The background has alpha 1, so a page covers whatever is drawn behind it.
engine::Ref<engine::Object> Page(const engine::Ref<engine::Object>& parent, const std::string& name) {
    engine::Ref<engine::Object> page = ui_templates::Stretch(parent, name);
    AddImage(page, kBackground);
    return page;
}

// A label list: one label per entry, in a column from `first`.
engine::Ref<Unit::UnitStringUI> Strings(const engine::Ref<engine::Object>& parent,
                                        const std::vector<std::pair<std::string, Vector2>>& labels, int fontSize) {
    // The list component sits on a zero-sized object of its own, while the labels are children of
    // the parent. Label positions are therefore relative to the page, not to the list.
    engine::Ref<Unit::UnitStringUI> strings = Rect(parent, "Strings", Vector2(0, 0), Vector2(0, 0))
                                                  ->AddComponent<Unit::UnitStringUI>();
    // The order of the entries is their index in the list, and pages set their texts by that
    // index. A label inserted in the middle would shift the text of those after it.
    for (const auto& [name, at] : labels)
        strings->mStrings.push_back({Label(parent, name, at, Vector2(520, 40), fontSize), 0});
    return strings;
}

// The label that MakeButton hands back is dropped here. A caller that needs the text looks for the
// button's child named "Text".
engine::Ref<engine::Button> Button(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at,
                                   Vector2 size) {
    engine::Ref<engine::Text> label;
    engine::Ref<engine::Button> button = MakeButton(parent, name, at, size, &label);
    return button;
}

// The club widget: the club's name and its emblem.
engine::Ref<Unit::UnitTeamUI> TeamBlock(const engine::Ref<engine::Object>& parent, Vector2 at) {
    engine::Ref<engine::Object> block = Rect(parent, "unit_TeamInfo", at, Vector2(480, 240));
    engine::Ref<Unit::UnitTeamUI> team = block->AddComponent<Unit::UnitTeamUI>();
    team.Get()->teamName.txtName = Label(block, "TeamName", Vector2(0, -90), Vector2(480, 44), 30);
    // The mark is filled completely before it is added, because push_back stores a copy and later
    // changes to the local would not reach the widget.
    UnitS::TeamMarkItem mark;
    mark.markType = UnitEnum::TeamMark::TeamMark_256_P;
    mark.texLogo = Rect(block, "TeamMark", Vector2(0, 30), Vector2(180, 180))->AddComponent<engine::RawImage>();
    team.Get()->teamMark.marks.push_back(mark);
    return team;
}

// An entry carries two looks at once, a division header and a club row, both stretched over the
// same panel. The builder leaves both active; choosing between them is not done here.
void BuildItem(const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::RectTransform> rect = RectOf(panel);
    // The size is 720 by 56, the same as a slot of the division page, so an entry fills its slot
    // exactly.
    rect->SetSizeDelta(Vector2(kPageWidth - 40, kEntryHeight));
    engine::Ref<TeamCreateTeamSelectItemUI> item = panel->AddComponent<TeamCreateTeamSelectItemUI>();

    engine::Ref<engine::Object> header = ui_templates::Stretch(panel, "go_DivisionGroup");
    item.Get()->go_DivisionGroup = header;
    item.Get()->img_DivisionGra = AddImage(ui_templates::Stretch(header, "img_DivisionGra"), Color::white, false);
    // The line is centred at -56 / 2 + 2 = -26 and is 4 high, so it covers -28 to -24 and lies
    // flush with the entry's lower edge.
    item.Get()->img_DivisionLine =
        AddImage(Rect(header, "img_DivisionLine", Vector2(0, -kEntryHeight / 2 + 2), Vector2(kPageWidth - 40, 4)),
                 Color::white, false);
    item.Get()->txt_DivisionTitle = Label(header, "txt_DivisionTitle", Vector2(-200, 0), Vector2(300, 40), 24);
    item.Get()->txt_DivisionName = Label(header, "txt_DivisionName", Vector2(160, 0), Vector2(300, 40), 26);

    engine::Ref<engine::Object> club = ui_templates::Stretch(panel, "go_TeamGroup");
    item.Get()->go_TeamGroup = club;
    AddImage(club, kPanel);
    // The button belongs to the club group and not to the panel, so the header group has no button
    // of its own. No action is bound at this point.
    item.Get()->btn_Select = club->AddComponent<engine::Button>();
    item.Get()->tex_TeamInfo =
        Rect(club, "tex_TeamInfo", Vector2(-310, 0), Vector2(48, 48))->AddComponent<engine::RawImage>();
    // The emblem takes no pointer hits, which leaves them to the club row behind it.
    item.Get()->tex_TeamInfo->raycastTarget = false;
    item.Get()->txt_TeamHometown = Label(club, "txt_TeamHometown", Vector2(-130, 0), Vector2(260, 40), 22);
    item.Get()->txt_TeamName = Label(club, "txt_TeamName", Vector2(150, 0), Vector2(300, 40), 24);
    engine::Ref<engine::Object> select = Rect(club, "go_Select", Vector2(320, 0), Vector2(40, 40));
    AddImage(select, kMark, false);
    item.Get()->go_Select = select;
}

// The division page the scroll pools: slot 0 the header, the others one club each.
engine::Ref<engine::Object> DivisionPage(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> page = Rect(parent, "DivisionPage", Vector2(0, 0), Vector2(kPageWidth, kPageHeight));
    engine::Ref<TeamCreateSelectGroupItemUI> group = page->AddComponent<TeamCreateSelectGroupItemUI>();
    // The first slot's centre is 200 - 28 - 10 = 162, which leaves 10 above it. Slots follow every
    // 62, so the sixth is centred at -148 and ends at -176, inside the page's lower edge at -200.
    // A seventh would be centred at -210 and stick out.
    const float top = kPageHeight / 2 - kEntryHeight / 2 - 10;
    // The slots are empty roots, pushed from top to bottom so that the index in go_TeamItemRoot is
    // the slot number.
    for (int slot = 0; slot < TeamCreateTemplates::kDivisionSlots; ++slot)
        group.Get()->go_TeamItemRoot.push_back(Rect(page, "Slot" + std::to_string(slot),
                                                    Vector2(0, top - static_cast<float>(slot) * (kEntryHeight + 6)),
                                                    Vector2(kPageWidth - 40, kEntryHeight)));
    // This page is only the pattern for the pooled ones, so it stays hidden and does not show up
    // beside them.
    page->SetActive(false);
    return page;
}

// Builds a one-page viewport with a wider content row inside. The scroll component has to exist
// before the list and the snap, since both are given a reference to it.
void DivisionScroll(const engine::Ref<TeamCreateTeamSelectUI>& picker, const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Object> view = Rect(panel, "DivisionScroll", Vector2(-200, -10), Vector2(kPageWidth, kPageHeight));
    AddImage(view, kPanel);
    // The content is three pages wide and the viewport one, so the mask hides the neighbouring
    // pages.
    view->AddComponent<engine::RectMask>();
    engine::Ref<engine::Object> content = engine::Object::CreateUI("Content");
    content->SetParent(view, false);
    engine::Ref<engine::RectTransform> contentRect = RectOf(content);
    // Anchors and pivot sit at the left middle, so the content grows to the right when its width
    // changes. Position 0 shows the first page, -760 the second and -1520 the third; a centred
    // pivot would break this relation.
    contentRect->SetAnchorMin(Vector2(0, 0.5f));
    contentRect->SetAnchorMax(Vector2(0, 0.5f));
    contentRect->SetPivot(Vector2(0, 0.5f));
    // This is a starting width of 2280. The size fitter below takes the width over from the pages
    // in the row.
    contentRect->SetSizeDelta(Vector2(kPageWidth * 3, kPageHeight));
    contentRect->SetAnchoredPosition(Vector2(0, 0));
    engine::Ref<engine::HorizontalLayoutGroup> layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    // The row only positions the pages. They keep their own 760 by 400, and no spare width is
    // shared out between them, so page starts stay one snap step apart.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    layout->childAlignment = engine::TextAnchor::MiddleLeft;
    content->AddComponent<engine::ContentSizeFitter>()->horizontalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
    engine::Ref<engine::ScrollRect> scroll = view->AddComponent<engine::ScrollRect>();
    scroll->content = contentRect;
    scroll->vertical = false;
    scroll->horizontal = true;
    engine::Ref<Unit::UnitScrollRectUI> list = view->AddComponent<Unit::UnitScrollRectUI>();
    list->scrollRectObject = scroll;
    // The pattern page hangs under the panel and not under the content, so it never counts as a
    // page of the row.
    list->itemTemplate = DivisionPage(panel);
    picker.Get()->unit_Scroll = list;
    engine::Ref<engine::HorizontalScrollSnap> snap = view->AddComponent<engine::HorizontalScrollSnap>();
    snap->scrollRect = scroll;
    snap->pageWidth = kPageWidth;
    picker.Get()->scrollSnap = snap;
    // The arrows are children of the panel because the viewport's mask would cut them off. Their
    // centres are -200 - 380 - 24 = -604 and -200 + 380 + 24 = 204, which leaves a gap of 8
    // between each 32 wide arrow and the viewport.
    picker.Get()->go_ScrollArrowL = Rect(panel, "ArrowL", Vector2(-200 - kPageWidth / 2 - 24, -10), Vector2(32, 64));
    AddImage(picker->go_ScrollArrowL, kMark, false);
    picker.Get()->go_ScrollArrowR = Rect(panel, "ArrowR", Vector2(-200 + kPageWidth / 2 + 24, -10), Vector2(32, 64));
    AddImage(picker->go_ScrollArrowR, kMark, false);
}

void LeagueTabs(const engine::Ref<TeamCreateTeamSelectUI>& picker, const engine::Ref<engine::Object>& panel) {
    const char* names[] = {"tab_Ost", "tab_Yvo"};
    // Index 0 gives league 1 at x = -480 and index 1 gives league 2 at x = -300. Tabs 160 wide at
    // a step of 180 leave 20 between them.
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::Button> button =
            Button(panel, names[i], Vector2(-480 + 180 * static_cast<float>(i), 270), Vector2(160, 64));
        TeamCreateTeamSelectUI::LeagueSelectTabUI tab;
        tab.tex_TeamLogo = Rect(button->gameObject(), "Logo", Vector2(-56, 0), Vector2(48, 48))
                               ->AddComponent<engine::RawImage>();
        tab.tex_TeamLogo->raycastTarget = false;
        tab.go_Active = Rect(button->gameObject(), "Active", Vector2(0, -34), Vector2(160, 6));
        AddImage(tab.go_Active, kMark, false);
        // League ids start at 1 while the loop starts at 0. The branch in the button action below
        // depends on the same order.
        tab.currLeagueID = i + 1;
        // The vector keeps a copy of the tab, so its fields have to be set before this point.
        picker.Get()->tog_LeagueSelectTab.push_back(tab);
        const engine::Ref<TeamCreateTeamSelectUI> target = picker;
        UIUtil::SetButtonAction(button, [target, i] {
            if (!target) return;
            if (i == 0)
                target->OnSelect_Ost();
            else
                target->OnSelect_Yvo();
        });
    }
}

// Builds one group of club places per league, both stretched over the same map area. The places
// hold no club yet; only their widgets are made here.
void LeagueMap(const engine::Ref<TeamCreateTeamSelectUI>& picker, const engine::Ref<engine::Object>& panel) {
    engine::Ref<engine::Object> mapRoot = Rect(panel, "LeagueMap", Vector2(400, 20), Vector2(400, 300));
    AddImage(mapRoot, kPanel);
    engine::Ref<TeamCreateLeagueMapInfoUI> map = mapRoot->AddComponent<TeamCreateLeagueMapInfoUI>();
    const char* groups[] = {"OstMap", "YvoMap"};
    for (int league = 0; league < 2; ++league) {
        TeamCreateLeagueMapInfoUI::LeagueTeamInfoUI entry;
        entry.go_LeagueGroup = ui_templates::Stretch(mapRoot, groups[league]);
        entry.leagueID = static_cast<uint8_t>(league + 1);
        // The remainder gives the column and the integer division the row. Place 7 is column 2 of
        // row 1, at (-140 + 140, 90 - 90) = (0, 0), and place 14 is the last, at (140, -90). At 60
        // wide and 70 apart, neighbours in a row keep a gap of 10.
        for (int k = 0; k < TeamCreateTemplates::kMapPlaces; ++k) {
            // Five clubs a row, one row per division.
            const Vector2 at(-140 + 70 * static_cast<float>(k % 5), 90 - 90 * static_cast<float>(k / 5));
            engine::Ref<engine::Object> place = Rect(entry.go_LeagueGroup, "Club" + std::to_string(k), at, Vector2(60, 60));
            // An almost transparent image gives the place a surface to press without a visible box
            // around the emblem.
            AddImage(place, Color(1, 1, 1, 0.01f));
            TeamCreateLeagueMapInfoUI::TeamInfoUI info;
            info.tex_TeamLogo = Rect(place, "Logo", Vector2(0, 0), Vector2(56, 56))->AddComponent<engine::RawImage>();
            info.tex_TeamLogo->raycastTarget = false;
            info.go_Selected = Rect(place, "Selected", Vector2(0, -32), Vector2(56, 6));
            AddImage(info.go_Selected, kMark, false);
            // Marks start hidden, so no club looks selected before the map has been filled.
            info.go_Selected->SetActive(false);
            entry.lstTeamInfo.push_back(info);
            // The place's club, as the map last filled it.
            const engine::Ref<TeamCreateLeagueMapInfoUI> target = map;
            // The club is looked up by league and place index at the moment of the press.
            // Capturing `info` instead would freeze a copy made before the map was filled. An
            // index beyond the lists, or a club id of 0 or less, makes the press do nothing.
            UIUtil::SetButtonAction(place->AddComponent<engine::Button>(), [target, league, k] {
                if (!target || league >= static_cast<int>(target->lstTeamInfoUI.size())) return;
                const auto& places = target->lstTeamInfoUI[static_cast<size_t>(league)].lstTeamInfo;
                if (k < static_cast<int>(places.size()) && places[static_cast<size_t>(k)].teamGroupID > 0)
                    target->OnClick_SelectTeam(places[static_cast<size_t>(k)].teamGroupID);
            });
        }
        // The group is added after its places, since the map stores a copy. Its position in the
        // list must equal the `league` index that the button actions captured.
        map.Get()->lstTeamInfoUI.push_back(entry);
    }
    picker.Get()->uiLeagueMapInfo = map;
}

// Builds three dots that change together: the colour group holds all of them, and one colour state
// stands for one division.
void DivisionNavi(const engine::Ref<TeamCreateTeamSelectUI>& picker, const engine::Ref<engine::Object>& panel) {
    using State = Vark::UI::ColorUnit::State;
    engine::Ref<engine::Object> bar = Rect(panel, "DivisionNavi", Vector2(-200, -240), Vector2(120, 16));
    engine::Ref<Vark::UI::UIColorGroup> group = bar->AddComponent<Vark::UI::UIColorGroup>();
    const State states[] = {State::Custom0, State::Custom1, State::Custom2};
    for (int d = 0; d < 3; ++d) {
        engine::Ref<engine::Object> dot = Rect(bar, "Division" + std::to_string(d + 1),
                                               Vector2(-40 + 40 * static_cast<float>(d), 0), Vector2(16, 16));
        engine::Ref<Vark::UI::UISprite> sprite = dot->AddComponent<Vark::UI::UISprite>();
        sprite->raycastTarget = false;
        // In the Normal state all three dots are dim, so no division is marked.
        Vark::UI::ColorUnit normal(State::Normal);
        normal.mAlpha = 80;
        sprite->mColors.push_back(normal);
        // Every dot needs an entry for each state, not just for its own. In state Custom1 the
        // second dot has s == d and gets alpha 255, while the first and third get 80.
        for (int s = 0; s < 3; ++s) {
            Vark::UI::ColorUnit unit(states[s]);
            unit.mAlpha = s == d ? 255 : 80;
            sprite->mColors.push_back(unit);
        }
        group.Get()->uis.push_back(RectOf(dot));
    }
    picker.Get()->uiNaviInfo.ui_ColorGroup = group;
    // Division 1 takes the state that lights the first dot, and so on. Reordering `states` after
    // the loop, or assigning them differently here, would light the wrong dot.
    picker.Get()->uiNaviInfo.division1State = states[0];
    picker.Get()->uiNaviInfo.division2State = states[1];
    picker.Get()->uiNaviInfo.division3State = states[2];
}

void BuildWelcome(const engine::Ref<engine::Object>& canvas) {
    engine::Ref<engine::Object> panel = Page(canvas, "WelcomeUI");
    engine::Ref<TeamCreateWelcomeUI> page = panel->AddComponent<TeamCreateWelcomeUI>();
    // The greeting must be entry 0, the index that the page's Init writes to.
    page.Get()->stringUIs = Strings(panel, {{"txt_Welcome", Vector2(0, 80)}}, 34);
    const engine::Ref<TeamCreateWelcomeUI> target = page;
    // The action keeps its own copy of the reference, because the local one is gone by the time
    // the button is pressed.
    UIUtil::SetButtonAction(Button(panel, "btn_NextStep", Vector2(0, -160), Vector2(280, 72)), [target] {
        if (target) target->OnClick_NextStep();
    });
}

void BuildConfirm(const engine::Ref<engine::Object>& canvas) {
    engine::Ref<engine::Object> panel = Page(canvas, "SelectConfirmUI");
    engine::Ref<TeamCreateConfirmUI> page = panel->AddComponent<TeamCreateConfirmUI>();
    engine::Ref<engine::Button> ok = Button(panel, "btn_Confirm", Vector2(0, -260), Vector2(240, 72));
    // The title is entry 0, and the entries pushed after it become 1 and 2. The page's texts
    // depend on this order.
    page.Get()->unitStrings = Strings(panel, {{"txt_Title", Vector2(0, 300)}}, 32);
    page->unitStrings->mStrings.push_back({ok->gameObject()->Find("Text")->GetComponent<engine::Text>(), 0});
    // The cancel label names the back key.
    page->unitStrings->mStrings.push_back({Label(panel, "txt_Back", Vector2(0, -320), Vector2(240, 30), 20), 0});
    page.Get()->texture_LeagueLogo =
        Rect(panel, "texture_LeagueLogo", Vector2(-380, 120), Vector2(128, 128))->AddComponent<engine::RawImage>();
    page.Get()->txt_LeagueTitle = Label(panel, "txt_LeagueTitle", Vector2(-380, 20), Vector2(280, 40), 28);
    page.Get()->txt_DivisionTitle = Label(panel, "txt_DivisionTitle", Vector2(-380, -30), Vector2(280, 40), 24);
    page.Get()->unit_TeamInfo = TeamBlock(panel, Vector2(120, 40));
    const engine::Ref<TeamCreateConfirmUI> target = page;
    UIUtil::SetButtonAction(ok, [target] {
        if (target) target->OnClick_Confirm();
    });
}

} // namespace

// The path is the key under which the entry builder is found, so this has to run before an entry
// is requested by that name, and both spellings must match.
void TeamCreateTemplates::RegisterTemplates() {
    UITemplate::Register("UI/TeamCreate/TeamCreateTeamSelectItemUI", BuildItem);
}

// Adds the component first, because the helpers write into its fields, and returns the picker so
// that the caller can set its change actions and call Apply.
engine::Ref<TeamCreateTeamSelectUI> TeamCreateTemplates::BuildTeamSelect(const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> panel = Page(parent, "TeamSelectUI");
    engine::Ref<TeamCreateTeamSelectUI> picker = panel->AddComponent<TeamCreateTeamSelectUI>();
    // The two titles are entries 0 and 1. The roster label, the next step label and the swipe hint
    // follow as 2, 3 and 4, which gives five entries, as many as the picker has in kLabelIDs.
    picker.Get()->unit_Strings = Strings(panel, {{"txt_Title", Vector2(0, 320)}, {"txt_MapTitle", Vector2(400, 200)}},
                                         28);
    // Each helper writes its own fields of the picker and reads none that another one sets.
    LeagueTabs(picker, panel);
    DivisionScroll(picker, panel);
    LeagueMap(picker, panel);
    DivisionNavi(picker, panel);
    // Both buttons have to exist before their labels are looked up and added to the string list
    // below.
    picker.Get()->btn_Roster = Button(panel, "btn_Roster", Vector2(300, -250), Vector2(200, 64));
    picker.Get()->btn_NextStep = Button(panel, "btn_NextStep", Vector2(520, -250), Vector2(200, 64));
    auto label = [](const engine::Ref<engine::Button>& button) {
        // The button's own child: a search by name would take the first "Text" of the scene.
        return button->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    };
    picker->unit_Strings->mStrings.push_back({label(picker->btn_Roster), 0});
    picker->unit_Strings->mStrings.push_back({label(picker->btn_NextStep), 0});
    picker->unit_Strings->mStrings.push_back({Label(panel, "txt_SwipeHint", Vector2(-200, -275), Vector2(520, 30), 20), 0});
    const engine::Ref<TeamCreateTeamSelectUI> target = picker;
    // The actions go through the picker's own methods, so the picker behaves the same on the scene
    // page and under another parent.
    UIUtil::SetButtonAction(picker->btn_Roster, [target] {
        if (target) target->OnClick_TeamRoster();
    });
    UIUtil::SetButtonAction(picker->btn_NextStep, [target] {
        if (target) target->OnClick_NextStep();
    });
    return picker;
}

engine::Ref<TeamCreateSceneUI> TeamCreateTemplates::BuildSceneUI() {
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("TeamCreateSceneUI");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
    // The canvas scales with the screen, and Expand lets it grow beyond the reference size but not
    // shrink below it. On a 1280 by 960 screen the scale stays 1 and the canvas gains 240 in
    // height, so the fixed positions of the pages still fit.
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(MainUI::kReferenceWidth, MainUI::kReferenceHeight);
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    // The container is given no references to the pages here, so the panel names used by the page
    // builders must not change.
    engine::Ref<TeamCreateSceneUI> container = canvas->AddComponent<TeamCreateSceneUI>();
    BuildWelcome(canvas);
    BuildTeamSelect(canvas);
    BuildConfirm(canvas);
    return container;
}
