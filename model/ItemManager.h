#pragma once
// ItemManager: the user's inventory, filled by the server's item load and changed by grant and
// use answers. Lookups first drop invalid items (no unit, a UID below 1, no table row, a count
// below 1, or an expired timer of expire type 1), so expired and used-up items disappear then.
// Items are shared: an item removed by UseItem or DelItem stays readable by whoever holds it.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "model/ItemBase.h"
#include "tables/ItemEffectType.h"

#include <memory>
#include <optional>
#include <vector>

ENGINE_ENUM(ItemSort, (SortNo, 0), (UID, 1))

class ItemManager : public Singleton<ItemManager> {
    friend class Singleton<ItemManager>;

public:
    using ItemPtr = std::shared_ptr<ItemBase>;
    using ItemList = std::vector<ItemPtr>;

    // A new empty list and the filter reset.
    void Initialize();
    // Type None, sort SortNo, kind -1.
    void Reset_Filter();
    // Clears the list and resets the filter.
    void Destroy();

    int count() const { return static_cast<int>(itemList.size()); }
    bool isValid() const { return count() > 0; }

    // Adds the count to the owned item of that UID, else builds and appends one; none (nothing
    // added) when the item id has no table row.
    ItemPtr AddItem(int itemUID, int itemTID, int itemCount, int expireType, int expireTime, int itemEffectTID);
    // Nothing when no item has that UID.
    void AddCount(int itemUID, int itemCount);
    // Subtracts the count and removes the item when nothing is left; the item (also when
    // removed), none when no item has that UID.
    ItemPtr UseItem(int itemUID, int itemCount);
    // Removes the first item with that UID and returns it; none when none.
    ItemPtr DelItem(int itemUID);

    ItemPtr GetItemByUID(int itemUID);
    ItemPtr GetItemByTID(int itemTID);
    ItemPtr GetFirstItemByEffectType(ItemEffectType effectType);
    ItemList GetItemsByEffectType(ItemEffectType effectType);

    // The listing, newest UID first; none when empty. Type None lists the whole inventory (sorted
    // in place); another type the items of that effect type. Kind and sort are remembered only.
    std::optional<ItemList> GetItems(ItemEffectType itemType, int itemKind, ItemSort itemSort);
    std::optional<ItemList> GetItems(ItemSort itemSort) { return GetItems(ItemEffectType::None, -1, itemSort); }
    std::optional<ItemList> GetItems(ItemEffectType itemType, ItemSort itemSort) {
        return GetItems(itemType, -1, itemSort);
    }
    std::optional<ItemList> GetItems(int itemKind, ItemSort itemSort) {
        return GetItems(ItemEffectType::None, itemKind, itemSort);
    }

    // Comparers: negative puts the left item first. -1 when either is none, else CompareByUID.
    static int SortingItems(const ItemPtr& lib, const ItemPtr& rib);
    // UID descending.
    static int CompareByUID(const ItemPtr& lib, const ItemPtr& rib);
    static int CompareBySortNo(const ItemPtr&, const ItemPtr&) { return 0; }
    // The item's effect type is the remembered type.
    bool FilteringByType(const ItemPtr& itemBase) const;

    ItemList itemList;
    ItemEffectType curType = ItemEffectType::None;
    ItemSort curSort = ItemSort::SortNo;
    int curKind = -1;

private:
    ItemManager() = default;
    // Drops the invalid items, the others keeping their order.
    void OptimizeVaild();
    ItemPtr FindByUID(int itemUID) const;
    static ItemEffectType EffectTypeOf(const ItemPtr& item);
};
