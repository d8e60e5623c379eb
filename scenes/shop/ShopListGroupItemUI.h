#pragma once
// ShopListGroupItemUI: the block of one category in the shop list. Its entries are laid out in
// stored order: a large entry takes a full cell, consecutive small entries share a pair, a small
// entry never pairs across a large one. An entry the list cannot show sanely (unknown item, a
// negative price, no option to buy, a shop uid the store already gives to another entry) is
// left out with a logged line.
#include "app/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "model/ShopCategoryType.h"
#include "scenes/shop/GoodsData.h"
#include "ui/UIBase.h"

#include <memory>
#include <string>
#include <vector>

class ShopListItemUI;
class ShopSmallListItemUI;

class ShopListGroupItemUI : public engine::Cloneable<ShopListGroupItemUI, UIBase> {
public:
    using GoodsList = std::vector<std::shared_ptr<GoodsData>>;

    // Initial size and growth step of both cell pools.
    static constexpr int kPoolSize = 2;
    static constexpr int kPoolStep = 1;

    // Keeps the category and its entries, then lays them out.
    void Apply(ShopCategoryType type, const GoodsList& goods);
    // The pools made once; the cells shown before back into them, the cell lists emptied.
    void InitGroup();
    // Every cell back into its pool, then one full cell or pair per place.
    void SetGoodsList();
    // Every shown full cell and pair back into its pool.
    void ClearGroup();
    void AddLargeGoodsItem(const std::shared_ptr<GoodsData>& goods);
    void AddSmallGoodsItem(const GoodsList& goodsList);
    // The heading comes from the template.
    void SetTitle() {}

    // Whether the list can show the entry; otherwise the reason.
    static bool IsListable(const std::shared_ptr<GoodsData>& goods, std::string* reason);
    // "[ShopListGroupItemUI] goods <uid> of category <name> not listed: <reason>".
    static void LogNotListed(const GoodsData* goods, ShopCategoryType type, const std::string& reason);

    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<engine::RectTransform> rtParent;
    engine::Ref<ObjectPool> goPool_Large;
    engine::Ref<ObjectPool> goPool_SmallGroup;
    GoodsList lstGoods;
    ShopCategoryType categoryType = ShopCategoryType::None;
    std::vector<engine::Ref<ShopListItemUI>> lstLargeItem;
    std::vector<engine::Ref<ShopSmallListItemUI>> lstSmallItem;
};
