#pragma once
// GoodsData: one purchasable shop entry, shared by the goods store, the list cells and the
// purchase popups; never changed after the answer that made it.
#include "app/ExpireTimer.h"
#include "model/ShopCategoryType.h"
#include "scenes/shop/BuyOption.h"
#include "scenes/shop/EventInfo.h"
#include "model/ShopTypes.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <vector>

class GoodsData {
public:
    // Buy slots of one entry.
    static constexpr int slotMaxCount = 3;

    // The first event of that type in list order; null when none.
    const Shop::EventInfo* GetEventValue(ShopEvent eventType) const;

    int32_t shopUID = 0;
    int32_t itemTID = 0;
    ShopCategoryType mainCategory = ShopCategoryType::None;
    ShopBuyType buyType = ShopBuyType::Shop;
    ShopElementType elementType = ShopElementType::None;
    MoneyType buyMethodType = MoneyType::Gold;
    std::vector<Shop::BuyOption> buyOptions;
    std::vector<Shop::EventInfo> lstEvent;
    ShopTag tag = ShopTag::None;
    bool isOnTimer = false;
    ExpireTimer remainTimer;
    int32_t personalLimit = 0;
    int32_t personalBuy = 0;
    ShopSlotSizeType slotSize = ShopSlotSizeType::None;
};
