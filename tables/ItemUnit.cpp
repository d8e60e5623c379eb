/*
 * Changes a count without letting it wrap; the overloads that take an item check its id and count
 * first.
 */
#include "tables/ItemUnit.h"

#include <limits>

bool ItemUnit::AddCount(int64_t count) {
    if (count < 1) return false;
    constexpr int64_t largest = std::numeric_limits<int64_t>::max();
    // Comparing against largest - count avoids computing a sum that overflows: at largest - 5,
    // adding 10 gives largest.
    itemCount = itemCount > largest - count ? largest : itemCount + count;
    return true;
}

bool ItemUnit::AddCount(const ItemUnit& item) {
    if (item.itemTID != itemTID || item.itemCount <= 0) return false;
    return AddCount(item.itemCount);
}

bool ItemUnit::SubCount(int64_t count) {
    if (count < 1) return false;
    itemCount = itemCount < count ? 0 : itemCount - count;
    return true;
}

bool ItemUnit::SubCount(const ItemUnit& item) {
    if (item.itemTID != itemTID || item.itemCount <= 0) return false;
    return SubCount(item.itemCount);
}
