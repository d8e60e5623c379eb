#pragma once
// ItemUnits: a list of item units (reward and package contents). The list holds shared units;
// adding none is ignored.
#include "model/ItemUnitEx.h"

#include <memory>
#include <vector>

class ItemUnits {
public:
    ItemUnits() = default;

    void Add(std::shared_ptr<ItemUnitEx> unit) {
        if (unit) items.push_back(std::move(unit));
    }
    int count() const { return static_cast<int>(items.size()); }
    // None outside the list.
    std::shared_ptr<ItemUnitEx> Item(int index) const {
        if (index < 0 || index >= count()) return nullptr;
        return items[static_cast<size_t>(index)];
    }
    std::shared_ptr<ItemUnitEx> operator[](int index) const { return Item(index); }

    std::vector<std::shared_ptr<ItemUnitEx>> items;
};
