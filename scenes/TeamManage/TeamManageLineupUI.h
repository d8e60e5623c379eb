#pragma once
// TeamManageLineupUI: the lineup page of the team management scene (least form: the calls of the
// receive dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class TeamManageLineupUI {
public:
    TeamManageLineupUI() = delete;
    static void ApplyTop() { ScreenCalls::Record("TeamManageLineupUI.ApplyTop"); }
    static void ApplyLineup() { ScreenCalls::Record("TeamManageLineupUI.ApplyLineup"); }
    static void RefreshLevelUp(int value) {
        ScreenCalls::Record("TeamManageLineupUI.RefreshLevelUp " + std::to_string(value));
    }
    static void RefreshRankUp(int value) {
        ScreenCalls::Record("TeamManageLineupUI.RefreshRankUp " + std::to_string(value));
    }
};
