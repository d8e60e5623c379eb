#pragma once
// ItemBase: one owned item, the server's unique id and its unit. Its count reads and writes the
// unit's count as a 32-bit int (the low 32 bits), and its own count arithmetic is 32-bit.
#include "model/ItemUnitEx.h"

#include <cstdint>
#include <memory>

class ItemBase {
public:
    ItemBase(int itemUID, int itemTID, int itemCount, int expireType, int expireSec, int itemEffectTID);
    ItemBase(int itemUID, std::unique_ptr<ItemUnitEx> itemUnit);
    // None when the item id has no table row.
    static std::shared_ptr<ItemBase> Build(int itemUID, int itemTID, int itemCount, int expireType, int expireSec,
                                           int itemEffectTID);

    // The unit's values; 0 or none without a unit.
    int itemTID() const { return itemUnit ? itemUnit->itemTID : 0; }
    int itemCount() const { return itemUnit ? static_cast<int>(static_cast<uint32_t>(itemUnit->itemCount)) : 0; }
    void itemCount(int value) {
        if (itemUnit) itemUnit->itemCount = value;
    }
    int expireSec() const { return itemUnit ? itemUnit->itemExpireSec : 0; }
    const ItemData* itemData() const { return itemUnit && itemUnit->itemData ? &*itemUnit->itemData : nullptr; }
    // A unit, a UID above 0 and a valid unit.
    bool isValid() const { return itemUnit && itemUID > 0 && itemUnit->IsVaild(); }

    // No lower bound here; the 32-bit sum wraps.
    void AddCount(int addCount);
    void UseItem(int itemCount);

    int itemUID = 0;
    std::unique_ptr<ItemUnitEx> itemUnit;
};
