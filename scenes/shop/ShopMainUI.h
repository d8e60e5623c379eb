#pragma once
// ShopMainUI: the shop's main page: the goods list above the category tab bar, kept in step
// both ways. Its category is kept for the page's life, so a new goods list scrolls back to the
// category last chosen.
#include "model/ShopCategoryType.h"
#include "ui/UIBase.h"

class ShopListUI;
class ShopCategoryTabUI;

class ShopMainUI : public engine::Cloneable<ShopMainUI, UIBase> {
public:
    // The list and the tab bar set up and bound to the page.
    void Init() override;
    // The list rebuilt from the goods store, then scrolled to the current category.
    void Apply();
    // The list scrolled to the current category and the tab highlighted.
    void ChangeCategory();
    // A tab press.
    void OnTabChange(ShopCategoryType tab);
    // A scroll: the highlight follows, the list stays.
    void OnChangeTabUIByScroll(ShopCategoryType tab);
    // The cells of a bought entry shown again.
    void RefreshGoods(int shopUID);

    engine::Ref<ShopListUI> uiShopList;
    engine::Ref<ShopCategoryTabUI> uiCategoryTab;
    ShopCategoryType curTab = ShopCategoryType::Special;
};
