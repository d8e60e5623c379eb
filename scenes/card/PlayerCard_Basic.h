#pragma once
// PlayerCard_Basic: a card panel with a main image (its touch target) and a player block that
// shows the card.
#include "engine/ui/Image.h"
#include "scenes/card/PlayerCard_Base.h"

namespace Unit {
class UnitPlayerUI;
}

class PlayerCard_Basic : public engine::Cloneable<PlayerCard_Basic, PlayerCard_Base> {
public:
    // The touch target of the main image, and whether a press plays the press tween.
    void SetRaycastTarget(bool bActive);

    engine::Ref<engine::Image> image_Main;
    engine::Ref<Unit::UnitPlayerUI> unit_Player;
    bool mPlayTweener = true;

protected:
    // The player block filled from the kept card; nothing without one.
    void ShowPlayer();
};
