/*
 * Runs the club picker, keeping the league tabs, the map, the division pages and the buttons in
 * step with one selection: selLeagueID, selDivisionID and selTeamID. Input from a tab, a club
 * item, the map or a page swipe first updates these fields, then redraws what depends on them, and
 * last reports through CallChangeTeam. A league change rebuilds the division pages, while a change
 * within the league only moves the marks. Init must come before Apply, since it prepares the pool
 * for the pages.
 */
#include "scenes/TeamCreateTeamSelectUI.h"

#include "model/Utility.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/TeamCreateLeagueMapInfoUI.h"
#include "scenes/TeamCreateSelectGroupItemUI.h"
#include "ui/UIUtil.h"
#include "ui/color/UIColorGroup.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitStringUI.h"

#include <iterator>

void TeamCreateTeamSelectUI::LeagueSelectTabUI::Apply(int leagueID, int selectedLeagueID) {
    // The id is kept because SetToggleLeague later compares it to decide which tab lights up.
    currLeagueID = leagueID;
    UIUtil::SetRawImage(tex_TeamLogo,
                        Manage::Utility::GetTextureTeamMark256Primary(Manage::Utility::GetLeagueSpriteName(leagueID)));
    UIUtil::SetActive(go_Active, leagueID == selectedLeagueID);
}

void TeamCreateTeamSelectUI::DivisionNaviInfoUI::SetDivisionNaviInfo(uint8_t divisionID) {
    if (!ui_ColorGroup) return;
    using State = Vark::UI::ColorUnit::State;
    // Divisions 1 to 3 each have their own colour state; another value, such as 0, falls back to
    // Normal.
    const State state = divisionID == 1   ? division1State
                        : divisionID == 2 ? division2State
                        : divisionID == 3 ? division3State
                                          : State::Normal;
    ui_ColorGroup->Set(state);
}

void TeamCreateTeamSelectUI::Init() {
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
    if (unit_Scroll) unit_Scroll->MakeObjectPool(kPoolSize, kPoolStep);
    if (uiLeagueMapInfo) uiLeagueMapInfo->Init();
}

void TeamCreateTeamSelectUI::Clear() {
    if (uiLeagueMapInfo) uiLeagueMapInfo->Clear();
}

void TeamCreateTeamSelectUI::Apply() {
    // Each opening starts at league 1, division 1, so returning from the confirm page drops the
    // club picked before.
    selLeagueID = 1;
    selDivisionID = 1;
    // Set before the calls below, which all draw from the selection; an id of 0 would leave the
    // next-step and roster buttons disabled.
    selTeamID = static_cast<uint8_t>(Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(selLeagueID, selDivisionID));
    SetLeagueSelectToggle();
    SetLeagueMapInfo();
    SetLeagueTeamScrollInfo();
    SetButtonState();
    SetScrollSnap();
    uiNaviInfo.SetDivisionNaviInfo(selDivisionID);
}

void TeamCreateTeamSelectUI::Update() { SetScrollPosUI(); }

void TeamCreateTeamSelectUI::SetScrollPosUI() {
    if (!unit_Scroll) return;
    // The arrows follow the scroll position by polling from Update: the left one hides at the
    // start, the right one at the end.
    UIUtil::SetActive(go_ScrollArrowL, !unit_Scroll->IsStartPosition());
    UIUtil::SetActive(go_ScrollArrowR, !unit_Scroll->IsEndPosition());
}

void TeamCreateTeamSelectUI::SetLeagueSelectToggle() {
    // Tabs stand in league order, so index 0 becomes league 1.
    for (size_t i = 0; i < tog_LeagueSelectTab.size(); ++i)
        tog_LeagueSelectTab[i].Apply(static_cast<int>(i + 1), selLeagueID);
}

void TeamCreateTeamSelectUI::SetLeagueMapInfo() {
    if (!uiLeagueMapInfo) return;
    uiLeagueMapInfo->selLeagueID = selLeagueID;
    uiLeagueMapInfo->selDivisionID = selDivisionID;
    uiLeagueMapInfo->selTeamGroupID = selTeamID;
    uiLeagueMapInfo->SetLeagueTeamList();
    const engine::Ref<TeamCreateTeamSelectUI> self(this);
    // Assignment replaces the former callback, so running this at each selection change does not
    // pile up calls.
    uiLeagueMapInfo->onClickSelectTeam = [self](uint8_t id) {
        if (self) self->OnSelect_TeamByMap(id);
    };
}

void TeamCreateTeamSelectUI::SetLeagueTeamScrollInfo() {
    if (!unit_Scroll) return;
    unit_Scroll->RemoveAll();
    const engine::Ref<TeamCreateTeamSelectUI> self(this);
    // Pages are added in division order, so page index 0 is division 1. OnPageChanged and
    // OnSelect_TeamByMap convert between the two by adding or taking off 1.
    for (int division = 1; division <= kDivisionCount; ++division) {
        engine::Ref<TeamCreateSelectGroupItemUI> page = unit_Scroll->AddItem<TeamCreateSelectGroupItemUI>();
        if (!page) continue;
        page->Apply(selLeagueID, division, Manage::Utility::GetTeamGroupTIDsByTeamInfo(selLeagueID, division),
                    selTeamID);
        page->onClickSelectTeam = [self](uint8_t id) {
            if (self) self->OnSelect_Team(id);
        };
    }
    unit_Scroll->ResetPosition();
}

void TeamCreateTeamSelectUI::SetButtonState() {
    // Both actions need a club, and their handlers test for 0 as well, so neither relies on the
    // button state alone.
    UIUtil::SetButtonEnabled(btn_NextStep, selTeamID != 0);
    UIUtil::SetButtonEnabled(btn_Roster, selTeamID != 0);
}

