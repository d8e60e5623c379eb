/*
 * Turns item ids into display texts, icon names and amounts, mostly by fetching the table row and
 * switching on its effect type. Wallet amounts come from UserInfo and owned counts from
 * ItemManager, so the two kinds of item are asked for through different methods. CreateItemIcon is
 * apart from these and builds a widget from a template.
 */
#include "model/ItemsUtility.h"

#include "engine/core/Template.h"
#include "model/ItemBase.h"
#include "model/ItemManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "ui/unit/UnitIconUI.h"

namespace Items {

std::string Utility::GetItemName(int itemTID, int64_t itemCount) {
    const ItemData* data = Manage::Utility::GetItemData(itemTID);
    if (!data) return {};
    // Picks between the two texts of each case: gold with a count of 500 uses format 1100042 with
    // 500, gold with 0 uses the plain string 1100001.
    const bool counted = itemCount >= 1;
    switch (data->itemEffectType) {
    case ItemEffectType::Gold:
        return counted ? Manage::Utility::GetStringFormat(1100042, itemCount) : Manage::Utility::GetString(1100001);
    case ItemEffectType::Cash:
        return counted ? Manage::Utility::GetStringFormat(1100043, itemCount) : Manage::Utility::GetString(1100002);
    case ItemEffectType::GoldenBall:
        return counted ? Manage::Utility::GetStringFormat(1100045, itemCount) : Manage::Utility::GetString(1100046);
    default: return counted ? Manage::Utility::GetStringFormat(1100044, data->itemName(), itemCount) : data->itemName();
    }
}

std::string Utility::GetItemCountByEffectType(int itemTID, int64_t itemCount) {
    const ItemData* data = Manage::Utility::GetItemData(itemTID);
    if (!data) return {};
    // Formatted once here, so string 1101001 receives text and not a raw number.
    const std::string number = Manage::Utility::GetNumberString(itemCount);
    switch (data->itemEffectType) {
    case ItemEffectType::Gold:
    case ItemEffectType::Cash:
    case ItemEffectType::GoldenBall:
    case ItemEffectType::AccountExp: return number;
    default: return Manage::Utility::GetStringFormat(1101001, number);
    }
}

std::string Utility::GetItemCountByEffectType(const ItemBase* itemBase) {
    if (!itemBase) return {};
    return GetItemCountByEffectType(itemBase->itemTID(), itemBase->itemCount());
}

std::string Utility::GetItemIconName(int itemTID, bool isTexture) {
    const ItemData* data = Manage::Utility::GetItemData(itemTID);
    if (!data) return {};
    return isTexture ? data->itemIcon_L : data->itemIcon_S;
}

std::string Utility::GetMoneyItemIconName(MoneyType moneyType, bool isTexture) {
    switch (moneyType) {
    // The money type is mapped to its item id, so the icon comes from the same table row as for
    // any other item.
    case MoneyType::Gold: return GetItemIconName(ItemTBL::goldTID(), isTexture);
    case MoneyType::Cash: return GetItemIconName(ItemTBL::cashTID(), isTexture);
    case MoneyType::GoldenBall: return GetItemIconName(ItemTBL::goldenBallTID(), isTexture);
    default: return {};
    }
}

std::string Utility::GetItemContentsName(int itemTID) {
    return Manage::Utility::GetItemData(itemTID) ? std::string("공통") : std::string();
}

ItemEffectType Utility::GetItemEffectTypeByTID(int itemTID) {
    const ItemData* data = Manage::Utility::GetItemData(itemTID);
    return data ? data->itemEffectType : ItemEffectType::None;
}

int Utility::GetInvenItemCountByTID(int itemTID) {
    // The lookup purges invalid items, so an expired item counts as 0. Counts are not summed: two
    // entries of 3 and 4 with the same id give 3.
    std::shared_ptr<ItemBase> item = ItemManager::Inst().GetItemByTID(itemTID);
    return item ? item->itemCount() : 0;
}

bool Utility::IsUserMoneyByItemTID(int itemTID) {
    return itemTID == ItemTBL::goldTID() || itemTID == ItemTBL::cashTID() || itemTID == ItemTBL::goldenBallTID();
}

int64_t Utility::GetUserMoneyByItemTID(int itemTID) {
    // The id decides first, so an item that has a money effect type but is not one of the three
    // money items gives 0.
    if (!IsUserMoneyByItemTID(itemTID)) return 0;
    return GetUserMoneyByItemEffectType(GetItemEffectTypeByTID(itemTID));
}

int64_t Utility::GetUserMoneyByItemEffectType(ItemEffectType type) {
    const UserInfo& user = UserInfo::Inst();
    switch (type) {
    case ItemEffectType::Gold: return user.gameMoney();
    case ItemEffectType::Cash: return user.cash();
    case ItemEffectType::GoldenBall: return user.goldenBall();
    default: return 0;
    }
}

engine::Ref<Unit::UnitIconUI> Utility::CreateItemIcon(const engine::Ref<engine::Object>& iconTemplate,
                                                      const engine::Ref<engine::Object>& parent) {
    engine::Ref<engine::Object> copy = engine::Instantiate(iconTemplate);
    if (!copy) return nullptr;
    engine::Ref<Unit::UnitIconUI> icon = copy->GetComponent<Unit::UnitIconUI>();
    if (!icon) {
        // The caller gets none here and would have no handle to the copy, so it is destroyed
        // before returning.
        engine::Object::Destroy(copy);
        return nullptr;
    }
    if (parent) copy->SetParent(parent, false);
    // Scale and position are set after the parent, so they are the values the icon keeps under it.
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (engine::Ref<engine::RectTransform> rect = icon->rectTransform())
        rect->SetAnchoredPosition(engine::Vector2(0, 0));
    return icon;
}

}  // namespace Items
