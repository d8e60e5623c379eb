#pragma once
// PlayerCard_Big: the big player card.
#include "scenes/card/PlayerCard_Basic.h"

class PlayerCard_Big : public engine::Cloneable<PlayerCard_Big, PlayerCard_Basic> {
public:
    // Keeps the card and, for a present card, fills the panel.
    void SetPlayer(std::shared_ptr<PlayerBase> card) override {
        playerBase = std::move(card);
        ShowPlayer();
    }
};