void TeamCreateTeamSelectUI::SetScrollSnap() {
    if (!scrollSnap) return;
    // Standing on page 0 at once: a move there would report an arrival that changes nothing.
    isScrolledForce = false;
    scrollSnap->startingPage = 0;
    // This runs at each opening and each league change. Without the removal, listeners would add
    // up and one page arrival would be handled several times.
    scrollSnap->onPageChanged.RemoveAllListeners();
    const engine::Ref<TeamCreateTeamSelectUI> self(this);
    scrollSnap->onPageChanged.AddListener([self](int page) {
        if (self) self->OnPageChanged(page);
    });
    scrollSnap->Init();
}

// Marks are changed on the existing items. Rebuilding through SetLeagueTeamScrollInfo would also
// reset the scroll position, pulling the user off the page just reached.
void TeamCreateTeamSelectUI::RefreshTeamScrollInfo() {
    if (!unit_Scroll) return;
    for (int i = 0; i < unit_Scroll->count(); ++i)
        if (engine::Ref<TeamCreateSelectGroupItemUI> page = unit_Scroll->FindItem<TeamCreateSelectGroupItemUI>(i))
            page->Refresh(selTeamID);
}

void TeamCreateTeamSelectUI::SetNaviInfo() { uiNaviInfo.SetDivisionNaviInfo(selDivisionID); }

void TeamCreateTeamSelectUI::Refresh() {
    SetLeagueMapInfo();
    SetLeagueTeamScrollInfo();
    SetScrollSnap();
    SetNaviInfo();
}

void TeamCreateTeamSelectUI::CallChangeTeam() {
    if (onClickChangeTeam) onClickChangeTeam(selTeamID);
}

// Shared by club taps, map taps and page swipes, which stay within one league. The selection
// fields must be final before the call, as each step reads them.
void TeamCreateTeamSelectUI::ChangedSelection() {
    SetLeagueMapInfo();
    RefreshTeamScrollInfo();
    SetButtonState();
    SetNaviInfo();
}

void TeamCreateTeamSelectUI::OnSelect_Ost() {
    // A tap on the tab already chosen is ignored; otherwise it would throw the user back to
    // division 1 and its first club.
    if (selLeagueID != 1) SetToggleLeague(1);
}

void TeamCreateTeamSelectUI::OnSelect_Yvo() {
    if (selLeagueID != 2) SetToggleLeague(2);
}

void TeamCreateTeamSelectUI::SetToggleLeague(uint8_t league) {
    for (LeagueSelectTabUI& tab : tog_LeagueSelectTab) UIUtil::SetActive(tab.go_Active, tab.currLeagueID == league);
    selLeagueID = league;
    // The choice returns to division 1 because the pages are rebuilt below and the snap starts
    // again at page 0.
    selDivisionID = 1;
    selTeamID = static_cast<uint8_t>(Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(selLeagueID, selDivisionID));
    SetLeagueMapInfo();
    SetLeagueTeamScrollInfo();
    SetButtonState();
    SetScrollSnap();
    SetNaviInfo();
    // Reported last, when the fields and the display already agree on the new club.
    CallChangeTeam();
}

void TeamCreateTeamSelectUI::OnSelect_Team(uint8_t id) {
    // A tap on the club already chosen causes no redraw and no report.
    if (id == selTeamID) return;
    selTeamID = id;
    ChangedSelection();
    CallChangeTeam();
}

void TeamCreateTeamSelectUI::OnSelect_TeamByMap(uint8_t id) {
    if (id == selTeamID) return;
    selTeamID = id;
    // The map offers clubs of every division, so the division has to follow the club. For a club
    // of division 3, selDivisionID becomes 3 and the scroll goes to page 2.
    selDivisionID = static_cast<uint8_t>(Manage::Utility::GetDivisionIDByTeamGroupTID(id));
    ChangedSelection();
    // A division of 0 has no page; without this test the scroll would be sent to page -1.
    if (scrollSnap && selDivisionID >= 1) {
        // Raised before the move, so it is already set should the page report arrive during
        // ChangePage.
        isScrolledForce = true;
        scrollSnap->ChangePage(selDivisionID - 1);
    }
    CallChangeTeam();
}

void TeamCreateTeamSelectUI::OnPageChanged(int page) {
    // The flag swallows one report. A move started from the map thus keeps the club tapped there,
    // instead of having it replaced by a division's first club.
    if (isScrolledForce) {
        isScrolledForce = false;
        return;
    }
    // Settled back on the division already shown: the choice stays.
    if (page + 1 == selDivisionID) return;
    // A swipe also picks a club: arriving on page 1 from division 1 selects division 2 and its
    // first club.
    selDivisionID = static_cast<uint8_t>(page + 1);
    selTeamID = static_cast<uint8_t>(Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(selLeagueID, selDivisionID));
    ChangedSelection();
    CallChangeTeam();
}

void TeamCreateTeamSelectUI::OnClick_TeamRoster() {
    if (selTeamID == 0) return;
    const PlayerList pitchers = Manage::Utility::GetPitchersByTeamGroupTID(selTeamID);
    const PlayerList batters = Manage::Utility::GetBattersByTeamGroupTID(selTeamID);
    LineupPreviewBoxUI::Open(&pitchers, &batters, selTeamID);
}

void TeamCreateTeamSelectUI::OnClick_NextStep() {
    // This hands the club over for the next page, whereas onClickChangeTeam reports changes while
    // the user is still choosing. With no club, nothing is sent.
    if (selTeamID != 0 && onClickSelectTeam) onClickSelectTeam(selTeamID);
}
