#pragma once
// GoldenBallOpenEffectBoxUI: the golden-ball box's opening effect (least form: the calls of the
// receive dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class GoldenBallOpenEffectBoxUI {
public:
    GoldenBallOpenEffectBoxUI() = delete;
    static void Open(int value) { ScreenCalls::Record("GoldenBallOpenEffectBoxUI.Open " + std::to_string(value)); }
};
