/*
 * Builds owned items around a unit and changes their count through the itemCount accessors, which
 * do nothing without a unit.
 */
#include "model/ItemBase.h"

// The unit takes the count after the two expiry values, unlike the parameters here.
ItemBase::ItemBase(int itemUID, int itemTID, int itemCount, int expireType, int expireSec, int itemEffectTID)
    : itemUID(itemUID),
      itemUnit(std::make_unique<ItemUnitEx>(itemTID, expireType, expireSec, itemCount, itemEffectTID)) {}

ItemBase::ItemBase(int itemUID, std::unique_ptr<ItemUnitEx> itemUnit)
    : itemUID(itemUID), itemUnit(std::move(itemUnit)) {}

std::shared_ptr<ItemBase> ItemBase::Build(int itemUID, int itemTID, int itemCount, int expireType, int expireSec,
                                          int itemEffectTID) {
    auto item = std::make_shared<ItemBase>(itemUID, itemTID, itemCount, expireType, expireSec, itemEffectTID);
    // The row is known only once the unit exists, so an item without one is built, then dropped.
    return item->itemData() ? item : nullptr;
}

// 32-bit arithmetic that wraps instead of overflowing.
void ItemBase::AddCount(int addCount) {
    itemCount(static_cast<int>(static_cast<uint32_t>(itemCount()) + static_cast<uint32_t>(addCount)));
}

void ItemBase::UseItem(int count) {
    // Using 5 of 3 leaves -2.
    itemCount(static_cast<int>(static_cast<uint32_t>(itemCount()) - static_cast<uint32_t>(count)));
}
