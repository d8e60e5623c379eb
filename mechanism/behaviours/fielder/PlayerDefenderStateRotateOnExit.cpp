/*
 * Turns the fielder as the state ends, where PlayerDefenderStateRotate does so on entry. Entry
 * clears the request flag, exit reads it and turns him, and the move step passes the position kept
 * from the turn to FollowRootAfterTurn.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotateOnExit.h"

#include "mechanism/fielding/DPlayer.h"

namespace Vark::Mechanism {

namespace {

constexpr const char* kShouldRotate = "ShouldRotate_OnExit";

} // namespace

PlayerDefenderStateRotateOnExit::PlayerDefenderStateRotateOnExit() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateRotateOnExit::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "Angle", Angle);
    ReadField(fields, "ifLockMove", ifLockMove);
    ReadField(fields, "forceTurn", forceTurn);
}

void PlayerDefenderStateRotateOnExit::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // A request left over from an earlier state is dropped, so only one made after this entry
    // counts on exit.
    animator.SetBool(kShouldRotate, false);
}

void PlayerDefenderStateRotateOnExit::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!forceTurn && !animator.GetBool(kShouldRotate)) return;
    // Cleared before the turn, so that it does not wipe out the new Angle.
    if (DPlayer* fielder = dPlayer()) fielder->ClearRotation(true);
    RootPosition_before = TurnOwnObject(animator, Angle);
}

void PlayerDefenderStateRotateOnExit::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRootAfterTurn(animator, RootPosition_before, ifLockMove);
}

} // namespace Vark::Mechanism
