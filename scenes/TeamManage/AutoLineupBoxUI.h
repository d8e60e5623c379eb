#pragma once
// AutoLineupBoxUI: the automatic lineup box (least form: the calls of the receive dispatchers,
// recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class AutoLineupBoxUI {
public:
    AutoLineupBoxUI() = delete;
    static void Open(int lineupType) { ScreenCalls::Record("AutoLineupBoxUI.Open " + std::to_string(lineupType)); }
    static void Close() { ScreenCalls::Record("AutoLineupBoxUI.Close"); }
};
