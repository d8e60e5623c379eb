/*
 * Shows a shop option's price by picking an icon item from the payment type and writing both
 * prices, whether or not the list price is visible.
 */
#include "ui/unit/UnitShopCostInfoUI.h"

#include "model/ItemsUtility.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitShopCostInfoUI::Apply(const Shop::BuyOption* data, MoneyType buyMethodType) {
    if (!data) return;
    // Cash and gold have their own icon item. Other types look up item 0, and for Charge the icon
    // is hidden as well.
    const int itemTID = buyMethodType == MoneyType::Cash   ? ItemTBL::cashTID()
                        : buyMethodType == MoneyType::Gold ? ItemTBL::goldTID()
                                                           : 0;
    UnitS::ShopCost& cost = unit_CostInfo;
    UIUtil::SetActive(cost.img_CostIcon, buyMethodType != MoneyType::Charge);
    UIUtil::SetImage(cost.img_CostIcon, Manage::Utility::GetUIAtlas("SmallItemIcon"),
                     Items::Utility::GetItemIconName(itemTID, false), false);
    // The comparison is strict: 400 against 500 shows the list price, 500 against 500 hides it.
    UIUtil::SetActive(cost.go_OrgGroup, data->priceDc < data->priceOrg);
    UIUtil::SetText(cost.txt_OrgCostValue, Manage::Utility::GetNumberString(data->priceOrg));
    UIUtil::SetText(cost.txt_RealCostValue, Manage::Utility::GetNumberString(data->priceDc));
}

} // namespace Unit
