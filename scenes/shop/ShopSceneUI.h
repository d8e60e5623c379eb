#pragma once
// ShopSceneUI: the shop scene's page container (least form: the calls of the receive dispatchers,
// recorded until the page is built)
#include "common/ScreenCalls.h"
#include <string>

class ShopSceneUI {
public:
    ShopSceneUI() = delete;
    static void Active_MainUI() { ScreenCalls::Record("ShopSceneUI.Active_MainUI"); }
};
