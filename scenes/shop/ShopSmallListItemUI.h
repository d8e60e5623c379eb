#pragma once
// ShopSmallListItemUI: a pair of half cells in one place of a category block, showing one or two
// small entries.
#include "scenes/shop/GoodsData.h"
#include "ui/UIBase.h"

#include <memory>
#include <vector>

class ShopListItemUI;

class ShopSmallListItemUI : public engine::Cloneable<ShopSmallListItemUI, UIBase> {
public:
    // Every half hidden, then one shown per entry; nothing without half cells.
    void Apply(const std::vector<std::shared_ptr<GoodsData>>& goodsList);
    // Each entry into the half of its index, shown.
    void SetShopItem();

    void OnCloned(engine::CloneContext& context) override;

    // The two halves, set in the template.
    std::vector<engine::Ref<ShopListItemUI>> uiGoodsLst;
    std::vector<std::shared_ptr<GoodsData>> lstGoodsData;
};
