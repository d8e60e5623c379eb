/*
 * Turns the fielder on entry and keeps the position that TurnOwnObject returns, which each later
 * move step passes to FollowRootAfterTurn.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotate.h"

#include "mechanism/fielding/DPlayer.h"

namespace Vark::Mechanism {

PlayerDefenderStateRotate::PlayerDefenderStateRotate() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateRotate::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "Angle", Angle);
    ReadField(fields, "ifLockMove", ifLockMove);
    ReadField(fields, "checkShouldRotate", checkShouldRotate);
    ReadField(fields, "ClearRotate", ClearRotate);
}

void PlayerDefenderStateRotate::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // This is the flag that PlayerDefenderStateRotateOnExit clears on its entry and reads on its
    // exit.
    if (checkShouldRotate && !animator.GetBool("ShouldRotate_OnExit")) return;
    DPlayer* fielder = dPlayer();
    // The order counts: the old rotation is cleared before the turn, and the fielder recalculates
    // after it.
    if (ClearRotate && fielder) fielder->ClearRotation(true);
    RootPosition_before = TurnOwnObject(animator, Angle);
    if (fielder) fielder->ReCalculateRotate();
}

void PlayerDefenderStateRotate::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    FollowRootAfterTurn(animator, RootPosition_before, ifLockMove);
}

} // namespace Vark::Mechanism
