/*
 * Hands each root-motion step to FollowRoot with the same arguments as the pitcher's hold state,
 * so both follow their clips alike.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateLockRotation_Move.h"

namespace Vark::Mechanism {

PlayerDefenderStateLockRotation_Move::PlayerDefenderStateLockRotation_Move() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateLockRotation_Move::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                       int) {
    FollowRoot(animator, true);
}

} // namespace Vark::Mechanism
