#pragma once
// ItemUnit: an item id and a count.
#include <cstdint>

class ItemUnit {
public:
    ItemUnit() = default;
    ItemUnit(int itemTID, int64_t itemCount) : itemTID(itemTID), itemCount(itemCount) {}

    int itemTID = 0;
    int64_t itemCount = 0;
};
