/*
 * Keeps the owned items in one flat list of shared pointers and finds them by linear scan. The Get
 * methods purge the list before they scan it, so even a lookup can shrink it, while AddCount,
 * UseItem and DelItem search the list as it stands. GetItems first stores its arguments in the
 * filter fields, because the filter predicate takes the wanted type from there and not from a
 * parameter.
 */
#include "model/ItemManager.h"

#include "model/Utility.h"

#include <algorithm>

void ItemManager::Initialize() {
    itemList = ItemList();
    Reset_Filter();
}

void ItemManager::Reset_Filter() {
    curType = ItemEffectType::None;
    curSort = ItemSort::SortNo;
    curKind = -1;
}

void ItemManager::Destroy() {
    itemList.clear();
    Reset_Filter();
}

ItemManager::ItemPtr ItemManager::AddItem(int itemUID, int itemTID, int itemCount, int expireType, int expireTime,
                                          int itemEffectTID) {
    // Looked up after the drop, so a grant to an expired or used-up item starts a fresh one.
    if (ItemPtr owned = GetItemByUID(itemUID)) {
        // For an owned item only the count is applied; the expiry and effect id passed in are not
        // used.
        owned->AddCount(itemCount);
        return owned;
    }
    ItemPtr item = ItemBase::Build(itemUID, itemTID, itemCount, expireType, expireTime, itemEffectTID);
    // A failed build leaves the list as it was and the caller gets none.
    if (item) itemList.push_back(item);
    return item;
}

void ItemManager::AddCount(int itemUID, int itemCount) {
    if (ItemPtr item = FindByUID(itemUID)) item->AddCount(itemCount);
}

ItemManager::ItemPtr ItemManager::UseItem(int itemUID, int itemCount) {
    ItemPtr item = FindByUID(itemUID);
    if (!item) return nullptr;
    item->UseItem(itemCount);
    // Using 3 of a count of 3 leaves 0 and takes the item out; the local pointer keeps it alive
    // for the return.
    if (item->itemCount() <= 0) std::erase(itemList, item);
    return item;
}

ItemManager::ItemPtr ItemManager::DelItem(int itemUID) {
    ItemPtr item = FindByUID(itemUID);
    // The pointer was just read from this list, so std::find cannot miss and erase never receives
    // end().
    if (item) itemList.erase(std::find(itemList.begin(), itemList.end(), item));
    return item;
}

ItemManager::ItemPtr ItemManager::GetItemByUID(int itemUID) {
    OptimizeVaild();
    return FindByUID(itemUID);
}

ItemManager::ItemPtr ItemManager::GetItemByTID(int itemTID) {
    OptimizeVaild();
    for (const ItemPtr& item : itemList)
        if (item && item->itemTID() == itemTID) return item;
    return nullptr;
}

ItemManager::ItemPtr ItemManager::GetFirstItemByEffectType(ItemEffectType effectType) {
    OptimizeVaild();
    for (const ItemPtr& item : itemList)
        if (EffectTypeOf(item) == effectType) return item;
    return nullptr;
}

ItemManager::ItemList ItemManager::GetItemsByEffectType(ItemEffectType effectType) {
    OptimizeVaild();
    ItemList items;
    for (const ItemPtr& item : itemList)
        if (EffectTypeOf(item) == effectType) items.push_back(item);
    return items;
}

std::optional<ItemManager::ItemList> ItemManager::GetItems(ItemEffectType itemType, int itemKind, ItemSort itemSort) {
    OptimizeVaild();
    // Must be set before the filter runs, since FilteringByType compares against curType.
    curType = itemType;
    curKind = itemKind;
    curSort = itemSort;
    const auto byUID = [](const ItemPtr& l, const ItemPtr& r) { return SortingItems(l, r) < 0; };
    if (itemType == ItemEffectType::None) {
        if (itemList.empty()) return std::nullopt;
        // The purge has already taken out null entries, so the comparer sees only real items. UIDs
        // 3, 9 and 5 end up as 9, 5, 3.
        std::sort(itemList.begin(), itemList.end(), byUID);
        return itemList;
    }
    std::optional<ItemList> listing =
        Manage::Utility::Filter<ItemPtr>(&itemList, [this](const ItemPtr& item) { return FilteringByType(item); });
    if (listing) std::sort(listing->begin(), listing->end(), byUID);
    return listing;
}

int ItemManager::SortingItems(const ItemPtr& lib, const ItemPtr& rib) {
    if (!lib || !rib) return -1;
    return CompareByUID(lib, rib);
}

int ItemManager::CompareByUID(const ItemPtr& lib, const ItemPtr& rib) {
    if (lib->itemUID == rib->itemUID) return 0;
    return lib->itemUID > rib->itemUID ? -1 : 1;
}

bool ItemManager::FilteringByType(const ItemPtr& itemBase) const { return EffectTypeOf(itemBase) == curType; }

void ItemManager::OptimizeVaild() {
    // Removed where it stands, so an item sharing its UID stays.
    std::erase_if(itemList, [](const ItemPtr& item) { return !item || !item->isValid(); });
}

// Does not purge, so UseItem and DelItem can still reach an expired item.
ItemManager::ItemPtr ItemManager::FindByUID(int itemUID) const {
    for (const ItemPtr& item : itemList)
        if (item && item->itemUID == itemUID) return item;
    return nullptr;
}

// A null item and an item without a table row both read as None.
ItemEffectType ItemManager::EffectTypeOf(const ItemPtr& item) {
    const ItemData* data = item ? item->itemData() : nullptr;
    return data ? data->itemEffectType : ItemEffectType::None;
}
