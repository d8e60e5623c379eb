#pragma once
// Card::Utility: places player cards on screens and answers card look-ups. A creator under a root
// reuses the first card of its class on the root or below it, else makes one from its template
// there; then it shows the card (a table id builds a fresh card). The small, large and effect
// cards share a class, so a root holding one of them is reused by all three creators.
//
//   engine::Ref<PlayerCard_Small> card = Card::Utility::CreatePlayerCard_Small(root, player);
#include "engine/core/Asset.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

class PlayerBase;
class PlayerCard_Basic;
class PlayerCard_Small;
class PlayerCard_Big;

namespace Card {

class Utility {
public:
    Utility() = delete;

    static constexpr const char* kCardIconAtlas = "PlayerCardIcon";

    // Always a new card without a parent, local scale 1; none when the template is missing.
    static engine::Ref<PlayerCard_Basic> CreatePlayerCard_Basic(int cardTID);
    static engine::Ref<PlayerCard_Basic> CreatePlayerCard_Basic(const std::shared_ptr<PlayerBase>& playerBase);
    // The card set to the player (none allowed); none, with an error line naming the creator
    // and the card id, when no card can be had.
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Small(const engine::Ref<engine::Object>& root, int cardTID);
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Small(const engine::Ref<engine::Object>& root,
                                                                const std::shared_ptr<PlayerBase>& playerBase);
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Large(const engine::Ref<engine::Object>& root, int cardTID);
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Large(const engine::Ref<engine::Object>& root,
                                                                const std::shared_ptr<PlayerBase>& playerBase);
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Effect(const engine::Ref<engine::Object>& root,
                                                                 int cardTID);
    static engine::Ref<PlayerCard_Small> CreatePlayerCard_Effect(const engine::Ref<engine::Object>& root,
                                                                 const std::shared_ptr<PlayerBase>& playerBase);
    static engine::Ref<PlayerCard_Big> CreatePlayerCard_Big(const engine::Ref<engine::Object>& root, int cardTID);
    static engine::Ref<PlayerCard_Big> CreatePlayerCard_Big(const engine::Ref<engine::Object>& root,
                                                            const std::shared_ptr<PlayerBase>& playerBase);

    // The photo the card's player row names, else "shadow" of "Common" (none if that is missing).
    // isSmall changes nothing.
    static engine::Ref<engine::Texture2D> GetPlayerPhoto(const PlayerBase* playerBase, bool isSmall);
    // The atlas "PlayerCardIcon" of the UI resources under "UIAtlas".
    static engine::Ref<engine::SpriteAtlas> GetCardIconAltas();
    // The card kind's icon name; empty without a card resource row.
    static std::string GetCardGradeIconName(int cardKindTID);
    // The card kind's name; "-" without a card kind row.
    static std::string GetCardGradeName(int cardKindTID);
    // The throwing side of a pitcher card, the batting side of another; empty for a hand code
    // outside the known ones or without a card.
    static std::string GetHandName(const PlayerBase* playerBase);

    // The card templates under "UI/PlayerCard/": "PlayerCard_Basic", "PlayerCard_Small",
    // "playerCard_Large", "playerCard_Effect" and "PlayerCard_Big".
    static void RegisterTemplates();
};

} // namespace Card
