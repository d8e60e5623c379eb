#pragma once
// PlayerTradeUI: the release panel of the Trade tab: the inventory with each card's reward, the
// reward totals, releasing one card or all unlocked ones.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/RecyclingListView.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitS.h"
#include "ui/unit/UnitStringUI.h"

#include <cstdint>
#include <memory>
#include <vector>

class PlayerBase;
class TeamRosterTradeItemUI;

class PlayerTradeUI : public engine::Cloneable<PlayerTradeUI, UIBase> {
public:
    // The most card uids one release request carries; a longer release goes in turns.
    static constexpr size_t kTradeBatch = 255;
    // The question before releasing every unlocked card: {0} the count, {1} the rewards.
    static constexpr int kTradeAllQuestionID = 2100301;

    // Builds the panel's objects (the release list, reward slots and buttons) stretched under a parent of the
    // lineup page's template and returns the panel, not initialised.
    static engine::Ref<PlayerTradeUI> BuildTemplate(const engine::Ref<engine::Object>& parent);

    void Init() override;
    void Clear() override;
    // The list and the reward totals; a release going in turns sends its next turn.
    void Apply();
    void ApplyInvenPlayerList();
    void SetTradeXPSum();
    // After a lock answer: the card whose unlock was asked here counts again.
    void RefreshLockPlayerInfo();
    void ResetInvenScrollItem(TeamRosterTradeItemUI& row, int index);
    void OnClick_Trade(const std::shared_ptr<PlayerBase>& card);
    // Asks first (count and rewards); OK releases every unlocked inventory card.
    void OnClick_TradeAll();

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    std::vector<std::shared_ptr<PlayerBase>> invenlst;
    int32_t lockPlayerUID = 0;

    engine::Ref<Unit::UnitStringUI> unitStrings;
    engine::Ref<engine::RecyclingListView> scrollview_Inven;
    std::vector<UnitS::ItemCost> item_SumXP;
    engine::Ref<engine::Object> go_TradeEmptyDesc;
    engine::Ref<engine::Button> btn_TradeAll;
    // The uids of a release still to send, and of the turn waiting for its answer.
    std::vector<int32_t> pendingTradeUIDs;
    std::vector<int32_t> sentTradeUIDs;

private:
    void SendTrade(std::vector<int32_t> uids);
    // Sends the next turn when the turn sent has been released.
    void ContinueTrade();
};
