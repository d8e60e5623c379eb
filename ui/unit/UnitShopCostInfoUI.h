#pragma once
// Unit::UnitShopCostInfoUI: the price of a shop buy option in one currency: its small icon, the
// sale price, and the list price beside it only when the sale price is lower.
#include "scenes/shop/BuyOption.h"
#include "tables/MoneyType.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"

namespace Unit {

class UnitShopCostInfoUI : public engine::Cloneable<UnitShopCostInfoUI, UIBase> {
public:
    // Nothing without an option.
    void Apply(const Shop::BuyOption* data, MoneyType buyMethodType);

    UnitS::ShopCost unit_CostInfo;
};

} // namespace Unit
