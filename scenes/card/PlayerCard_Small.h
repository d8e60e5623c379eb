#pragma once
// PlayerCard_Small: the small player card.
#include "scenes/card/PlayerCard_Basic.h"

class PlayerCard_Small : public engine::Cloneable<PlayerCard_Small, PlayerCard_Basic> {
public:
    // Keeps the card and, for a present card, fills the panel.
    void SetPlayer(std::shared_ptr<PlayerBase> card) override {
        playerBase = std::move(card);
        ShowPlayer();
    }
};
