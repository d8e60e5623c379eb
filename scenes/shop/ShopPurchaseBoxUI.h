#pragma once
// ShopPurchaseBoxUI: the purchase box of the shop (least form: the calls of the receive
// dispatchers, recorded until the page is built)
#include "common/ScreenCalls.h"
#include "scenes/shop/GoodsData.h"

#include <memory>
#include <string>

class ShopPurchaseBoxUI {
public:
    ShopPurchaseBoxUI() = delete;
    static void Open(const std::shared_ptr<GoodsData>& goods) {
        ScreenCalls::Record("ShopPurchaseBoxUI.Open " + std::to_string(goods ? goods->shopUID : 0));
    }
    static void Close() { ScreenCalls::Record("ShopPurchaseBoxUI.Close"); }
};
