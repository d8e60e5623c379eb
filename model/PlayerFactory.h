#pragma once
// PlayerFactory: builds cards from table ids.
#include "model/PlayerBase.h"

#include <memory>

class PlayerFactory {
public:
    // A new card with that unique id and the card id's player row; none (after the player
    // table's miss line) when the table has no row for the id.
    static std::shared_ptr<PlayerBase> BuildNewCard(int cardUID, int cardTID);
    // The card id as unique id.
    static std::shared_ptr<PlayerBase> BuildNewCard(int cardTID);
    // The position and slot go into the pitcher pair of a pitcher card, the batter pair otherwise.
    static std::shared_ptr<PlayerBase> BuildNewCard(int cardTID, int position, int slotIndex);
};
