#pragma once
// Card::Utility: places player cards on screens and finds a card's photo. A creator reuses the
// card of its class already under the root, else makes one from the card template there.
//
//   engine::Ref<PlayerCard_Small> card = Card::Utility::CreatePlayerCard_Small(root, player);
#include "engine/core/Asset.h"
#include "engine/core/Object.h"

#include <memory>

class PlayerBase;
class PlayerCard_Small;
class PlayerCard_Big;

namespace Card {

class Utility {
public:
    Utility() = delete;

    // The card set to the player (none allowed); none, with an error line naming the creator
    // and the card id, when no card can be had.
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Small(const engine::Ref<engine::Object>& root,
                                                                const std::shared_ptr<PlayerBase>& playerBase);
    static engine::Ref<PlayerCard_Big> CreatePlayerCard_Big(const engine::Ref<engine::Object>& root,
                                                            const std::shared_ptr<PlayerBase>& playerBase);
    // The photo the card's player row names, else "shadow" of "Common" (none if that is missing).
    static engine::Ref<engine::Texture2D> GetPlayerPhoto(const PlayerBase* playerBase, bool isSmall);

    // The code-built card templates "UI/PlayerCard/PlayerCard_Small" and ".../PlayerCard_Big".
    static void RegisterTemplates();
};

} // namespace Card
