/*
 * Fills one row with either a player card or an item, plus a count. Both Apply overloads switch
 * the visible group through SetActiveState and share SetCountInfo, so one row can change from one
 * kind to the other.
 */
#include "scenes/shop/ShopDetailInfoItemUI.h"

#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "scenes/card/CardUtility.h"
#include "scenes/card/PlayerCard_Small.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitItemUI.h"

void ShopDetailInfoItemUI::Apply(const std::shared_ptr<PlayerBase>& card, int64_t count) {
    SetActiveState(true);
    if (go_cardRoot) cardUI = Card::Utility::CreatePlayerCard_Large(go_cardRoot, card);
    SetCountInfo(count);
}

void ShopDetailInfoItemUI::Apply(const ItemUnitEx* item) {
    // Returning before the switch leaves the row's previous content and count untouched.
    if (!item) return;
    SetActiveState(false);
    if (unit_ItemInfo) unit_ItemInfo->Apply(item->itemTID);
    SetCountInfo(item->itemCount);
}

void ShopDetailInfoItemUI::SetCountInfo(int64_t count) {
    UIUtil::SetText(txt_Count, Manage::Utility::GetStringFormat(kCountTextID, Manage::Utility::GetNumberString(count)));
}

void ShopDetailInfoItemUI::SetActiveState(bool isPlayer) {
    UIUtil::SetActive(go_PlayerGroup, isPlayer);
    UIUtil::SetActive(go_ItemGroup, !isPlayer);
}
