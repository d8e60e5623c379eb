#pragma once
// UserInfoTeamChangePopupUI: the club change popup (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class UserInfoTeamChangePopupUI {
public:
    UserInfoTeamChangePopupUI() = delete;
    static void Open() { ScreenCalls::Record("UserInfoTeamChangePopupUI.Open"); }
    static void Close() { ScreenCalls::Record("UserInfoTeamChangePopupUI.Close"); }
};
