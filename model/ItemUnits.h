#pragma once
// ItemUnits: a list of item units (reward and package contents). The list holds shared units:
// a list built from another shares its units, Clone copies them.
#include "model/ItemUnitEx.h"

#include <memory>
#include <optional>
#include <vector>

class ItemUnits {
public:
    using List = std::vector<std::shared_ptr<ItemUnitEx>>;

    ItemUnits() : items(List()) {}
    explicit ItemUnits(int capacity);
    // A new list holding the same units; none leaves the object without a list (count 0).
    explicit ItemUnits(const List* list);

    int count() const { return items ? static_cast<int>(items->size()) : 0; }
    bool isValid() const { return count() > 0; }
    // None outside the list.
    std::shared_ptr<ItemUnitEx> Item(int i) const;
    std::shared_ptr<ItemUnitEx> At(int index) const { return Item(index); }
    std::shared_ptr<ItemUnitEx> operator[](int index) const { return Item(index); }
    // Appends; none is ignored.
    void Add(std::shared_ptr<ItemUnitEx> item);
    // The first unit with that item id; true when one was removed.
    bool Remove(int itemID);
    // The first unit with the same id and count.
    bool Remove(const ItemUnitEx& item);
    void Clear();
    // A new list of copies.
    ItemUnits Clone() const;

    std::optional<List> items;
};
