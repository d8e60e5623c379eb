#pragma once
// ItemUnitEx: an item unit with its table row, an effect id and an expiry. Expire type 1 expires
// when its timer (on the device's wall clock) runs out; every other type never does.
#include "app/ExpireTimer.h"
#include "tables/ItemTBL.h"
#include "tables/ItemUnit.h"

#include <cstdint>
#include <optional>

class ItemUnitEx : public ItemUnit {
public:
    // All 0, no row.
    ItemUnitEx() = default;
    // Effect 0, no expiry, the timer at now.
    ItemUnitEx(int itemTID, int64_t itemCount);
    // The timer at now plus expireTime seconds.
    ItemUnitEx(int itemTID, int expireType, int expireTime, int64_t itemCount, int itemEffectTID);

    // A row, a count of 1 or more and, for expire type 1, a timer still running.
    bool IsVaild() const;
    bool isValid() const override { return IsVaild(); }
    // Sets both and restarts the timer at now plus expireSec.
    void SetExprie(int expireType, int expireSec);
    // The same item id and count.
    bool IsEqual(const ItemUnit& cmp) const { return itemTID == cmp.itemTID && itemCount == cmp.itemCount; }
    // The same values; the copy's timer restarts from now.
    ItemUnitEx Clone() const;

    int itemExpireSec = 0;
    int itemEffectTID = 0;
    int expireType = 0;
    // A copy of the row (none for ids below 1 or unknown ids), so a reloaded item table leaves
    // nothing dangling.
    std::optional<ItemData> itemData;
    ExpireTimer expireTimer;

private:
    void LoadItemData();
};
