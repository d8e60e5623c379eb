#pragma once
// ShopBuyType: how a purchase was paid: from the shop, a free item or an item the user holds.
#include "engine/core/Enum.h"

ENGINE_ENUM(ShopBuyType, (Shop, 0), (Free_Item, 1), (User_Item, 2))
