/*
 * Fills a horizontal scroll view with pooled category blocks and translates between scroll
 * position and category in both directions. Init has to come first, since it makes the pools and
 * stores the view width that building and scrolling depend on. SetShopList empties the content and
 * appends blocks in category order; ScrollTabGroup and RefreshTabUI both walk the content's
 * children and count on that order. A scroll event runs through OnScroll and RefreshTabUI to the
 * onChangeTabByScroll callback, which the owning page sets. RefreshGoods reapplies matching cells
 * in place, without rebuilding blocks.
 */
#include "scenes/shop/ShopListUI.h"

#include "app/AppResc.h"
#include "app/GameSetting.h"
#include "engine/core/Math.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopListGroupItemUI.h"
#include "scenes/shop/ShopListItemUI.h"
#include "scenes/shop/ShopSmallListItemUI.h"
#include "ui/scroll/UnitScrollRectUI.h"

#include <string>

namespace {

engine::Ref<engine::Object> ObjectOf(const engine::Ref<UIBase>& panel) {
    return panel ? panel->gameObject() : engine::Ref<engine::Object>();
}

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::Object>& object) {
    return object ? engine::Ref<engine::RectTransform>::Cast(object->transform()) : engine::Ref<engine::RectTransform>();
}

// Whether any entry of the list could be shown (the block logs the others when it lays out).
bool AnyListable(const ShopManager::GoodsList* list) {
    if (!list) return false;
    // The null pointer asks for the verdict alone; ApplyNormalGoods asks again with a string when
    // it needs the reason for the log.
    for (const std::shared_ptr<GoodsData>& goods : *list)
        if (ShopListGroupItemUI::IsListable(goods, nullptr)) return true;
    return false;
}

} // namespace

void ShopListUI::Init() {
    UIBase::Init();
    if (unit_ShopListScroll) unit_ShopListScroll->MakeObjectPool(0, 0);
    // Both pools are kept when Init runs again, so cells already handed out can still go back to
    // the pool they came from.
    if (!goPool_Special)
        goPool_Special = ObjectPool::MakeComponent(gameObject(), ObjectOf(AppResc::shopItem_Special()),
                                                   kSpecialPoolSize, kPoolStep);
    if (!goPool_CategoryGroup)
        goPool_CategoryGroup = ObjectPool::MakeComponent(gameObject(), ObjectOf(AppResc::shopItem_CategoryGroup()),
                                                         kGroupPoolSize, kPoolStep);
    engine::Ref<engine::ScrollRect> scroll = unit_ShopListScroll ? unit_ShopListScroll->scrollRect() : engine::Ref<engine::ScrollRect>();
    if (!scroll) return;
    const engine::RectTransform* view = scroll->ViewRect();
    // Without a view the width is 0, which puts the check point at 0. A view 1000 wide gives a
    // check point of 333.
    scrollRectWidth = view ? engine::Math::TruncToInt(view->Width()) : 0;
    // A repeated Init first drops its earlier listener; otherwise one scroll would be reported
    // twice. Token 0 stands for no listener yet.
    if (scrollToken) scroll->onValueChanged.RemoveListener(scrollToken);
    const engine::Ref<ShopListUI> self(this);
    scrollToken = scroll->onValueChanged.AddListener([self](engine::Vector2 position) {
        if (self) self->OnScroll(position);
    });
}

void ShopListUI::ClearContent() {
    if (!unit_ShopListScroll) return;
    engine::Ref<engine::RectTransform> content = unit_ShopListScroll->content();
    if (!content) return;
    engine::Ref<engine::Object> holder = content->gameObject();
    // Counting down keeps the remaining indexes valid when a delete takes the child out of the
    // holder.
    for (int i = holder->ChildCount() - 1; i >= 0; --i) {
        engine::Ref<engine::Object> child = holder->Child(i);
        // The component found on the child tells which pool owns it. A child with neither
        // component, or whose pool is missing, is left to RemoveAll below.
        if (child->GetComponent<ShopListGroupItemUI>() && goPool_CategoryGroup)
            goPool_CategoryGroup->Delete(child);
        else if (child->GetComponent<ShopListItemUI>() && goPool_Special)
            goPool_Special->Delete(child);
    }
    unit_ShopListScroll->RemoveAll();
}

void ShopListUI::SetShopList() {
    ClearContent();
    // The loop steps through the numeric enum values, so block order is enum order and a category
    // outside Special to Money gets no block.
    for (int type = static_cast<int>(ShopCategoryType::Special); type <= static_cast<int>(ShopCategoryType::Money); ++type) {
        ApplyNormalGoods(static_cast<ShopCategoryType>(type));
        if (unit_ShopListScroll) unit_ShopListScroll->ResetPosition();
    }
    if (GameSetting::GetSetting_Int(SettingType::Language) == static_cast<int>(GameSetting::LANGUAGE::KOR))
        ApplyWithdrawalInfo();
    // The layout is forced now because ShopMainUI::Apply scrolls to a category right after this
    // call, and ScrollTabGroup reads block widths that could otherwise still be out of date.
    if (unit_ShopListScroll)
        if (engine::Ref<engine::RectTransform> content = unit_ShopListScroll->content())
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
}

