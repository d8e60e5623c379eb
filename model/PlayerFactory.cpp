#include "model/PlayerFactory.h"

std::shared_ptr<PlayerBase> PlayerFactory::BuildNewCard(int cardTID) {
    const PlayerData* data = PlayerTBL::GetData(cardTID);
    if (!data) return nullptr;
    auto card = std::make_shared<PlayerBase>();
    card->cardUID = cardTID;
    card->cardTID = cardTID;
    card->playerData = data->Clone();
    return card;
}
