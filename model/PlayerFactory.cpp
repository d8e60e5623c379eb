/*
 * Looks up the player row of a card id and wraps it in a shared PlayerBase; the shorter overloads
 * lead to the two-id one and pass its null on for an unknown id.
 */
#include "model/PlayerFactory.h"

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int cardUID, int cardTID) {
    const PlayerData* data = PlayerTBL::GetData(cardTID);
    if (!data) return nullptr;
    return std::make_shared<PlayerBase>(cardUID, *data);
}

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int cardTID) { return BuildNewCard(cardTID, cardTID); }

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int cardTID, int position, int slotIndex) {
    std::shared_ptr<PlayerBase> card = BuildNewCard(cardTID);
    if (!card) return nullptr;
    card->SetPosition(static_cast<PlayerPosition>(position));
    card->SetIndex(slotIndex);
    return card;
}
