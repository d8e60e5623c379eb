#pragma once
// ItemUnit: an item id and a 64-bit count (a cost, a reward line, a stack).
#include <cstdint>

class ItemUnit {
public:
    ItemUnit() = default;
    ItemUnit(int itemTID, int64_t itemCount) : itemTID(itemTID), itemCount(itemCount) {}
    virtual ~ItemUnit() = default;
    ItemUnit(const ItemUnit&) = default;
    ItemUnit& operator=(const ItemUnit&) = default;

    virtual bool isValid() const { return itemTID > 0; }
    ItemUnit Clone() const { return ItemUnit(itemTID, itemCount); }
    void SetCount(int64_t count) { itemCount = count; }
    // Counts below 1 are refused; the sum saturates at the largest count.
    bool AddCount(int64_t count);
    // Refused for another item id or a count of 0 or less.
    bool AddCount(const ItemUnit& item);
    // Counts below 1 are refused; the result is floored at 0.
    bool SubCount(int64_t count);
    bool SubCount(const ItemUnit& item);

    int itemTID = 0;
    int64_t itemCount = 0;
};
