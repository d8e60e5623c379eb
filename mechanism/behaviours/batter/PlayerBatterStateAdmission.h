#pragma once
// Vark::Mechanism::PlayerBatterStateAdmission ("ATTACKER.EVENT.ADMISSION"): the batter's
// entrance with its stretches.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerBatterStateAdmission : public PlayerStateMachineBase {
public:
    PlayerBatterStateAdmission();

    // "RIGHT.STRETCH_1" .. "RIGHT.STRETCH_15", and the same on the left.
    std::array<int, 15> stretch_right{};
    std::array<int, 15> stretch_left{};
};

} // namespace Vark::Mechanism
