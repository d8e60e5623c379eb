/*
 * Moves the figure with the root motion of the right and left walk states, on each move callback
 * and once more on exit.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateBB.h"

#include "mechanism/ActorObject.h"

namespace Vark::Mechanism {

PlayerBatterStateBB::PlayerBatterStateBB() {
    SetHashPath("ATTACKER.EVENT.BB");
    bb_right = AddHash("right", true);
    bb_left = AddHash("left", true);
}

void PlayerBatterStateBB::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    ActorObject* figure = model();
    // Takes over the final root position as the state ends. Unlike OnStateMove, nothing happens
    // here without a figure.
    if (figure && IsWalk(stateInfo.fullPathHash)) figure->SetPosition(animator.rootPosition(), true);
}

void PlayerBatterStateBB::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo, int) {
    ActorObject* figure = model();
    if (!figure) {
        MoveOwnObject(animator);
        return;
    }
    if (IsWalk(stateInfo.fullPathHash)) figure->SetPosition(animator.rootPosition(), true);
}

} // namespace Vark::Mechanism
