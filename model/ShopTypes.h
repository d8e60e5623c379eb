#pragma once
// The shop's enums: where a purchase comes from, the list cell's kinds, sale events, badges and
// cell sizes. The categories are ShopCategoryType, the currencies MoneyType.
#include "engine/core/Enum.h"

ENGINE_ENUM(ShopBuyType, (Shop, 0), (Free_Item, 1), (User_Item, 2))
ENGINE_ENUM(ShopElementType, (None, 0), (Recommend_Item, 1), (Free_Item, 2), (Max, 3))
ENGINE_ENUM(ShopEvent, (None, 0), (Limit, 1), (Sale, 2), (Bonus, 3), (Max, 4))
ENGINE_ENUM(ShopTag, (None, 0), (Hot, 1), (Best, 2), (Max, 3))
ENGINE_ENUM(ShopSlotSizeType, (None, 0), (Large, 1), (Small, 2))
