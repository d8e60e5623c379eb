#pragma once
// Vark::Mechanism::OChangeToBaseInfo: one run order of a runner, as the controlling client sends
// it to the other.
#include "engine/core/Vector3.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <cstdint>

namespace Vark::Mechanism {

struct OChangeToBaseInfo {
    OChangeToBaseInfo() = default;
    OChangeToBaseInfo(E_PLAYER_POSITION role, engine::Vector3 pos, runDirection state, uint8_t target, uint8_t pathStart,
                      float eventAt, float endAt)
        : runnerRole(role), runnerPos(pos), runState(state), targetBase(target), pathStartBase(pathStart),
          eventTime(eventAt), endTime(endAt) {}

    E_PLAYER_POSITION runnerRole = E_PLAYER_POSITION::ePP_NONE;
    engine::Vector3 runnerPos;
    runDirection runState = runDirection::None;
    uint8_t targetBase = 0;
    uint8_t pathStartBase = 0;
    float eventTime = 0.0f;
    float endTime = 0.0f;

    // Why a record from the other client cannot be applied, nullptr when it can: a runner role
    // 10 to 13, finite position and times, and a run direction 1 to 7 with a target 1 to 4 (101
    // to 104 when curved) or 50 for a run-through, or 13 with a state 4, 5, 8, 9 or 13.
    const char* ReceiveFault() const;
};

} // namespace Vark::Mechanism
