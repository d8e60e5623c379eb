#pragma once
// ShopCategoryType: the tabs of the shop.
#include "engine/core/Enum.h"

ENGINE_ENUM(ShopCategoryType, (None, 0), (Special, 1), (PlayerDraft, 2), (Package, 3), (Item, 4), (Money, 5))
