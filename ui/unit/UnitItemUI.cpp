/*
 * Fills an item widget from an item id, a currency or a ready item unit. The Apply overloads lead
 * step by step to the one that takes a unit, which reads the item's row and sets icon, name, theme
 * and description. The overloads differ mainly in the count and name form they choose.
 */
#include "ui/unit/UnitItemUI.h"

#include "engine/core/Format.h"
#include "model/ItemsUtility.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitItemUI::Apply(int itemTID) { Apply(itemTID, 1, NameType::NAME); }

void UnitItemUI::Apply(int itemTID, int64_t itemCount) {
    switch (Items::Utility::GetItemEffectTypeByTID(itemTID)) {
    case ItemEffectType::Gold:
    case ItemEffectType::Cash:
    case ItemEffectType::GoldenBall:
    case ItemEffectType::AccountExp: Apply(itemTID, itemCount, NameType::MONEY); break;
    default: Apply(itemTID, itemCount, NameType::NAMExCOUNT); break;
    }
}

void UnitItemUI::Apply(int itemTID, int64_t itemCount, NameType nameType) {
    // Lives only for this call, which is enough because the overload below does not keep the
    // pointer.
    const ItemUnitEx unit(itemTID, itemCount);
    Apply(&unit, nameType);
}

void UnitItemUI::Apply(const ItemUnitEx* itemUnit, NameType nameType) {
    // Leaves the widget as it was, so a reused one still shows its earlier item.
    if (!itemUnit || !itemUnit->itemData) return;
    const ItemData& row = *itemUnit->itemData;
    SetItemIcon(row.itemIcon_L);
    if (txtName) SetItemName(row, itemUnit->itemCount, nameType);
    // Clears the theme, so a caller that wants one has to set it after Apply.
    SetItemTheme(std::string());
    SetItemDesc(row.itemDesc());
}

int UnitItemUI::MoneyItemTID(MoneyType moneyType) {
    switch (moneyType) {
    case MoneyType::Cash: return ItemTBL::cashTID();
    case MoneyType::Gold: return ItemTBL::goldTID();
    default: return 0;
    }
}

void UnitItemUI::Apply(MoneyType moneyType) { Apply(MoneyItemTID(moneyType), 1, NameType::NAME); }

void UnitItemUI::Apply(MoneyType moneyType, int64_t moneyValue) {
    Apply(MoneyItemTID(moneyType), moneyValue, NameType::MONEY);
}

void UnitItemUI::Apply(MoneyType moneyType, int64_t moneyValue, NameType nameType) {
    Apply(MoneyItemTID(moneyType), moneyValue, nameType);
}

void UnitItemUI::Apply(int itemTID, const std::string& name, const std::string& desc) {
    // Has to come first, since it writes the table's name and description, which the next two
    // lines replace. For an id without a row the given texts are still shown.
    Apply(itemTID);
    SetItemName(name);
    SetItemDesc(desc);
}

void UnitItemUI::SetItemIcon(const std::string& itemIconName) {
    if (!unitIcon && templateItemIcon) unitIcon = Items::Utility::CreateItemIcon(templateItemIcon, goIconRoot);
    if (!unitIcon) return;
    // Brings back an icon that SetEmpty has hidden.
    unitIcon->SetActive(true);
    unitIcon->Apply(Manage::Utility::GetItemIcon(itemIconName), false);
}

// The forms differ in which count they use: a plain number, the text chosen by the item's effect,
// or the raw count. For a name "Ball" and 1500, NAMEXCOUNTITARICFORCED gives "Ball <i><size=22>x
// 1,500</size></i>".
std::string UnitItemUI::ItemNameText(const ItemData& itemData, int64_t itemCount, NameType nameType) {
    const std::string name = itemData.itemName();
    const std::string number = Manage::Utility::GetNumberString(itemCount);
    const std::string countText = Items::Utility::GetItemCountByEffectType(itemData.TID, itemCount);
    switch (nameType) {
    case NameType::NAME: return name;
    case NameType::COUNT: return number;
    case NameType::xCOUNT: return countText;
    case NameType::NAMExCOUNT: return engine::Format("{0} {1}", name, countText);
    case NameType::NAMEXCOUNTITARICFORCED:
        return engine::Format("{0} <i><size=22>x {1:n0}</size></i>", name, itemCount);
    case NameType::MONEY: return engine::Format("{0} {1}", number, name);
    case NameType::NAMELINEXCOUNT: return engine::Format("{0}\nX{1}", name, number);
    default: return {};
    }
}

void UnitItemUI::SetItemName(const ItemData& itemData, int64_t itemCount, NameType nameType) {
    UIUtil::SetText(txtName, ItemNameText(itemData, itemCount, nameType));
}

void UnitItemUI::SetItemName(const std::string& name) { UIUtil::SetText(txtName, name); }

void UnitItemUI::SetItemTheme(const std::string& itemTheme) { UIUtil::SetText(txtTheme, itemTheme); }

void UnitItemUI::SetItemDesc(const std::string& itemDesc) { UIUtil::SetText(txtDesc, itemDesc); }

void UnitItemUI::SetEmpty(const std::string& name) {
    // Only hidden, so that the next Apply can use it again; theme and description keep their
    // texts.
    if (unitIcon) unitIcon->SetActive(false);
    SetItemName(name);
}

void UnitItemUI::SetTemplatePosition(bool isFirst) {
    if (!unitIcon) return;
    if (isFirst)
        unitIcon->gameObject()->SetAsFirstSibling();
    else
        unitIcon->gameObject()->SetAsLastSibling();
}

} // namespace Unit
