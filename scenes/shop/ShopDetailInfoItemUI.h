#pragma once
// ShopDetailInfoItemUI: one row of the purchase box's content list ("Shop/ShopDetailInfoItemUI"):
// a large player card or an item, with the count under it.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <cstdint>
#include <memory>

class ItemUnitEx;
class PlayerBase;
class PlayerCard_Small;

namespace Unit {
class UnitItemUI;
} // namespace Unit

class ShopDetailInfoItemUI : public engine::Cloneable<ShopDetailInfoItemUI, UIBase> {
public:
    static constexpr int kCountTextID = 2300017;

    // The card as a large card (made once under go_cardRoot, then reused) and its count.
    void Apply(const std::shared_ptr<PlayerBase>& card, int64_t count);
    // The item with its count; nothing without an item.
    void Apply(const ItemUnitEx* item);
    // String 2300017 with the count written with thousands separators.
    void SetCountInfo(int64_t count);
    // The player group when isPlayer, else the item group.
    void SetActiveState(bool isPlayer);

    engine::Ref<engine::Object> go_PlayerGroup;
    engine::Ref<engine::Object> go_cardRoot;
    engine::Ref<engine::Object> go_ItemGroup;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Text> txt_Count;
    engine::Ref<PlayerCard_Small> cardUI;
};
