/*
 * Builds the team management interface in code: objects are created, given components and wired
 * into the fields the page classes use. RegisterTemplates stores one builder per page under its
 * path, and TeamManageSceneUI later asks for the pages by folder and name. BuildSceneUI makes the
 * canvas that carries this container. Label lists are filled by position, so the order of the
 * AddString calls is a contract with the code that assigns string ids by index.
 */
#include "scenes/TeamManage/TeamManageTemplates.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "scenes/TeamManage/PlayerDetailPageUI.h"
#include "scenes/TeamManage/PlayerSelectListUI.h"
#include "scenes/TeamManage/PlayerTradeUI.h"
#include "scenes/TeamManage/TeamManageLineupUI.h"
#include "scenes/TeamManage/TeamManageLobbyUI.h"
#include "scenes/TeamManage/TeamManageSceneUI.h"
#include "scenes/TeamManage/TeamRosterBaseInfoUI.h"
#include "scenes/TeamManage/TeamRosterManageTopUI.h"
#include "scenes/TeamManage/TeamRosterUI.h"
#include "ui/MainUI.h"
#include "ui/UITemplate.h"
#include "ui/color/UIColorGroup.h"
#include "ui/color/UISprite.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitStringUI.h"

#include <string>

namespace {

using engine::Color;
using engine::Vector2;
using ui_templates::AddImage;
using ui_templates::Label;
using ui_templates::MakeButton;
using ui_templates::Rect;
using State = Vark::UI::ColorUnit::State;

const Color kBackground(0.06f, 0.08f, 0.14f, 1);
const Color kPanel(1, 1, 1, 0.06f);
const Color kMark(1, 0.8f, 0.2f, 1);

// The list sits on a zero-sized child object, so it takes no room in the layout of its parent.
engine::Ref<Unit::UnitStringUI> Strings(const engine::Ref<engine::Object>& parent) {
    return Rect(parent, "Strings", Vector2(0, 0), Vector2(0, 0))->AddComponent<Unit::UnitStringUI>();
}

// The text's index is the list's length at the time of the call. Inserting a call between two
// others shifts every later label.
void AddString(const engine::Ref<Unit::UnitStringUI>& strings, const engine::Ref<engine::Text>& text) {
    strings->mStrings.push_back({text, 0});
}

// Labels 0 to 4: the three tabs, the preview and the automatic lineup; each tab a member of the
// colour group with a highlight of its own.
void BuildTabBar(const engine::Ref<engine::Object>& page, const engine::Ref<TeamManageLineupUI>& lineup) {
    engine::Ref<engine::Object> bar = Rect(page, "TeamRosterManageTopUI", Vector2(0, 250), Vector2(1240, 64));
    AddImage(bar, kPanel, false);
    engine::Ref<TeamRosterManageTopUI> top = bar->AddComponent<TeamRosterManageTopUI>();
    top.Get()->unitStrings = Strings(bar);
    engine::Ref<Vark::UI::UIColorGroup> group = bar->AddComponent<Vark::UI::UIColorGroup>();
    const char* names[] = {"btn_BatterTab", "btn_PitcherTab", "btn_TradeTab"};
    // The position in this array ties a tab to its colour state: the batter tab has Custom0, the
    // pitcher tab Custom1 and the trade tab Custom2.
    const State tabStates[] = {State::Custom0, State::Custom1, State::Custom2};
    for (int tab = 0; tab < 3; ++tab) {
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Button> button =
            MakeButton(bar, names[tab], Vector2(-520 + 170.0f * static_cast<float>(tab), 0), Vector2(160, 56), &label);
        AddString(top->unitStrings, label);
        engine::Ref<Vark::UI::UISprite> sprite = button->gameObject()->AddComponent<Vark::UI::UISprite>();
        sprite->raycastTarget = false;
        Vark::UI::ColorUnit normal(State::Normal);
        // In the Normal state no tab stands out; all three share the dimmed alpha.
        normal.mAlpha = 120;
        sprite->mColors.push_back(normal);
        for (int s = 0; s < 3; ++s) {
            Vark::UI::ColorUnit unit(tabStates[s]);
            // Each sprite carries a colour for all three tab states but is bright only in its own.
            // For the pitcher tab (1) the alphas are 120, 255, 120, so putting the whole group in
            // Custom1 lights that tab and dims the other two.
            unit.mAlpha = s == tab ? 255 : 120;
            sprite->mColors.push_back(unit);
        }
        group.Get()->uis.push_back(engine::Ref<engine::RectTransform>::Cast(button->gameObject()->transform()));
        engine::Ref<engine::Object> shadow = Rect(button->gameObject(), "go_Active", Vector2(0, -30), Vector2(160, 6));
        AddImage(shadow, kMark, false);
        // Pushed in tab order, so index 0 is the batter marker, 1 the pitcher marker and 2 the
        // trade marker.
        top.Get()->go_ActiveBtnLst.push_back(shadow);
        (tab == 0 ? top.Get()->btn_BatterTab : tab == 1 ? top.Get()->btn_PitcherTab : top.Get()->btn_TradeTab) = button;
    }
    top.Get()->ui_ColorGroup = group;
    // The same array feeds the sprites and these fields, which keeps the state chosen for a tab
    // equal to the one its sprite highlights.
    top.Get()->batterState = tabStates[0];
    top.Get()->pitcherState = tabStates[1];
    top.Get()->tradeState = tabStates[2];
    engine::Ref<engine::Text> label;
    // These two labels follow the three tabs and so take indices 3 and 4. The label variable is
    // reused, so each must be added before the next button overwrites it.
    top.Get()->btn_PreView = MakeButton(bar, "btn_PreView", Vector2(380, 0), Vector2(180, 56), &label);
    AddString(top->unitStrings, label);
    top.Get()->btn_AutoLineup = MakeButton(bar, "btn_AutoLineup", Vector2(540, 0), Vector2(140, 56), &label);
    AddString(top->unitStrings, label);
    lineup.Get()->uiManageTop = top;
}

engine::Ref<engine::Text> Value(const engine::Ref<engine::Object>& parent, const std::string& name, Vector2 at) {
    return Label(parent, name, at, Vector2(160, 32), 22);
}

// A tooltip of five stat rows with its total and grade, closed at first.
TeamRosterBaseInfoUI::TeamPowerToolTipUI Tooltip(const engine::Ref<engine::Object>& parent, const std::string& name,
                                                 engine::Ref<engine::Button>& close) {
    // The tooltip is returned by value with references to its objects, while the close button goes
    // out through the parameter because it belongs to the panel and not to the tooltip.
    TeamRosterBaseInfoUI::TeamPowerToolTipUI tip;
    engine::Ref<engine::Object> box = Rect(parent, name, Vector2(260, -60), Vector2(300, 260));
    AddImage(box, Color(0, 0, 0, 0.85f));
    tip.go_MainUI = box;
    tip.txt_TotalTitle = Label(box, "txt_TotalTitle", Vector2(-60, 100), Vector2(160, 32), 22);
    tip.txt_TotalValue = Value(box, "txt_TotalValue", Vector2(60, 100));
    tip.txt_Rank = Value(box, "txt_Rank", Vector2(120, 100));
    for (int row = 0; row < TeamRosterBaseInfoUI::kStatRows; ++row) {
        // Rows step by 36 from 60: 60, 24, -12, -48 and -84. Title and value of a row share the
        // same y, and both lists are filled in row order, which is the order the stat arrays are
        // read in.
        const float y = 60 - 36.0f * static_cast<float>(row);
        tip.txt_StatTitle.push_back(Label(box, "txt_StatTitle" + std::to_string(row), Vector2(-60, y), Vector2(160, 32), 20));
        tip.txt_StatValue.push_back(Value(box, "txt_StatValue" + std::to_string(row), Vector2(80, y)));
    }
    close = MakeButton(box, "btn_Close", Vector2(130, 110), Vector2(36, 36), nullptr);
    // Hidden only after all children are built; a press on the info button opens it.
    box->SetActive(false);
    return tip;
}

// Labels 0 to 5 of the power panel.
engine::Ref<TeamRosterBaseInfoUI> BuildPowerPanel(const engine::Ref<engine::Object>& roster) {
    // The label order here must match the id array in TeamRosterBaseInfoUI::Init: team title,
    // pitcher title, batter title, batting order button, then the total titles of the pitcher and
    // batter tooltips.
    engine::Ref<engine::Object> panel = Rect(roster, "TeamRosterBaseInfoUI", Vector2(-470, 140), Vector2(300, 120));
    AddImage(panel, kPanel, false);
    engine::Ref<TeamRosterBaseInfoUI> info = panel->AddComponent<TeamRosterBaseInfoUI>();
    info.Get()->unitStrings = Strings(panel);
    AddString(info->unitStrings, Label(panel, "txt_TeamTitle", Vector2(-90, 40), Vector2(120, 30), 20));
    info.Get()->uiTeamInfo.txtGrade = Value(panel, "txtGrade", Vector2(40, 40));
    engine::Ref<engine::Object> pitcher = Rect(panel, "uiPitcherInfo", Vector2(0, 0), Vector2(300, 40));
    info.Get()->uiPitcherInfo.goMain = pitcher;
    AddString(info->unitStrings, Label(pitcher, "txt_Title", Vector2(-90, 0), Vector2(120, 30), 20));
    info.Get()->uiPitcherInfo.txtPowerValue = Value(pitcher, "txtPowerValue", Vector2(40, 0));
    // Placed on the same spot as the pitcher block. They do not clash because
    // TeamRosterBaseInfoUI::Apply shows each block on its own tab only.
    engine::Ref<engine::Object> batter = Rect(panel, "uiBatterInfo", Vector2(0, 0), Vector2(300, 40));
    info.Get()->uiBatterInfo.goMain = batter;
    AddString(info->unitStrings, Label(batter, "txt_Title", Vector2(-90, 0), Vector2(120, 30), 20));
    info.Get()->uiBatterInfo.txtPowerValue = Value(batter, "txtPowerValue", Vector2(40, 0));
    engine::Ref<engine::Text> label;
    info.Get()->btn_BattingOrder = MakeButton(panel, "btn_BattingOrder", Vector2(0, -40), Vector2(200, 40), &label);
    AddString(info->unitStrings, label);
    // The info buttons are children of their blocks, so they hide together with the block. The
    // tooltips hang on the panel instead and do not follow the block's visibility.
    info.Get()->btn_PitcherInfo = MakeButton(pitcher, "btn_PitcherInfo", Vector2(130, 0), Vector2(36, 36), nullptr);
    info.Get()->btn_BatterInfo = MakeButton(batter, "btn_BatterInfo", Vector2(130, 0), Vector2(36, 36), nullptr);
    info.Get()->uiPitcherTooltip = Tooltip(panel, "uiPitcherTooltip", info.Get()->btn_PitcherInfoClose);
    info.Get()->uiBatterTooltip = Tooltip(panel, "uiBatterTooltip", info.Get()->btn_BatterInfoClose);
    // Added last to land on indices 4 and 5. SetTotalInfo writes the same two texts again each
    // time a tooltip is filled.
    AddString(info->unitStrings, info->uiPitcherTooltip.txt_TotalTitle);
    AddString(info->unitStrings, info->uiBatterTooltip.txt_TotalTitle);
    return info;
}

void BuildLineupPage(const engine::Ref<engine::Object>& page) {
    AddImage(page, kBackground);
    engine::Ref<TeamManageLineupUI> lineup = page->AddComponent<TeamManageLineupUI>();
    BuildTabBar(page, lineup);
    engine::Ref<engine::Object> rosterObject = Rect(page, "TeamRosterUI", Vector2(0, -40), Vector2(1240, 540));
    engine::Ref<TeamRosterUI> roster = rosterObject->AddComponent<TeamRosterUI>();
    // The roster's parts are siblings under one object, created in this order: power panel, card
    // list, trade panel, detail page. The last three come from the builders of their own classes.
    roster.Get()->baseInfoUI = BuildPowerPanel(rosterObject);
    roster.Get()->playerListUI = PlayerSelectListUI::BuildTemplate(rosterObject);
    roster.Get()->playerTradeUI = PlayerTradeUI::BuildTemplate(rosterObject);
    roster.Get()->playerDetailUI = PlayerDetailPageUI::BuildTemplate(rosterObject);
    lineup.Get()->uiTeamRoster = roster;
}

void BuildLobbyPage(const engine::Ref<engine::Object>& page) {
    AddImage(page, kBackground);
    engine::Ref<TeamManageLobbyUI> lobby = page->AddComponent<TeamManageLobbyUI>();
    lobby.Get()->unitStrings = Strings(page);
    AddString(lobby->unitStrings, Label(page, "txt_Title", Vector2(0, 200), Vector2(520, 48), 32));
    // No label is requested for this button, so the title stays the lobby's only entry in the
    // string list, at index 0.
    lobby.Get()->btn_Lineup = MakeButton(page, "btn_Lineup", Vector2(0, 0), Vector2(280, 80), nullptr);
}

} // namespace

