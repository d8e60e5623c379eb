#pragma once
// ItemUnitEx: an item id and count with the item's row, an effect id and an expiry. Only the
// unexpiring form is built here.
#include "model/ItemUnit.h"
#include "tables/ItemTBL.h"

#include <cstdint>
#include <optional>

class ItemUnitEx : public ItemUnit {
public:
    ItemUnitEx() = default;
    // Effect 0, no expiry, the item row of that id (none below 1; the item table logs a miss).
    ItemUnitEx(int itemTID, int64_t itemCount);

    int effectTID = 0;
    int expireType = 0;
    int64_t expireSeconds = 0;
    // A copy of the row, so a reloaded item table leaves nothing dangling.
    std::optional<ItemData> itemData;
};
