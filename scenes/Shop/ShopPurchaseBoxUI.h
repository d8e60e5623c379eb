#pragma once
// ShopPurchaseBoxUI: the purchase box of the shop (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class ShopPurchaseBoxUI {
public:
    ShopPurchaseBoxUI() = delete;
    static void Close() { ScreenCalls::Record("ShopPurchaseBoxUI.Close"); }
};
