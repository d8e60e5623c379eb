/*
 * Moves the runner's figure to the animator's root position, but only while one of the recorded
 * event states is playing. The constructor stores the hashes of those states, and each update
 * looks up the current full path hash among them. In other states the figure is left where it is.
 */
#include "mechanism/behaviours/runner/AnimatorRunner_EventAction.h"

#include "mechanism/ActorObject.h"

#include <algorithm>

namespace Vark::Mechanism {

AnimatorRunner_EventAction::AnimatorRunner_EventAction() {
    // The path is set before the AddHash calls, whose names are given without that prefix.
    SetHashPath("ATTACKER.RUNNER.EVENT_ACTION");
    balldead = AddHash("BALL_DEAD.stop", true);
    turn[0] = AddHash("TURN.foward_2_back", true);
    turn[1] = AddHash("TURN.back_2_foward", true);
    tagup[0] = AddHash("TAG_UP.return_1b2b", true);
    tagup[1] = AddHash("TAG_UP.ready_1b2b", true);
    tagup[2] = AddHash("TAG_UP.return_3b", true);
    tagup[3] = AddHash("TAG_UP.ready_3b", true);
}

bool AnimatorRunner_EventAction::IsMoving(int fullPathHash) const {
    // Unused slots hold 0, a hash no state path has.
    auto in = [fullPathHash](const std::array<int, 10>& slots) {
        // Without the zero test, a full path hash of 0 would match the empty slots and count as
        // moving.
        return std::any_of(slots.begin(), slots.end(), [fullPathHash](int h) { return h != 0 && h == fullPathHash; });
    };
    return fullPathHash == balldead || in(turn) || in(tagup);
}

void AnimatorRunner_EventAction::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                               int) {
    ActorObject* figure = model();
    if (!figure) {
        // With no figure, the animator's own object is moved instead, whichever state is playing.
        MoveOwnObject(animator);
        return;
    }
    // This is an absolute position, not a delta, so repeated updates do not add up.
    if (IsMoving(stateInfo.fullPathHash)) figure->SetPosition(animator.rootPosition(), false);
}

} // namespace Vark::Mechanism
