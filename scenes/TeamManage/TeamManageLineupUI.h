#pragma once
// TeamManageLineupUI: the lineup page of team management: the tab bar (batter, pitcher, release)
// over the roster page. Its Refresh runs on the refresh key AutoLineup.
#include "model/LineupUI.h"
#include "ui/UIBase.h"

#include <cstdint>

class TeamRosterManageTopUI;
class TeamRosterUI;

class TeamManageLineupUI : public engine::Cloneable<TeamManageLineupUI, UIBase> {
public:
    void Init() override;
    void Clear() override;
    // curTab, then ApplyTop and ApplyLineup.
    void Apply(LineupUI::MainTab mainTab);
    // The tab bar takes curTab and colours it.
    void ApplyTop();
    // The roster page for curTab.
    void ApplyLineup();
    void Refresh();
    void RefreshLevelUp(int32_t playerUID);
    void RefreshRankUp(int32_t playerUID);
    void OnTabChange(LineupUI::MainTab mainTab);
    // The automatic lineup box: pitchers (0) on the pitcher tab, batters (1) otherwise.
    void OnClick_AutoLineup();

    engine::Ref<TeamRosterManageTopUI> uiManageTop;
    engine::Ref<TeamRosterUI> uiTeamRoster;
    LineupUI::MainTab curTab = LineupUI::MainTab::Pitcher;
};
