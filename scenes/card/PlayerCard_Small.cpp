/*
 * Stores the card and fills its basic fields, after ShowFields has brought back a player block
 * that an empty card may have hidden.
 */
#include "scenes/card/PlayerCard_Small.h"

#include "model/PlayerBase.h"
#include "ui/unit/UnitPlayerUI.h"

void PlayerCard_Small::SetPlayer(std::shared_ptr<PlayerBase> card) {
    playerBase = std::move(card);
    if (!playerBase) return;
    ShowFields();
    SetOverall();
    SetHand();
    SetLockFlag(playerBase->isLock);
    SetTeamUnit();
    SetPlayerUnit();
}

void PlayerCard_Small::SetActivePlayerName(bool show) {
    if (unit_Player) unit_Player->SetActivePlayerName(show);
}
