#pragma once
// Vark::Mechanism::PlayerPitcherStateWait ("DEFENDER.PITCHER.P_WAIT"): the pitcher's set and
// wind-up stances.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerPitcherStateWait : public PlayerStateMachineBase {
public:
    PlayerPitcherStateWait();

    // "P_wait_1", "P_wait_2".
    std::array<int, 2> m_nMotionWait{};
};

} // namespace Vark::Mechanism
