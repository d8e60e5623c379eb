#pragma once
// PlayerCard_Big: the big player card: every field, an appearance effect (an object whose clip
// animation plays when it is shown; hidden again once the clip has stopped) and an inactive look
// for a card without a lineup slot.
#include "engine/core/Color.h"
#include "engine/ui/Gradient.h"
#include "scenes/card/PlayerCard_Detail.h"

class PlayerCard_Big : public engine::Cloneable<PlayerCard_Big, PlayerCard_Detail> {
public:
    static constexpr engine::Color kInactiveText = engine::Color(engine::Color32(141, 141, 141, 255));
    static constexpr engine::Color kActiveText = engine::Color(engine::Color32(118, 154, 204, 255));
    static constexpr engine::Color kInactiveOverall = engine::Color(engine::Color32(164, 164, 164, 255));
    static constexpr engine::Color kActiveOverall = engine::Color(engine::Color32(110, 154, 236, 255));

    using PlayerCard_Detail::SetPlayer;
    void SetPlayer(std::shared_ptr<PlayerBase> card) override;
    // Shows or hides the effect; a shown effect is not restarted.
    void PlayEffect(bool show);
    // Inactive when the card's own slot (pitcher slot for a pitcher card, else batter slot) is
    // below 0: the inactive background, grey stat names and hand title, grey overall gradient.
    void CheckInactiveState();

    void Update() override;

    engine::Ref<engine::Object> go_Effect;
    engine::Ref<engine::Object> go_InactiveBG;
    engine::Ref<engine::UIGradient> gra_Ovr;
};
