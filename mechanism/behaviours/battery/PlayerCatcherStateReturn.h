#pragma once
// Vark::Mechanism::PlayerCatcherStateReturn ("DEFENDER.CATCHER.C_RETURN"): the catcher's throws.
// Entering a return throw to the pitcher or a strike-out throw's end fires the matching return
// event; the strike-out throws carry their root motion over to the figure.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerCatcherStateReturn : public PlayerStateMachineBase {
public:
    PlayerCatcherStateReturn();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    std::array<int, 7> m_nMotionThrow{};
    std::array<int, 4> m_nMotionThrow_Return{};
    std::array<int, 3> m_nSO_ac{};
    std::array<int, 3> m_nSO_end{};
};

} // namespace Vark::Mechanism
