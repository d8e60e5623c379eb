/*
 * Wraps an optional vector of shared units, where a missing list reads as empty and is created by
 * the first Add. Both Remove overloads go through one helper that erases at most one unit.
 */
#include "model/ItemUnits.h"

#include <algorithm>

ItemUnits::ItemUnits(int capacity) : items(List()) {
    if (capacity > 0) items->reserve(static_cast<size_t>(capacity));
}

ItemUnits::ItemUnits(const List* list) {
    if (list) items = *list;
}

std::shared_ptr<ItemUnitEx> ItemUnits::Item(int i) const {
    // The index is checked before the cast, as a negative one would become a huge size_t.
    if (i < 0 || i >= count()) return nullptr;
    return (*items)[static_cast<size_t>(i)];
}

void ItemUnits::Add(std::shared_ptr<ItemUnitEx> item) {
    if (!item) return;
    if (!items) items = List();
    items->push_back(std::move(item));
}

namespace {

// Takes out the first unit the test matches; true when one was removed.
template <class Matches>
bool RemoveFirst(std::optional<ItemUnits::List>& items, Matches matches) {
    // Null units are skipped before the test, so the matchers may take a reference.
    if (!items) return false;
    auto found = std::find_if(items->begin(), items->end(), [&](const auto& unit) { return unit && matches(*unit); });
    if (found == items->end()) return false;
    items->erase(found);
    return true;
}

} // namespace

bool ItemUnits::Remove(int itemID) {
    return RemoveFirst(items, [itemID](const ItemUnitEx& unit) { return unit.itemTID == itemID; });
}

bool ItemUnits::Remove(const ItemUnitEx& item) {
    return RemoveFirst(items, [&item](const ItemUnitEx& unit) { return unit.IsEqual(item); });
}

void ItemUnits::Clear() {
    if (items) items->clear();
}

ItemUnits ItemUnits::Clone() const {
    ItemUnits copy(count());
    // Null units are left out, so the copy can be shorter than its source.
    if (items)
        for (const auto& unit : *items)
            if (unit) copy.Add(std::make_shared<ItemUnitEx>(unit->Clone()));
    return copy;
}
