/*
 * Joins the tab bar and the roster page through curTab, from which both are drawn. A tab press
 * comes back from the bar through onTabChange and redraws the roster; Apply and Refresh redraw
 * both. Init sets the callbacks and the refresh listener, and Clear removes that listener again.
 */
#include "scenes/TeamManage/TeamManageLineupUI.h"

#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/TeamManage/TeamRosterManageTopUI.h"
#include "scenes/TeamManage/TeamRosterUI.h"
#include "ui/RefreshUI.h"

void TeamManageLineupUI::Init() {
    UIBase::Init();
    const engine::Ref<TeamManageLineupUI> self(this);
    if (uiManageTop) {
        uiManageTop->Init();
        uiManageTop->onTabChange = [self](LineupUI::MainTab tab) {
            if (self) self->OnTabChange(tab);
        };
        uiManageTop->onClickAutoLineup = [self] {
            if (self) self->OnClick_AutoLineup();
        };
    }
    if (uiTeamRoster) uiTeamRoster->Init();
    // Registered with this page as owner; Clear has to pass the same key and owner to take the
    // entry out.
    RefreshUI::Add([self] {
        if (self) self->Refresh();
    }, RefreshKey::AutoLineup, 0, self);
}

void TeamManageLineupUI::Clear() {
    if (uiManageTop) uiManageTop->Clear();
    if (uiTeamRoster) uiTeamRoster->Clear();
    RefreshUI::Remove(RefreshKey::AutoLineup, engine::Ref<engine::Component>(this));
    UIBase::Clear();
}

void TeamManageLineupUI::Apply(LineupUI::MainTab mainTab) {
    curTab = mainTab;
    ApplyTop();
    ApplyLineup();
}

void TeamManageLineupUI::ApplyTop() {
    if (uiManageTop) uiManageTop->Apply(curTab);
}

void TeamManageLineupUI::ApplyLineup() {
    if (uiTeamRoster) uiTeamRoster->Apply(curTab);
}

void TeamManageLineupUI::Refresh() {
    ApplyTop();
    ApplyLineup();
}

void TeamManageLineupUI::RefreshLevelUp(int32_t playerUID) {
    if (uiTeamRoster) uiTeamRoster->RefreshLevelUp(playerUID);
}

void TeamManageLineupUI::RefreshRankUp(int32_t playerUID) {
    if (uiTeamRoster) uiTeamRoster->RefreshRankUp(playerUID);
}

void TeamManageLineupUI::OnTabChange(LineupUI::MainTab mainTab) {
    curTab = mainTab;
    // The bar reported this change itself, so only the roster is applied.
    ApplyLineup();
}

// Every tab other than Pitcher gives 1, the release tab included.
void TeamManageLineupUI::OnClick_AutoLineup() { AutoLineupBoxUI::Open(curTab == LineupUI::MainTab::Pitcher ? 0 : 1); }
