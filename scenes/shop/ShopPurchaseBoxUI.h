#pragma once
// ShopPurchaseBoxUI: the purchase box (main UI root slot ShopPurchaseBoxUI, depth 920, template
// "Shop/ShopPurchaseBoxUI"): what a goods entry gives, as a single item or as the contents of a
// card draft, package or random item box; the probability button for draws; and up to three buy
// options, each with its buy button. A buy button sends the purchase; the answer (the global
// handler) closes the box and plays the opening effect, or leaves it open on a refusal.
//
//   ShopPurchaseBoxUI::Open(goods);
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/shop/GoodsData.h"
#include "tables/MoneyType.h"
#include "ui/UIBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class PopupFrameUI;

namespace Unit {
class UnitItemUI;
class UnitScrollRectUI;
class UnitShopCostInfoUI;
class UnitStringUI;
} // namespace Unit

class ShopPurchaseBoxUI : public engine::Cloneable<ShopPurchaseBoxUI, UIBase> {
public:
    static constexpr int kDepth = 920;
    static constexpr int kTitleID = 2300015;
    static constexpr int kLabelIDs[] = {2300041, 2300013};
    // The draft shows at most this many of its candidates, a new random choice at each opening.
    static constexpr int kDraftShown = 5;
    // Descriptions of the rule types CardDraft, Package and RandomBox_Item.
    static constexpr int kDraftDescID = 2300038;
    static constexpr int kPackageDescID = 2300037;
    static constexpr int kRandomBoxDescID = 2300012;
    // Count texts of a buy option: an item count, and a period in days.
    static constexpr int kCountTextID = 2300017;
    static constexpr int kPeriodTextID = 1101006;

    // The package view: the item's name, the rule's description and the content list.
    class PackageInfoUI {
    public:
        // Nothing for a missing entry or item row.
        void Apply(const GoodsData* goods);
        void SetItemInfo(const std::string& itemName);
        // Emptied, filled by the rule type, back to the start.
        void SetScrollList();
        void SetItemRandomList();
        void SetPackageList();
        // The first five non-zero ids of the shuffled candidate list, each a new card.
        void SetDraftListInfo();

        engine::Ref<Unit::UnitScrollRectUI> unit_Scroll;
        engine::Ref<engine::Text> txt_ItemName;
        engine::Ref<engine::Text> txt_Desc;
        // The item's effect type and its effect value (the rule id).
        int32_t ruleType = 0;
        int32_t ruleTID = 0;

    private:
        // One content row per entry: kind 2 a new card of the id, kind 1 the item.
        void AddEntry(int kind, int tid, int64_t count);
    };

    // One buy slot: the price and the count it gives; its button is bound to OnClick_ShopBuy.
    class ShopCostInfo {
    public:
        void Apply(const Shop::BuyOption& option, MoneyType buyMethod);
        void SetItemInfo(int itemTID, int count);
        // A slot the entry has no option for: price, count and button hidden.
        void SetEmpty();

        engine::Ref<Unit::UnitShopCostInfoUI> unit_CostInfo;
        engine::Ref<engine::Text> txt_Count;
        engine::Ref<engine::Button> btn_Buy;
    };

    // Opens the slot in front, runs Init and Apply; none (logged) without the root or the template.
    static engine::Ref<ShopPurchaseBoxUI> Open(const std::shared_ptr<GoodsData>& goods);
    static bool IsActive();
    static void Close();

    void Apply(const std::shared_ptr<GoodsData>& goods);
    void SetPackageItemInfo();
    void SetSingleItemInfo();
    // Shown for the rule types CardDraft, RandomBox_Item and RandomBox_GameMoney.
    void SetActiveProbGroup(int ruleType);
    // The entry's options in slot order; slots past them are hidden, so an entry with fewer
    // options than the one shown before never shows that one's prices.
    void SetBuyOptionInfo();

    void OnClick_Probability();
    // Sends the purchase of the option at the index; nothing for an index past the options or an
    // option of count 0. The server checks the wallet.
    void OnClick_ShopBuy(int index);
    void OnClickClose();
    void OnClickOk();
    void Closed();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Awake() override;

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<PopupFrameUI> uiFrame;
    engine::Ref<engine::Object> go_SingleItem;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Object> go_EventGroup;
    engine::Ref<engine::Text> txt_EventDesc;
    engine::Ref<engine::Object> go_PackageItem;
    PackageInfoUI packageInfoUI;
    engine::Ref<engine::Object> go_ProbGroup;
    engine::Ref<engine::Button> btn_Probability;
    std::vector<ShopCostInfo> uiBuyOpyions;
    engine::Ref<engine::Button> btn_Close;
    std::shared_ptr<GoodsData> goodsData;

private:
    void SetFrame();
    void SetStaticUIs();
};