void TeamManageTemplates::RegisterTemplates() {
    // The path must equal the folder and page name that TeamManageSceneUI passes to UIResc, and
    // registration has to come before the container's Init, which makes the lineup page at once.
    // The builder runs on the panel it is handed and adds the page component to that same object.
    UITemplate::Register("UI/TeamManage/TeamManageLineupUI", [](const engine::Ref<engine::Object>& panel) {
        ui_templates::StretchRect(panel);
        BuildLineupPage(panel);
    });
    UITemplate::Register("UI/TeamManage/TeamManageLobbyUI", [](const engine::Ref<engine::Object>& panel) {
        ui_templates::StretchRect(panel);
        BuildLobbyPage(panel);
    });
}

engine::Ref<TeamManageSceneUI> TeamManageTemplates::BuildSceneUI() {
    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("TeamManageSceneUI");
    canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    engine::Ref<engine::CanvasScaler> scaler = canvas->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(MainUI::kReferenceWidth, MainUI::kReferenceHeight);
    // Expand scales by the smaller of the two ratios, so the reference area stays fully visible.
    // With 1280x720 on a 1920x1200 screen the ratios are 1.5 and 1.67; 1.5 is used and the canvas
    // becomes 1280x800.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return canvas->AddComponent<TeamManageSceneUI>();
}
