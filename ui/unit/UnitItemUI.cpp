#include "ui/unit/UnitItemUI.h"

#include "engine/core/Format.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitItemUI::Apply(const ItemUnitEx* itemUnit, NameType type) {
    if (!itemUnit) return;
    itemTID = itemUnit->itemTID;
    itemCount = itemUnit->itemCount;
    moneyType = MoneyType::Max;
    nameType = type;
    UIUtil::SetText(txtName, engine::Format("{0:n0}", itemCount));
}

void UnitItemUI::Apply(MoneyType money, int64_t moneyValue, NameType type) {
    itemTID = 0;
    itemCount = moneyValue;
    moneyType = money;
    nameType = type;
    UIUtil::SetText(txtName, engine::Format("{0:n0}", itemCount));
}

} // namespace Unit