void ShopListUI::ApplyNormalGoods(ShopCategoryType type) {
    const ShopManager::GoodsList* list = ShopManager::Inst().GetGoodsList(static_cast<int>(type));
    if (!list || list->empty() || !goPool_CategoryGroup || !unit_ShopListScroll) return;
    engine::Ref<engine::RectTransform> content = unit_ShopListScroll->content();
    if (!content) return;
    // A category none of whose entries can be shown gets no block; each is still logged.
    if (!AnyListable(list)) {
        for (const std::shared_ptr<GoodsData>& goods : *list) {
            std::string reason;
            ShopListGroupItemUI::IsListable(goods, &reason);
            ShopListGroupItemUI::LogNotListed(goods.get(), type, reason);
        }
        return;
    }
    engine::Ref<ShopListGroupItemUI> block = goPool_CategoryGroup->AddChild<ShopListGroupItemUI>(content);
    if (!block) return;
    // InitGroup and SetGoodsList take no arguments, so the category and goods must be in the block
    // before they run. The tab walks also read categoryType later.
    block->categoryType = type;
    block->lstGoods = *list;
    block->InitGroup();
    block->SetGoodsList();
}

void ShopListUI::ApplyWithdrawalInfo() {
    if (!goPool_Special || !unit_ShopListScroll || !unit_ShopListScroll->content()) return;
    // Applying no goods makes the cell show the notice. It sits directly in the content and not in
    // a block, so the tab walks and RefreshGoods pass over it.
    if (engine::Ref<ShopListItemUI> cell = goPool_Special->AddChild<ShopListItemUI>(unit_ShopListScroll->content()))
        cell->Apply(nullptr);
}

void ShopListUI::ScrollTabGroup(ShopCategoryType type) {
    if (!unit_ShopListScroll) return;
    engine::Ref<engine::RectTransform> content = unit_ShopListScroll->content();
    if (!content) return;
    // The reset comes before the position is read, so the offset counts from the list's start and
    // not from wherever it stood. With a start x of 0 and blocks of 600 and 400 before the target,
    // x ends at -1000.
    unit_ShopListScroll->ResetPosition();
    const engine::Vector3 at = content->localPosition();
    float x = at.x;
    engine::Ref<engine::Object> holder = content->gameObject();
    for (int i = 0; i < holder->ChildCount(); ++i) {
        engine::Ref<ShopListGroupItemUI> block = holder->Child(i)->GetComponent<ShopListGroupItemUI>();
        if (!block) continue;
        // The first block at or past the wanted category ends the walk, so a category without a
        // block lands on the next higher one. If there is none, the widths of all blocks are
        // subtracted.
        if (static_cast<int>(block->categoryType) >= static_cast<int>(type)) break;
        if (engine::Ref<engine::RectTransform> rect = RectOf(block->gameObject())) x -= rect->sizeDelta().x;
    }
    content->SetLocalPosition(engine::Vector3(x, at.y, at.z));
}

void ShopListUI::RefreshTabUI(float) {
    if (!unit_ShopListScroll) return;
    engine::Ref<engine::RectTransform> content = unit_ShopListScroll->content();
    if (!content) return;
    engine::Ref<engine::Object> holder = content->gameObject();
    const int checkPoint = checkPointPosX();
    for (int i = 0; i < holder->ChildCount(); ++i) {
        engine::Ref<ShopListGroupItemUI> block = holder->Child(i)->GetComponent<ShopListGroupItemUI>();
        if (!block) continue;
        engine::Ref<engine::RectTransform> rect = RectOf(block->gameObject());
        if (!rect) continue;
        const float scale = rect->lossyScale().x;
        // Skipped because the scale is a divisor below.
        if (scale == 0) continue;
        // World position divided by scale gives a value in the same units as the view width; half
        // the block's width then leads from its centre to its left edge. Position 100, scale 0.5
        // and width 300 give 200 - 150 = 50, which a check point of 333 has passed.
        const int left =
            engine::Math::TruncToInt(rect->position().x / scale) - engine::Math::TruncToInt(rect->Rect().width) / 2;
        // There is no early exit: with left edges at -600, 50 and 700 and a check point of 333,
        // the first two blocks are reported in turn and the second stands. If no block has passed,
        // nothing is reported and the tab stays.
        if (checkPoint >= left) OnChangeTabByScroll(block->categoryType);
    }
}

void ShopListUI::RefreshGoods(int shopUID) {
    if (!unit_ShopListScroll) return;
    engine::Ref<engine::RectTransform> content = unit_ShopListScroll->content();
    const std::shared_ptr<GoodsData> fresh = ShopManager::Inst().GetGoodsData(shopUID);
    // A uid the store no longer holds leaves its cells as they are (none would show the notice).
    if (!content || !fresh) return;
    auto refresh = [&](const engine::Ref<ShopListItemUI>& cell) {
        if (cell && cell->isActive() && cell->goodsData && cell->ShopUID() == shopUID) cell->Apply(fresh);
    };
    engine::Ref<engine::Object> holder = content->gameObject();
    for (int i = 0; i < holder->ChildCount(); ++i) {
        engine::Ref<ShopListGroupItemUI> block = holder->Child(i)->GetComponent<ShopListGroupItemUI>();
        if (!block) continue;
        for (const engine::Ref<ShopListItemUI>& cell : block->lstLargeItem) refresh(cell);
        // Small cells are reached through the pair object that holds them. The walk goes on after
        // a match, so each cell with the uid is updated.
        for (const engine::Ref<ShopSmallListItemUI>& pair : block->lstSmallItem)
            if (pair)
                for (const engine::Ref<ShopListItemUI>& cell : pair->uiGoodsLst) refresh(cell);
    }
}

void ShopListUI::OnScroll(engine::Vector2 position) { RefreshTabUI(position.x); }

void ShopListUI::OnChangeTabByScroll(ShopCategoryType tab) {
    if (onChangeTabByScroll) onChangeTabByScroll(tab);
}
