#pragma once
// UserInfoNationChangePopupUI: the nation change popup (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class UserInfoNationChangePopupUI {
public:
    UserInfoNationChangePopupUI() = delete;
    static void Open() { ScreenCalls::Record("UserInfoNationChangePopupUI.Open"); }
    static void Close() { ScreenCalls::Record("UserInfoNationChangePopupUI.Close"); }
};
