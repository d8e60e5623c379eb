/*
 * Builds an item unit by copying its table row and starting its expiry timer, then judges validity
 * from row, count and timer together.
 */
#include "model/ItemUnitEx.h"

ItemUnitEx::ItemUnitEx(int itemTID, int64_t itemCount) : ItemUnit(itemTID, itemCount) {
    LoadItemData();
    expireTimer.Active(0);
}

ItemUnitEx::ItemUnitEx(int itemTID, int expireType, int expireTime, int64_t itemCount, int itemEffectTID)
    : ItemUnit(itemTID, itemCount), itemExpireSec(expireTime), itemEffectTID(itemEffectTID), expireType(expireType) {
    LoadItemData();
    expireTimer.Active(expireTime);
}

void ItemUnitEx::LoadItemData() {
    // Without a row the unit stays invalid, whatever its count.
    if (itemTID < 1) return;
    if (const ItemData* data = ItemTBL::GetData(itemTID)) itemData = *data;
}

bool ItemUnitEx::IsVaild() const {
    if (!itemData || itemCount < 1) return false;
    return expireType != 1 || !expireTimer.isExpire();
}

void ItemUnitEx::SetExprie(int type, int expireSec) {
    expireType = type;
    itemExpireSec = expireSec;
    expireTimer.Active(expireSec);
}

ItemUnitEx ItemUnitEx::Clone() const {
    // Passes the full duration, not the time left: a 60 second unit cloned after 50 seconds gets
    // 60 again.
    return ItemUnitEx(itemTID, expireType, itemExpireSec, itemCount, itemEffectTID);
}
