#pragma once
// ShopOpenEffectBoxUI: the opening effect of a purchase (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class ShopOpenEffectBoxUI {
public:
    ShopOpenEffectBoxUI() = delete;
    static void Open() { ScreenCalls::Record("ShopOpenEffectBoxUI.Open"); }
};
