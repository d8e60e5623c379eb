#pragma once
// Shop::EventInfo: one sale event of a shop entry; what the two values mean depends on the type.
#include "model/ShopTypes.h"

#include <cstdint>

namespace Shop {

struct EventInfo {
    ShopEvent eventType = ShopEvent::None;
    int32_t eventValue1 = 0;
    int32_t eventValue2 = 0;
};

} // namespace Shop
