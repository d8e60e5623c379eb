#pragma once
// Shop::BuyOption: one buy slot of a shop entry: the item, how many it gives, the list and sale
// prices and the bonus item.
#include "model/ItemUnitEx.h"

#include <cstdint>

namespace Shop {

struct BuyOption {
    int32_t itemTID = 0;
    int32_t itemCount = 0;
    // The list price; the sale price is the cost shown.
    int32_t priceOrg = 0;
    int32_t priceDc = 0;
    ItemUnitEx bonusItem;
};

} // namespace Shop
