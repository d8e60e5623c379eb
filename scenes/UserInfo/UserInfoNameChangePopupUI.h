#pragma once
// UserInfoNameChangePopupUI: the team name change popup (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class UserInfoNameChangePopupUI {
public:
    UserInfoNameChangePopupUI() = delete;
    static void Open() { ScreenCalls::Record("UserInfoNameChangePopupUI.Open"); }
    static void Close() { ScreenCalls::Record("UserInfoNameChangePopupUI.Close"); }
};
