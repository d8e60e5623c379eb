#include "model/ItemUnitEx.h"

ItemUnitEx::ItemUnitEx(int itemTID, int64_t itemCount) : ItemUnit(itemTID, itemCount) {
    if (itemTID < 1) return;
    if (const ItemData* data = ItemTBL::GetData(itemTID)) itemData = *data;
}
