/*
 * Stores shop entries in one list per category and finds them again by uid for a purchase.
 * Initialize and Destroy both wipe the goods and the purchase records and differ only in the flag
 * they leave.
 */
#include "scenes/ShopManager.h"

#include "net/GProtocol.h"

#include <algorithm>

const Shop::EventInfo* GoodsData::GetEventValue(ShopEvent eventType) const {
    auto found = std::find_if(lstEvent.begin(), lstEvent.end(),
                              [eventType](const Shop::EventInfo& e) { return e.eventType == eventType; });
    // The pointer leads into lstEvent and is valid only while that list is unchanged.
    return found == lstEvent.end() ? nullptr : &*found;
}

void ShopManager::Initialize() {
    goodsList.clear();
    purchasesAwaited = 0;
    purchases.clear();
    initialized = true;
}

void ShopManager::Destroy() {
    goodsList.clear();
    purchasesAwaited = 0;
    purchases.clear();
    initialized = false;
}

void ShopManager::AddGoods(int category, std::shared_ptr<GoodsData> goods) {
    if (!goods) return;
    goodsList[category].push_back(std::move(goods));
}

void ShopManager::ClearGoods() { goodsList.clear(); }

void ShopManager::ClearGoods(int category) {
    auto found = goodsList.find(category);
    if (found != goodsList.end()) found->second.clear();
}

const ShopManager::GoodsList* ShopManager::GetGoodsList(int category) const {
    auto found = goodsList.find(category);
    // Points at the list inside the map: ClearGoods() without a category leaves it dangling, while
    // adding other categories does not.
    return found == goodsList.end() ? nullptr : &found->second;
}

std::shared_ptr<GoodsData> ShopManager::GetGoodsData(int shopUID) const {
    // Only keys from None to Money are searched, so goods stored under a category outside that
    // range are not found.
    for (int category = static_cast<int>(ShopCategoryType::None); category <= static_cast<int>(ShopCategoryType::Money);
         ++category) {
        const GoodsList* list = GetGoodsList(category);
        if (!list) continue;
        for (const std::shared_ptr<GoodsData>& goods : *list)
            if (goods->shopUID == shopUID) return goods;
    }
    return nullptr;
}

bool ShopManager::OnBuyProcess(const GoodsData* goods, int slotIndex) const {
    if (!goods) return false;
    // The slot travels as one byte, so slotIndex must lie within 0 to 255.
    return Net::GProtocol::OnSend_R_SHOP_BUY(goods->buyType, goods->shopUID, static_cast<uint8_t>(slotIndex)).isOK();
}
