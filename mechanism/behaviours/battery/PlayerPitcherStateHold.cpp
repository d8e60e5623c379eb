/*
 * Hashes the hold clips for the three bases and passes each root-motion step to FollowRoot.
 */
#include "mechanism/behaviours/battery/PlayerPitcherStateHold.h"

namespace Vark::Mechanism {

PlayerPitcherStateHold::PlayerPitcherStateHold() {
    SetHashPath("DEFENDER.PITCHER.P_HOLD");
    // Index i stands for base i + 1: i = 0 gives "P_hold_1b" and "P_L_hold_1b".
    for (size_t i = 0; i < m_nMotionHold.size(); ++i) {
        const std::string base = std::to_string(i + 1);
        m_nMotionHold[i] = engine::Animator::StringToHash(GetHashPath("P_hold_" + base + "b"));
        m_nMotionHold_L[i] = engine::Animator::StringToHash(GetHashPath("P_L_hold_" + base + "b"));
    }
}

void PlayerPitcherStateHold::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRoot(animator, true);
}

} // namespace Vark::Mechanism
