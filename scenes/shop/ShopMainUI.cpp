/*
 * Keeps the goods list and the tab bar on one shared category, curTab. A tab press goes through
 * ChangeCategory and moves both, while a scroll updates the highlight alone, since moving the list
 * there would work against the scroll that caused it.
 */
#include "scenes/shop/ShopMainUI.h"

#include "scenes/shop/ShopCategoryTabUI.h"
#include "scenes/shop/ShopListUI.h"

void ShopMainUI::Init() {
    UIBase::Init();
    const engine::Ref<ShopMainUI> self(this);
    if (uiShopList) {
        uiShopList->Init();
        uiShopList->onChangeTabByScroll = [self](ShopCategoryType tab) {
            if (self) self->OnChangeTabUIByScroll(tab);
        };
    }
    if (uiCategoryTab) {
        uiCategoryTab->Init();
        uiCategoryTab->onTabChange = [self](ShopCategoryType tab) {
            if (self) self->OnTabChange(tab);
        };
    }
}

void ShopMainUI::Apply() {
    // The rebuild comes first because ScrollTabGroup measures the blocks it lays out.
    if (uiShopList) uiShopList->SetShopList();
    ChangeCategory();
}

void ShopMainUI::ChangeCategory() {
    if (uiShopList) uiShopList->ScrollTabGroup(curTab);
    if (uiCategoryTab) uiCategoryTab->Apply(curTab);
}

void ShopMainUI::OnTabChange(ShopCategoryType tab) {
    curTab = tab;
    ChangeCategory();
}

void ShopMainUI::OnChangeTabUIByScroll(ShopCategoryType tab) {
    curTab = tab;
    if (uiCategoryTab) uiCategoryTab->Apply(curTab);
}

void ShopMainUI::RefreshGoods(int shopUID) {
    if (uiShopList) uiShopList->RefreshGoods(shopUID);
}
