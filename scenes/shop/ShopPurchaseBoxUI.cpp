/*
 * Shows what a goods entry contains and what it costs, and turns a click on a buy slot into a
 * purchase request. Open runs Init for the fixed texts, then Apply, which looks up the entry's
 * item and uses its effect type to choose between the single view and the package view and to
 * decide whether the probability button appears. The buy slots are then filled from the entry's
 * options by position. The click handlers work on the same kept entry, so a slot's index is also
 * the option's index in the request.
 */
#include "scenes/shop/ShopPurchaseBoxUI.h"

#include "app/AppSound.h"
#include "engine/core/Log.h"
#include "model/ItemUnitEx.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "model/Utility.h"
#include "scenes/ShopManager.h"
#include "scenes/shop/ShopDetailInfoItemUI.h"
#include "scenes/shop/ShopProbInfoBoxUI.h"
#include "tables/ItemTBL.h"
#include "tables/RuleDraftTBL.h"
#include "tables/RuleItemTBL.h"
#include "tables/RulePackageTBL.h"
#include "ui/MainUI.h"
#include "ui/PopupFrameUI.h"
#include "ui/UIUtil.h"
#include "ui/scroll/UnitScrollRectUI.h"
#include "ui/unit/UnitItemUI.h"
#include "ui/unit/UnitShopCostInfoUI.h"
#include "ui/unit/UnitStringUI.h"

#include <iterator>

namespace {

constexpr const char* kContents = "Shop";
constexpr const char* kBoxName = "ShopPurchaseBoxUI";
// Content kinds of the item and package rules.
constexpr int kKindItem = 1;
constexpr int kKindCard = 2;

// The effect value holds the rule id in its low 32 bits, read as signed;
// ShopProbInfoBoxUI::SetScrollList narrows it the same way, so both boxes reach the same rule.
int RuleID(const ItemData& item) { return static_cast<int32_t>(static_cast<uint32_t>(item.itemEffectValue)); }

// RandomBox_GameMoney is absent: it uses the single view, although SetActiveProbGroup still shows
// the probability button for it.
bool IsPackageView(ItemEffectType type) {
    return type == ItemEffectType::CardDraft || type == ItemEffectType::Package || type == ItemEffectType::RandomBox_Item;
}

} // namespace

// ---- package view

void ShopPurchaseBoxUI::PackageInfoUI::Apply(const GoodsData* goods) {
    if (!goods) return;
    const ItemData* item = ItemTBL::GetData(goods->itemTID);
    if (!item) return;
    // Both fields must be set before the two calls below, which take the description and the rule
    // from them and not from parameters.
    ruleType = static_cast<int32_t>(item->itemEffectType);
    ruleTID = RuleID(*item);
    SetItemInfo(item->itemName());
    SetScrollList();
}

void ShopPurchaseBoxUI::PackageInfoUI::SetItemInfo(const std::string& itemName) {
    // 0 stands for no description and hides the text.
    int descID = 0;
    switch (static_cast<ItemEffectType>(ruleType)) {
    case ItemEffectType::CardDraft: descID = kDraftDescID; break;
    case ItemEffectType::Package: descID = kPackageDescID; break;
    case ItemEffectType::RandomBox_Item: descID = kRandomBoxDescID; break;
    default: break;
    }
    UIUtil::SetActive(txt_Desc, descID != 0);
    UIUtil::SetText(txt_Desc, descID);
    UIUtil::SetText(txt_ItemName, itemName);
}

void ShopPurchaseBoxUI::PackageInfoUI::SetScrollList() {
    // The list builders and AddEntry use unit_Scroll without testing it, so they rely on being
    // reached through this check.
    if (!unit_Scroll) return;
    unit_Scroll->RemoveAll();
    switch (static_cast<ItemEffectType>(ruleType)) {
    case ItemEffectType::RandomBox_Item: SetItemRandomList(); break;
    case ItemEffectType::Package: SetPackageList(); break;
    case ItemEffectType::CardDraft: SetDraftListInfo(); break;
    default: break;
    }
    unit_Scroll->ResetPosition();
}

void ShopPurchaseBoxUI::PackageInfoUI::AddEntry(int kind, int tid, int64_t count) {
    // The row is added before the kind is examined, so an entry of any other kind still takes up
    // an unfilled row.
    engine::Ref<ShopDetailInfoItemUI> row = unit_Scroll->AddItem<ShopDetailInfoItemUI>();
    if (!row) return;
    if (kind == kKindCard) {
        // A card id that builds no card leaves its row unfilled.
        if (std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(tid)) row->Apply(card, count);
    } else if (kind == kKindItem) {
        // A local that ends with this block, so the row may use the pointer only during the call.
        const ItemUnitEx item(tid, count);
        row->Apply(&item);
    }
}

