#pragma once
// TeamBattingOrderResultBoxUI: the batting-order result box (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class TeamBattingOrderResultBoxUI {
public:
    TeamBattingOrderResultBoxUI() = delete;
    static void Open() { ScreenCalls::Record("TeamBattingOrderResultBoxUI.Open"); }
};
