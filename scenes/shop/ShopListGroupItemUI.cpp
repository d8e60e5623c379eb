/*
 * Lays out the goods of one category as pooled cells. Apply stores the entries, InitGroup prepares
 * the pools, and SetGoodsList filters the entries and adds large cells or small pairs under
 * rtParent. The two cell lists record what is on loan from the pools, and ClearGroup relies on
 * them to give it back.
 */
#include "scenes/shop/ShopListGroupItemUI.h"

#include "app/AppResc.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopListItemUI.h"
#include "scenes/shop/ShopSmallListItemUI.h"
#include "tables/ItemTBL.h"

#include <algorithm>

namespace {

// Lets a missing template panel pass as an empty object instead of being dereferenced.
engine::Ref<engine::Object> ObjectOf(const engine::Ref<UIBase>& panel) {
    return panel ? panel->gameObject() : engine::Ref<engine::Object>();
}

} // namespace

void ShopListGroupItemUI::Apply(ShopCategoryType type, const GoodsList& goods) {
    categoryType = type;
    lstGoods = goods;
    InitGroup();
    SetGoodsList();
}

void ShopListGroupItemUI::InitGroup() {
    if (!goPool_Large)
        goPool_Large = ObjectPool::MakeComponent(gameObject(), ObjectOf(AppResc::shopItem_Special()), kPoolSize, kPoolStep);
    if (!goPool_SmallGroup)
        goPool_SmallGroup =
            ObjectPool::MakeComponent(gameObject(), ObjectOf(AppResc::shopItem_SmallGroup()), kPoolSize, kPoolStep);
    // A block taken again from its pool still holds its cells: they go back before the lists empty.
    ClearGroup();
}

// Can run twice in a row, as it does during Apply: the second pass finds empty lists. The pool
// checks also allow a call before InitGroup.
void ShopListGroupItemUI::ClearGroup() {
    for (const engine::Ref<ShopListItemUI>& cell : lstLargeItem)
        if (cell && goPool_Large) goPool_Large->Delete(cell->gameObject());
    for (const engine::Ref<ShopSmallListItemUI>& pair : lstSmallItem)
        if (pair && goPool_SmallGroup) goPool_SmallGroup->Delete(pair->gameObject());
    lstLargeItem.clear();
    lstSmallItem.clear();
}

// The first failed check decides the reason, and a null reason pointer is allowed. One bad option
// rejects the whole entry, even if its other options are fine.
bool ShopListGroupItemUI::IsListable(const std::shared_ptr<GoodsData>& goods, std::string* reason) {
    auto fail = [reason](std::string why) {
        if (reason) *reason = std::move(why);
        return false;
    };
    if (!goods) return fail("an empty entry");
    if (!ItemTBL::GetData(goods->itemTID)) return fail(engine::Format("unknown item {0}", goods->itemTID));
    bool buyable = false;
    for (size_t slot = 0; slot < goods->buyOptions.size(); ++slot) {
        const Shop::BuyOption& option = goods->buyOptions[slot];
        if (option.priceOrg < 0 || option.priceDc < 0)
            return fail(engine::Format("option {0} has a negative price ({1}, {2})", slot, option.priceOrg, option.priceDc));
        if (option.itemCount < -1) return fail(engine::Format("option {0} gives {1} items", slot, option.itemCount));
        // An item count of 0 is tolerated but does not make the entry buyable, while -1 does.
        // Counts 0 and -1 pass; 0 and 0, or no options at all, are refused below.
        buyable = buyable || option.itemCount != 0;
    }
    if (!buyable) return fail("no option can be bought");
    // Compares pointers, not contents: an entry passes if the store has none under this uid or
    // holds this very object.
    if (std::shared_ptr<GoodsData> first = ShopManager::Inst().GetGoodsData(goods->shopUID); first && first != goods)
        return fail("the shop uid is already another entry's");
    return true;
}

void ShopListGroupItemUI::LogNotListed(const GoodsData* goods, ShopCategoryType type, const std::string& reason) {
    engine::Log::Error(engine::Format("[ShopListGroupItemUI] goods {0} of category {1} not listed: {2}",
                                      goods ? goods->shopUID : 0, engine::EnumName(type), reason));
}

// Small entries wait in pending until a second one arrives, a large one follows or the list ends.
// Small A, B, C, large D, small E give the pair A+B, C alone, D, then E alone.
void ShopListGroupItemUI::SetGoodsList() {
    ClearGroup();
    GoodsList pending;
    for (const std::shared_ptr<GoodsData>& goods : lstGoods) {
        std::string reason;
        if (!IsListable(goods, &reason)) {
            LogNotListed(goods.get(), categoryType, reason);
            // A rejected entry leaves pending as it is, so the small entries on either side of it
            // can still pair.
            continue;
        }
        if (goods->slotSize == ShopSlotSizeType::Small) {
            pending.push_back(goods);
            if (pending.size() == 2) {
                AddSmallGoodsItem(pending);
                pending.clear();
            }
            continue;
        }
        // A waiting small entry has to be placed before the large one, or the stored order would
        // be lost.
        if (pending.size() == 1) {
            AddSmallGoodsItem(pending);
            pending.clear();
        }
        AddLargeGoodsItem(goods);
    }
    if (!pending.empty()) AddSmallGoodsItem(pending);
    // Runs once, after the last cell is in place.
    if (rtParent) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rtParent);
}

void ShopListGroupItemUI::AddLargeGoodsItem(const std::shared_ptr<GoodsData>& goods) {
    if (!goPool_Large || !rtParent) return;
    engine::Ref<ShopListItemUI> cell = goPool_Large->AddChild<ShopListItemUI>(rtParent);
    if (!cell) return;
    cell->Apply(goods);
    // A cell missing from this list would never be returned by ClearGroup.
    lstLargeItem.push_back(cell);
}

void ShopListGroupItemUI::AddSmallGoodsItem(const GoodsList& goodsList) {
    if (!goPool_SmallGroup || !rtParent) return;
    engine::Ref<ShopSmallListItemUI> pair = goPool_SmallGroup->AddChild<ShopSmallListItemUI>(rtParent);
    if (!pair) return;
    pair->Apply(goodsList);
    lstSmallItem.push_back(pair);
}

void ShopListGroupItemUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    lstGoods.clear();
}
