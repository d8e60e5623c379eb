#pragma once
// Vark::Mechanism::PlayerPitcherStateHold ("DEFENDER.PITCHER.P_HOLD"): the pick-off turns toward
// a base, whose root motion moves the pitcher.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerPitcherStateHold : public PlayerStateMachineBase {
public:
    PlayerPitcherStateHold();

    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // "P_hold_1b" .. "P_hold_3b" and "P_L_hold_1b" .. "P_L_hold_3b".
    std::array<int, 3> m_nMotionHold{};
    std::array<int, 3> m_nMotionHold_L{};
};

} // namespace Vark::Mechanism
