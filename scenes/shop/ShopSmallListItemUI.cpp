/*
 * Shows a short goods list in the pair's halves: Apply hides every half, then SetShopItem fills
 * and shows one per entry, so nothing from an earlier list stays visible.
 */
#include "scenes/shop/ShopSmallListItemUI.h"

#include "scenes/shop/ShopListItemUI.h"

void ShopSmallListItemUI::Apply(const std::vector<std::shared_ptr<GoodsData>>& goodsList) {
    if (uiGoodsLst.empty()) return;
    lstGoodsData = goodsList;
    for (const engine::Ref<ShopListItemUI>& cell : uiGoodsLst)
        if (cell) cell->SetActive(false);
    SetShopItem();
}

void ShopSmallListItemUI::SetShopItem() {
    // The shorter list ends the loop: one entry fills half 0 and leaves half 1 hidden.
    for (size_t i = 0; i < lstGoodsData.size() && i < uiGoodsLst.size(); ++i) {
        const engine::Ref<ShopListItemUI>& cell = uiGoodsLst[i];
        if (!cell) continue;
        cell->Apply(lstGoodsData[i]);
        cell->SetActive(true);
    }
}

void ShopSmallListItemUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    lstGoodsData.clear();
}
