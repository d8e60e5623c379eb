#pragma once
// ShopMainUI: the shop's main page (least form: the calls of the receive dispatchers, recorded
// until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class ShopMainUI {
public:
    ShopMainUI() = delete;
    static void RefreshGoods(int value) { ScreenCalls::Record("ShopMainUI.RefreshGoods " + std::to_string(value)); }
};
