#pragma once
// UserInfoProfileChangePopupUI: the profile picture change popup (least form: the calls of the
// receive dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class UserInfoProfileChangePopupUI {
public:
    UserInfoProfileChangePopupUI() = delete;
    static void Open() { ScreenCalls::Record("UserInfoProfileChangePopupUI.Open"); }
    static void Close() { ScreenCalls::Record("UserInfoProfileChangePopupUI.Close"); }
};
