#pragma once
// Vark::Mechanism::PlayerPitcherStateThrow ("DEFENDER.PITCHER.P_THROW"): the pitch's timeline.
// Entering a throw motion fires ThrowStart, entering its throw end releases the ball (Throw, then
// CatcherCatchReady) unless a batted ball is being rewound, and leaving the motion fires ThrowEnd.
// The clips' root motion and turn move the pitcher.
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include <array>

namespace Vark::Mechanism {

class PlayerPitcherStateThrow : public PlayerStateMachineBase {
public:
    PlayerPitcherStateThrow();

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    // "P_throw_1", "P_throw_2", "P_homerun_derby_throw", "P_L_homerun_derby_throw".
    std::array<int, 4> m_nMotionThrow{};
    int m_nMotionThrowEnd = 0;
    int m_nMotionThrowEndHR = 0;
    int m_nMotionThrowEndHR_L = 0;
    // Set while a throw end plays during a rewind: the root motion does not move the pitcher.
    bool m_bAdjustPosition = false;

private:
    bool IsThrowMotion(int fullPathHash) const;
    bool IsThrowEnd(int fullPathHash) const;
};

} // namespace Vark::Mechanism
