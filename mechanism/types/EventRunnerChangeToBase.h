#pragma once
// Vark::Mechanism::EventRunnerChangeToBase: a runner's run order decided by the other client, as
// received.
#include "engine/core/Vector3.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <cstdint>

namespace Vark::Mechanism {

class EventRunnerChangeToBase {
public:
    uint8_t attackerRole = 0;
    E_PLAYER_POSITION position = E_PLAYER_POSITION::ePP_NONE;
    runDirection runState = runDirection::None;
    engine::Vector3 attackPos;
    // A base; + 100 a curved path; 50 a run-through reserve; with run direction 13 a runnerState.
    int32_t targetBase = 0;
    float eventTime = 0.0f;
    float endTime = 0.0f;
};

} // namespace Vark::Mechanism
