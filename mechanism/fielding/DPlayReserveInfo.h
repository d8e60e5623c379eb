#pragma once
// Vark::Mechanism::DPlayReserveInfo: a play received from the other client that waits until its
// fielder holds the ball.
#include "mechanism/fielding/DEFENSE_PLAY_RESERVE_TYPE.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "mechanism/types/EventDefenderRunToBase.h"
#include "mechanism/types/EventDefenderThrow.h"

namespace Vark::Mechanism {

class DPlayReserveInfo {
public:
    DPlayReserveInfo(E_PLAYER_POSITION player, const EventDefenderThrow& packet)
        : role(player), type(DEFENSE_PLAY_RESERVE_TYPE::Throw), throwPacket(packet) {}
    DPlayReserveInfo(E_PLAYER_POSITION player, const EventDefenderRunToBase& packet)
        : role(player), type(DEFENSE_PLAY_RESERVE_TYPE::Runtobase), runtobasePacket(packet) {}

    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    DEFENSE_PLAY_RESERVE_TYPE type = DEFENSE_PLAY_RESERVE_TYPE::None;
    EventDefenderThrow throwPacket;
    EventDefenderRunToBase runtobasePacket;
    bool playDone = false;
};

} // namespace Vark::Mechanism
