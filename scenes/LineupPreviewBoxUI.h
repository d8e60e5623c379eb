#pragma once
// LineupPreviewBoxUI: another user's lineup in a box (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class LineupPreviewBoxUI {
public:
    LineupPreviewBoxUI() = delete;
    static void Open() { ScreenCalls::Record("LineupPreviewBoxUI.Open"); }
};
