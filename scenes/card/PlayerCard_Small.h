#pragma once
// PlayerCard_Small: the small player card (also the large and the effect card, other templates
// of this class). A present card fills overall, hand, lock, club and player block; none keeps
// what the card shows.
#include "scenes/card/PlayerCard_Basic.h"

class PlayerCard_Small : public engine::Cloneable<PlayerCard_Small, PlayerCard_Basic> {
public:
    using PlayerCard_Basic::SetPlayer;
    void SetPlayer(std::shared_ptr<PlayerBase> card) override;
    // The player name of the player block shown or hidden.
    void SetActivePlayerName(bool show);
};
