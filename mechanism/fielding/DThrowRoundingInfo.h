#pragma once
// Vark::Mechanism::DThrowRoundingInfo: one ball-round throw after an out, as the controlling
// client sends it to the other.
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <cstdint>

namespace Vark::Mechanism {

struct DThrowRoundingInfo {
    E_PLAYER_POSITION throwPlayer = E_PLAYER_POSITION::ePP_NONE;
    E_PLAYER_POSITION targetPlayer = E_PLAYER_POSITION::ePP_NONE;
    float time = 0.0f;
    int32_t motionParam = 0;
};

} // namespace Vark::Mechanism
