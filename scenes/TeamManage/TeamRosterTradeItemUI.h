#pragma once
// TeamRosterTradeItemUI: a row of the release list: the big card, its reward, the lock badge and
// the release button.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitStringUI.h"

#include <functional>
#include <memory>

class PlayerBase;
class PlayerCard_Big;

class TeamRosterTradeItemUI : public engine::Cloneable<TeamRosterTradeItemUI, UIBase> {
public:
    // Nothing without a card.
    void Apply(const std::shared_ptr<PlayerBase>& card);
    // The row's button: the row's card to onClick_Trade.
    void OnClick_Trade();

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;

    engine::Ref<Unit::UnitStringUI> unitStrings;
    // Where the big card is made on the first fill.
    engine::Ref<engine::Object> go_cardRoot;
    engine::Ref<PlayerCard_Big> cardUI;
    engine::Ref<engine::Image> img_XP;
    engine::Ref<engine::Text> txt_XPValue;
    engine::Ref<engine::Button> btn_Trade;
    engine::Ref<engine::Object> go_Locked;
    std::function<void(const std::shared_ptr<PlayerBase>&)> onClick_Trade;
    std::shared_ptr<PlayerBase> playerBase;
};
