/*
 * Draws one shop cell from a goods entry, or the withdrawal notice when there is none. Apply
 * stores the entry first, because the helpers that fill the limit, timer and event parts read it
 * from goodsData. After that, Update keeps the remaining time current, and the buy button hands
 * the same entry to the purchase box.
 */
#include "scenes/shop/ShopListItemUI.h"

#include "engine/core/Log.h"
#include "model/Utility.h"
#include "scenes/shop/ShopPurchaseBoxUI.h"
#include "scenes/shop/WithdrawalUI.h"
#include "ui/UIUtil.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"
#include "ui/unit/UnitStringUI.h"

void ShopListItemUI::Apply(const std::shared_ptr<GoodsData>& goods) {
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
    SetWithdrawalState(!goods);
    if (!goods) {
        // The notice holds no entry, so no purchase refresh or timer ever reaches it.
        goodsData.reset();
        isActiveRemainTime = false;
        return;
    }
    goodsData = goods;
    if (unit_ItemInfo) unit_ItemInfo->Apply(goods->itemTID);
    SetTag(goods->tag);
    // The cell shows the first buy option only. The empty check is needed because front() on an
    // empty vector is undefined.
    if (unit_CostInfo)
        unit_CostInfo->Apply(goods->buyOptions.empty() ? nullptr : &goods->buyOptions.front(), goods->buyMethodType);
    UIUtil::SetActive(go_BtnFreeGroup, goods->elementType == ShopElementType::Free_Item);
    SetPersonalLimit();
    SetRemainTimeInfo();
    SetEventInfo();
}

void ShopListItemUI::SetWithdrawalState(bool isActive) {
    UIUtil::SetActive(go_WithdrawalInfo, isActive);
    UIUtil::SetActive(go_ShopInfo, !isActive);
}

void ShopListItemUI::SetTag(ShopTag tag) {
    if (!img_TagIcon) return;
    UIUtil::SetActive(img_TagIcon, tag != ShopTag::None);
    const char* sprite = tag == ShopTag::Hot ? "tag_hot" : tag == ShopTag::Best ? "tag_best" : "";
    UIUtil::SetImage(img_TagIcon, Manage::Utility::GetUIAtlas("Shop"), sprite, true);
}

// Reads goodsData unchecked, so it may run only once Apply has stored an entry. With 1 bought of a
// limit of 3 the text receives 1 and 3; a limit of 0 hides it.
void ShopListItemUI::SetPersonalLimit() {
    if (!txt_EventRemainCnt) return;
    const bool limited = goodsData->personalLimit > 0;
    UIUtil::SetActive(txt_EventRemainCnt, limited);
    if (limited)
        UIUtil::SetText(txt_EventRemainCnt, kPersonalLimitID, goodsData->personalBuy, goodsData->personalLimit);
}

// When the timer runs out, the next call clears the flag and hides the group, leaving the old text
// unseen.
void ShopListItemUI::SetRemainTimeInfo() {
    isActiveRemainTime = goodsData && goodsData->isOnTimer && !goodsData->remainTimer.isExpire();
    UIUtil::SetActive(go_RemainTime, isActiveRemainTime);
    if (isActiveRemainTime) UIUtil::SetText(txt_RemainTime, Manage::Utility::ToExpireTimerString(goodsData->remainTimer));
}

void ShopListItemUI::SetEventInfo() {
    if (!goodsData || go_EventInfo.empty()) return;
    // All slots are hidden first, since a reused cell may still show the event of its previous
    // entry.
    for (const engine::Ref<engine::Object>& slot : go_EventInfo) UIUtil::SetActive(slot, false);
    if (goodsData->lstEvent.empty()) return;
    // With a Sale followed by a Limit, only the Sale text appears.
    UIUtil::SetActive(go_EventInfo.front(), true);
    if (!txt_EventDesc.empty()) UIUtil::SetText(txt_EventDesc.front(), GetEventTextByEventType(goodsData->lstEvent.front().eventType));
}

// Bonus puts two values into its string, Sale and Limit one: a Sale with eventValue1 of 30 formats
// string 2300018 with 30.
std::string ShopListItemUI::GetEventTextByEventType(ShopEvent eventType) const {
    const Shop::EventInfo* info = goodsData ? goodsData->GetEventValue(eventType) : nullptr;
    if (!info) return {};
    switch (eventType) {
    case ShopEvent::Bonus: return Manage::Utility::GetStringFormat(kBonusID, info->eventValue1, info->eventValue2);
    case ShopEvent::Sale: return Manage::Utility::GetStringFormat(kSaleID, info->eventValue1);
    case ShopEvent::Limit: return Manage::Utility::GetStringFormat(kLimitID, info->eventValue1);
    default: return {};
    }
}

void ShopListItemUI::OnClick_ShopBuy() {
    if (goodsData) ShopPurchaseBoxUI::Open(goodsData);
}

void ShopListItemUI::OnClickWithdrawal() { WithdrawalUI::Open(); }

void ShopListItemUI::OnClick_UseItem() { engine::Log::Error("OnClick_UseItem() is Cliecked...!!!"); }

void ShopListItemUI::Awake() {
    const engine::Ref<ShopListItemUI> self(this);
    // Takes self by reference, which is fine as the helper is used only inside Awake; the listener
    // outlives that call and therefore copies it.
    auto bind = [&self](const engine::Ref<engine::Button>& button, void (ShopListItemUI::*action)()) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    bind(btn_ShopBuy, &ShopListItemUI::OnClick_ShopBuy);
    bind(btn_UseItem, &ShopListItemUI::OnClick_UseItem);
    bind(btn_Withdrawal, &ShopListItemUI::OnClickWithdrawal);
}

void ShopListItemUI::Update() {
    // Tests the entry's own flag rather than isActiveRemainTime, so the time reappears if the
    // entry's timer is renewed after running out.
    if (goodsData && goodsData->isOnTimer) SetRemainTimeInfo();
}

// A clone starts without an entry, so Update and the buy button do nothing until Apply gives it
// one.
void ShopListItemUI::OnCloned(engine::CloneContext& context) {
    UIBase::OnCloned(context);
    goodsData.reset();
    isActiveRemainTime = false;
}