void ShopPurchaseBoxUI::PackageInfoUI::SetItemRandomList() {
    const RuleItemData* rule = RuleItemTBL::GetData(ruleTID);
    if (!rule) return;
    // The chance is not looked at: an entry of chance 0 gets a row here, while the probability box
    // leaves it out.
    for (const RuleItemProbData& entry : rule->lstItemProb) AddEntry(entry.itemKind, entry.itemTID, entry.itemCount);
}

void ShopPurchaseBoxUI::PackageInfoUI::SetPackageList() {
    const RulePackageData* rule = RulePackageTBL::GetData(ruleTID);
    if (!rule) return;
    for (const RulePackageItemInfo& entry : rule->lstPackageInfo)
        AddEntry(entry.packageKind, entry.packageTID, entry.packageCount);
}

void ShopPurchaseBoxUI::PackageInfoUI::SetDraftListInfo() {
    const std::vector<int>* candidates = RuleDraftTBL::GetPlayerEGListRandom(ruleTID);
    if (!candidates) return;
    int shown = 0;
    for (int cardTID : *candidates) {
        // Zero ids do not use up the limit: {0, 11, 12, 0, 13, 14, 15, 16} shows 11 to 15. An id
        // that builds no card does count, since its row has been added.
        if (shown >= kDraftShown) break;
        if (cardTID == 0) continue;
        AddEntry(kKindCard, cardTID, 1);
        ++shown;
    }
}

// ---- buy slots

void ShopPurchaseBoxUI::ShopCostInfo::Apply(const Shop::BuyOption& option, MoneyType buyMethod) {
    // A count of -1 is sold and shown as one.
    const int count = option.itemCount == -1 ? 1 : option.itemCount;
    if (unit_CostInfo) {
        // With -1 already turned into 1, the price is hidden for a count of 0 or any other
        // negative count.
        UIUtil::SetActive(unit_CostInfo->gameObject(), count > 0);
        // Receives the option as stored, so a count of -1 arrives there unchanged; only the count
        // text uses the adjusted number.
        unit_CostInfo->Apply(&option, buyMethod);
    }
    // Shown explicitly because SetEmpty may have hidden the button for an earlier entry.
    UIUtil::SetActive(btn_Buy, true);
    SetItemInfo(option.itemTID, count);
}

void ShopPurchaseBoxUI::ShopCostInfo::SetEmpty() {
    if (unit_CostInfo) UIUtil::SetActive(unit_CostInfo->gameObject(), false);
    UIUtil::SetActive(txt_Count, false);
    UIUtil::SetActive(btn_Buy, false);
}

void ShopPurchaseBoxUI::ShopCostInfo::SetItemInfo(int itemTID, int count) {
    UIUtil::SetActive(txt_Count, count > 0);
    const ItemData* item = ItemTBL::GetData(itemTID);
    if (!item) return;
    if (item->typeAttribute == ItemTypeAttribute::Amount) {
        // For these three types the count is not printed: 500 reads "x1", while another Amount
        // item with 500 has the number formatted into its text.
        const bool money = item->itemEffectType == ItemEffectType::Gold || item->itemEffectType == ItemEffectType::Cash ||
                           item->itemEffectType == ItemEffectType::GoldenBall;
        UIUtil::SetText(txt_Count, money ? std::string("x1") : Manage::Utility::GetStringFormat(kCountTextID, count));
    } else if (item->typeAttribute == ItemTypeAttribute::Period) {
        UIUtil::SetText(txt_Count, Manage::Utility::GetStringFormat(kPeriodTextID, count));
    }
}

// ---- the box

engine::Ref<ShopPurchaseBoxUI> ShopPurchaseBoxUI::Open(const std::shared_ptr<GoodsData>& goods) {
    engine::Ref<ShopPurchaseBoxUI> box =
        MainUI::ActiveUI<ShopPurchaseBoxUI>(UI::ShopPurchaseBoxUI, UIResc(kContents, kBoxName), kDepth, true, false);
    if (!box) {
        engine::Log::Error("[ShopPurchaseBoxUI] the box could not be opened");
        return {};
    }
    // Fixed texts and frame come first, then the entry's data. With no entry, Apply returns at
    // once and the box keeps what it showed before.
    box->Init();
    box->Apply(goods);
    return box;
}

bool ShopPurchaseBoxUI::IsActive() { return MainUI::IsActiveUI(UI::ShopPurchaseBoxUI); }

void ShopPurchaseBoxUI::Close() {
    if (engine::Ref<ShopPurchaseBoxUI> box = MainUI::GetUI<ShopPurchaseBoxUI>(UI::ShopPurchaseBoxUI)) box->Closed();
}

void ShopPurchaseBoxUI::Closed() { SetActive(false); }

