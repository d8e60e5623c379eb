#pragma once
// PlayerFactory: builds cards from table ids.
#include "model/PlayerBase.h"

#include <memory>

class PlayerFactory {
public:
    // A new card whose unique id is the card id, from its player table row; none (after the player
    // table's miss line) when the table has no row for the id.
    static std::shared_ptr<PlayerBase> BuildNewCard(int cardTID);
};
