/*
 * Keeps one selected card for all team management screens and turns lineup slots and positions
 * into display names. The card accessors all go through held(), so a card set on one screen is
 * seen by the next until it is replaced or cleared.
 */
#include "scenes/TeamManage/TeamManageUtility.h"

#include "model/PlayerBase.h"
#include "model/Utility.h"

namespace TeamManage::App {

std::shared_ptr<PlayerBase>& Utility::held() {
    // Created on the first call and shared from then on. Being a shared pointer, it keeps the card
    // alive even after a list has dropped it.
    static std::shared_ptr<PlayerBase> card;
    return card;
}

int Utility::selectUID() { return held() ? held()->cardUID : 0; }

std::string Utility::GetLineupItemPitcherName(int slotIndex) {
    switch (slotIndex) {
    // Slots are zero-based: 0 to 4 share one starter name, 10 is the closer, and -1 or 11 gives
    // "--".
    case 0: case 1: case 2: case 3: case 4: return "선발";
    case 5: return "필승조";
    case 6: return "승리조";
    case 7: return "추격조";
    case 8: return "패전조";
    case 9: return "셋업";
    case 10: return "마무리";
    default: return "--";
    }
}

std::string Utility::GetLineupItemBatterName(PlayerPosition batterPos) {
    switch (batterPos) {
    case PlayerPosition::DH: return "DH";
    case PlayerPosition::C: return "C";
    case PlayerPosition::FB: return "1B";
    case PlayerPosition::SB: return "2B";
    case PlayerPosition::TB: return "3B";
    case PlayerPosition::SS: return "SS";
    case PlayerPosition::LF: return "LF";
    case PlayerPosition::CF: return "CF";
    case PlayerPosition::RF: return "RF";
    default: return Manage::Utility::GetString(900061);
    }
}

std::string Utility::GetLineupItemBatterPositionName(PlayerPosition batterPos) {
    return batterPos == PlayerPosition::Max ? Manage::Utility::GetPositionName(batterPos)
                                            : Manage::Utility::GetPositionNameENG(batterPos);
}

} // namespace TeamManage::App
