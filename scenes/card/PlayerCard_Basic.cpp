#include "scenes/card/PlayerCard_Basic.h"

#include "ui/unit/UnitPlayerUI.h"

void PlayerCard_Basic::SetRaycastTarget(bool bActive) {
    if (image_Main) image_Main->raycastTarget = bActive;
    mPlayTweener = bActive;
}

void PlayerCard_Basic::ShowPlayer() {
    if (playerBase && unit_Player) unit_Player->Apply(*playerBase);
}
