#pragma once
// Vark::Mechanism::EventRunnerBaseReach: a runner's base reach judged by the other client, as
// received.
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <cstdint>

namespace Vark::Mechanism {

class EventRunnerBaseReach {
public:
    uint8_t attackerRole = 0;
    E_PLAYER_POSITION position = E_PLAYER_POSITION::ePP_NONE;
    runDirection runState = runDirection::None;
    MBaseType reachBase = MBaseType::None;
};

} // namespace Vark::Mechanism
