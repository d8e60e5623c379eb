#pragma once
// ShopListItemUI: one cell of the shop list: a goods entry (its item, tag, price, free-goods
// buttons, personal limit, remaining sale time and first event) or, given no entry, the
// purchase-withdrawal notice. The same cell serves full cells, the halves of a pair and the
// notice; a timed entry refreshes its remaining time every frame.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/ShopTypes.h"
#include "scenes/shop/GoodsData.h"
#include "ui/UIBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Unit {
class UnitStringUI;
class UnitItemUI;
class UnitShopCostInfoUI;
} // namespace Unit

class ShopListItemUI : public engine::Cloneable<ShopListItemUI, UIBase> {
public:
    // Labels 0 to 2 of unit_Strings.
    static constexpr int kLabelIDs[] = {2300009, 2300039, 2300040};
    static constexpr int kPersonalLimitID = 2300007;
    static constexpr int kSaleID = 2300018;
    static constexpr int kBonusID = 2300019;
    static constexpr int kLimitID = 2300020;

    // The entry's cell, or the withdrawal notice for none.
    void Apply(const std::shared_ptr<GoodsData>& goods);
    // The shown entry's uid; 0 without one.
    int ShopUID() const { return goodsData ? goodsData->shopUID : 0; }
    // The withdrawal part shown and the goods part hidden, or the reverse.
    void SetWithdrawalState(bool isActive);
    // Shown while the entry is on a timer that has not run out.
    void SetRemainTimeInfo();
    // Slot 0 shows the first event's text; the other slots stay hidden.
    void SetEventInfo();
    // The text of the entry's first event of that type; empty for other types.
    std::string GetEventTextByEventType(ShopEvent eventType) const;

    // The purchase box for the cell's entry.
    void OnClick_ShopBuy();
    // The withdrawal policy page.
    void OnClickWithdrawal();
    void OnClick_UseItem();

    void Awake() override;
    void Update() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Unit::UnitStringUI> unit_Strings;
    engine::Ref<engine::Object> go_ShopInfo;
    engine::Ref<engine::Object> go_WithdrawalInfo;
    engine::Ref<engine::Text> txt_Withdrawal;
    engine::Ref<Unit::UnitItemUI> unit_ItemInfo;
    engine::Ref<engine::Object> go_RemainTime;
    engine::Ref<engine::Text> txt_RemainTime;
    engine::Ref<engine::Text> txt_EventRemainCnt;
    engine::Ref<Unit::UnitShopCostInfoUI> unit_CostInfo;
    engine::Ref<engine::Object> go_BtnFreeGroup;
    engine::Ref<engine::Image> img_TagIcon;
    // Event slots, GoodsData::slotMaxCount in the template.
    std::vector<engine::Ref<engine::Object>> go_EventInfo;
    std::vector<engine::Ref<engine::Text>> txt_EventDesc;
    engine::Ref<engine::Button> btn_ShopBuy;
    engine::Ref<engine::Button> btn_UseItem;
    engine::Ref<engine::Button> btn_Withdrawal;

    // None for the withdrawal cell.
    std::shared_ptr<GoodsData> goodsData;
    bool isActiveRemainTime = false;

private:
    void SetTag(ShopTag tag);
    void SetPersonalLimit();
};
