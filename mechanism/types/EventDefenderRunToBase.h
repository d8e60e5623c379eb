#pragma once
// Vark::Mechanism::EventDefenderRunToBase: a ball holder's run to a base decided by the other
// client, as received.
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

namespace Vark::Mechanism {

class EventDefenderRunToBase {
public:
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType TargetBase = MBaseType::None;
    float fStartTime = 0.0f;
    float fEndTime = 0.0f;
    float fStartPosX = 0.0f;
    float fStartPosZ = 0.0f;
    float fEndPosX = 0.0f;
    float fEndPosZ = 0.0f;
    int MoveType = 0;
};

} // namespace Vark::Mechanism
