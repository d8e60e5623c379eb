#pragma once
// TeamBattingOrderBoxUI: the batting order box (least form: its opening, recorded until the box is
// built)
#include "common/ScreenCalls.h"

class TeamBattingOrderBoxUI {
public:
    TeamBattingOrderBoxUI() = delete;
    static void Open() { ScreenCalls::Record("TeamBattingOrderBoxUI.Open"); }
};
