#pragma once
// UserInfoSceneUI: the profile scene's page container (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class UserInfoSceneUI {
public:
    UserInfoSceneUI() = delete;
    static void Apply() { ScreenCalls::Record("UserInfoSceneUI.Apply"); }
    static void RefreshTeamName() { ScreenCalls::Record("UserInfoSceneUI.RefreshTeamName"); }
    static void RefreshNation() { ScreenCalls::Record("UserInfoSceneUI.RefreshNation"); }
    static void RefreshProfile() { ScreenCalls::Record("UserInfoSceneUI.RefreshProfile"); }
    static void RefreshTeamGroup() { ScreenCalls::Record("UserInfoSceneUI.RefreshTeamGroup"); }
};
