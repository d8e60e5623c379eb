#pragma once
// Unit::UnitItemUI: the item widget (icon, name, theme and description of an item or a
// currency). It keeps what it was given and writes the count into its name text.
#include "engine/ui/Text.h"
#include "model/ItemUnitEx.h"
#include "tables/MoneyType.h"
#include "ui/UIBase.h"

#include <cstdint>

namespace Unit {

class UnitItemUI : public engine::Cloneable<UnitItemUI, UIBase> {
public:
    ENGINE_ENUM_IN_CLASS(NameType, int, (NAME, 0), (COUNT, 1), (xCOUNT, 2), (NAMExCOUNT, 3),
                         (NAMEXCOUNTITARICFORCED, 4), (MONEY, 5), (NAMELINEXCOUNT, 6))

    // Nothing without a unit.
    void Apply(const ItemUnitEx* itemUnit, NameType nameType);
    void Apply(MoneyType moneyType, int64_t moneyValue, NameType nameType);

    engine::Ref<engine::Text> txtName;

    // What the widget shows.
    int itemTID = 0;
    int64_t itemCount = 0;
    MoneyType moneyType = MoneyType::Max;
    NameType nameType = NameType::NAME;
};

} // namespace Unit
