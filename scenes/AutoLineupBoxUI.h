#pragma once
// AutoLineupBoxUI: the automatic lineup box (least form: the calls of the receive dispatchers,
// recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class AutoLineupBoxUI {
public:
    AutoLineupBoxUI() = delete;
    static void Close() { ScreenCalls::Record("AutoLineupBoxUI.Close"); }
};