void ShopPurchaseBoxUI::Apply(const std::shared_ptr<GoodsData>& goods) {
    if (!goods) return;
    goodsData = goods;
    const ItemData* item = ItemTBL::GetData(goods->itemTID);
    if (!item) return;
    // The view and the probability button are chosen separately: a card draft gets the package
    // view and the button, a Package the package view alone, a money box the single view and the
    // button.
    if (IsPackageView(item->itemEffectType)) SetPackageItemInfo();
    else SetSingleItemInfo();
    SetActiveProbGroup(static_cast<int>(item->itemEffectType));
    SetBuyOptionInfo();
}

void ShopPurchaseBoxUI::SetPackageItemInfo() {
    UIUtil::SetActive(go_PackageItem, true);
    UIUtil::SetActive(go_SingleItem, false);
    // A raw pointer is enough, because the package view copies the rule type and id and does not
    // keep the entry.
    packageInfoUI.Apply(goodsData.get());
}

void ShopPurchaseBoxUI::SetSingleItemInfo() {
    UIUtil::SetActive(go_SingleItem, true);
    UIUtil::SetActive(go_PackageItem, false);
    if (unit_ItemInfo && goodsData) unit_ItemInfo->Apply(goodsData->itemTID, 1);
    UIUtil::SetActive(go_EventGroup, false);
}

void ShopPurchaseBoxUI::SetActiveProbGroup(int ruleType) {
    const auto type = static_cast<ItemEffectType>(ruleType);
    UIUtil::SetActive(go_ProbGroup, type == ItemEffectType::CardDraft || type == ItemEffectType::RandomBox_Item ||
                                        type == ItemEffectType::RandomBox_GameMoney);
}

void ShopPurchaseBoxUI::SetBuyOptionInfo() {
    if (!goodsData) return;
    // Runs over the slots, not the options: with three slots and two options the third is emptied,
    // and options beyond the last slot are not shown.
    for (size_t i = 0; i < uiBuyOpyions.size(); ++i) {
        if (i < goodsData->buyOptions.size()) uiBuyOpyions[i].Apply(goodsData->buyOptions[i], goodsData->buyMethodType);
        else uiBuyOpyions[i].SetEmpty();
    }
}

// Hands over the shared entry and leaves this box open underneath.
void ShopPurchaseBoxUI::OnClick_Probability() { ShopProbInfoBoxUI::Open(goodsData); }

void ShopPurchaseBoxUI::OnClick_ShopBuy(int index) {
    // The slot index comes from the button and may exceed the current entry's options, so it is
    // checked before it is used.
    if (!goodsData || index < 0 || index >= static_cast<int>(goodsData->buyOptions.size())) return;
    // Apply shows the button even for a count of 0, so such a click is dropped here; -1 passes, as
    // it is sold as one.
    if (goodsData->buyOptions[static_cast<size_t>(index)].itemCount == 0) return;
    // Only starts the purchase. The box is not closed here, so it is still open if the purchase is
    // refused.
    ShopManager::Inst().OnBuyProcess(goodsData.get(), index);
}

void ShopPurchaseBoxUI::OnClickClose() {
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0, 0);
    Closed();
}

void ShopPurchaseBoxUI::OnClickOk() {
    AppSound::PlayUISound(UIEffectSound::Ok, true, 0, 0);
    Closed();
}

void ShopPurchaseBoxUI::Init() {
    UIBase::Init();
    SetFrame();
    SetStaticUIs();
}

void ShopPurchaseBoxUI::SetFrame() {
    if (!uiFrame) return;
    uiFrame->Init();
    uiFrame->SetTitle(kTitleID);
}

void ShopPurchaseBoxUI::SetStaticUIs() {
    Unit::UnitStringUI::SetAll(unit_Strings, kLabelIDs);
}

void ShopPurchaseBoxUI::Clear() { UIBase::Clear(); }

bool ShopPurchaseBoxUI::Shuts() {
    Closed();
    return true;
}

void ShopPurchaseBoxUI::Awake() {
    engine::Ref<ShopPurchaseBoxUI> self(this);
    // Binds the slots that exist now; one added to the vector later would have no action. The
    // index is captured by value, since the loop variable is gone when a click arrives.
    for (size_t i = 0; i < uiBuyOpyions.size(); ++i)
        UIUtil::SetButtonAction(uiBuyOpyions[i].btn_Buy, [self, i] {
            if (self) self->OnClick_ShopBuy(static_cast<int>(i));
        });
    UIUtil::SetButtonAction(btn_Probability, [self] {
        if (self) self->OnClick_Probability();
    });
    UIUtil::SetButtonAction(btn_Close, [self] {
        if (self) self->OnClickClose();
    });
    // Closing through the frame skips OnClickClose and so plays no sound from here.
    if (uiFrame)
        uiFrame->onClickClose->AddListener([self] {
            if (self) self->Closed();
        });
}
