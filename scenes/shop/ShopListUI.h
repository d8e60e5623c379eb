#pragma once
// ShopListUI: the shop's horizontal goods list: one block per category with goods, in category
// order, and for Korean users the withdrawal notice last. A tab scrolls the list so that its
// block (or the next one with goods) stands where the first block starts; scrolling reports the
// last block whose left edge has passed the first third of the view.
#include "app/ObjectPool.h"
#include "engine/core/Vector2.h"
#include "model/ShopCategoryType.h"
#include "ui/UIBase.h"

#include <functional>

namespace Unit {
class UnitScrollRectUI;
}

class ShopListUI : public engine::Cloneable<ShopListUI, UIBase> {
public:
    using TabAction = std::function<void(ShopCategoryType)>;

    static constexpr int kSpecialPoolSize = 3;
    static constexpr int kGroupPoolSize = 5;
    static constexpr int kPoolStep = 1;

    // The scroll view's pool, the two pools, the view's width and the scroll listener.
    void Init() override;
    // The list rebuilt from the goods store.
    void Apply() { SetShopList(); }
    void SetShopList();
    // The block of one category; nothing for a category without goods to show.
    void ApplyNormalGoods(ShopCategoryType type);
    void ApplyCategory(ShopCategoryType type) { ApplyNormalGoods(type); }
    // The withdrawal notice at the content's end.
    void ApplyWithdrawalInfo();
    // The content moved so that the block of the category, or of the next one shown, starts
    // the view.
    void ScrollTabGroup(ShopCategoryType type);
    // Reports the category of every block whose left edge lies within the first third of the
    // view; the last one reported wins. The value is not used.
    void RefreshTabUI(float posX);
    // Every shown cell of that uid applied again with the store's entry of the uid.
    void RefreshGoods(int shopUID);
    void OnScroll(engine::Vector2 position);
    void OnChangeTabByScroll(ShopCategoryType tab);

    int checkPointPosX() const { return scrollRectWidth / 3; }

    engine::Ref<Unit::UnitScrollRectUI> unit_ShopListScroll;
    engine::Ref<ObjectPool> goPool_Special;
    engine::Ref<ObjectPool> goPool_CategoryGroup;
    int scrollRectWidth = 0;
    TabAction onChangeTabByScroll;

private:
    // Every block and notice back into the pool it came from, then the rest of the content.
    void ClearContent();
    int scrollToken = 0;
};
