#pragma once
// TeamRosterLineupItemUI: a row of the roster page's card lists: a big card placed under its root
// and, for a batter in the batting order, the order badge.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard_Big;

class TeamRosterLineupItemUI : public engine::Cloneable<TeamRosterLineupItemUI, UIBase> {
public:
    // The big card on the row (made under the root on first use), the badge, the order.
    void Apply(const std::shared_ptr<PlayerBase>& card);
    // The big card's appearance effect.
    void PlaySwapEffect();
    void OnClick_Card(const std::shared_ptr<PlayerBase>& card);
    // 0 without a card.
    int cardUID() const;

    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<engine::Object> go_cardRoot;
    engine::Ref<PlayerCard_Big> cardUI;
    std::shared_ptr<PlayerBase> playerBase;
    engine::Ref<engine::Object> go_BattingOrder;
    engine::Ref<engine::Text> txt_BattingOrder;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onSelectPlayer;
};
