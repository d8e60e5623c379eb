/*
 * Compares two distances from the origin, where home plate lies, to decide when a fielder may stop
 * looking back. Entering the state clears the animator flag, and updates can only raise it, so
 * once the ball has passed him the flag holds until the state is entered again.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateRunWatchBack.h"

#include "mechanism/fielding/DPlayer.h"

#include <cmath>

namespace Vark::Mechanism {

namespace {

constexpr const char* kRunWatchFront = "RunWatchFront";

} // namespace

PlayerDefenderStateRunWatchBack::PlayerDefenderStateRunWatchBack() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateRunWatchBack::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (dPlayer()) animator.SetBool(kRunWatchFront, false);
}

void PlayerDefenderStateRunWatchBack::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    DPlayer* fielder = dPlayer();
    // The position source is itself a callable that may be unset, so it is tested before the
    // second pair of parentheses calls it.
    if (!fielder || !fielder->GetBallOrCatcherPos()) return;
    const engine::Vector3 ball = fielder->GetBallOrCatcherPos()();
    // Height is left out, so a high ball does not count as far: at x 30, z 40 it is 50 away
    // whatever its y, and a fielder 45 out then gets the flag.
    const float ballDist = std::sqrt(ball.x * ball.x + ball.z * ball.z);
    if (ballDist > fielder->FootStepPos().Magnitude()) animator.SetBool(kRunWatchFront, true);
}

} // namespace Vark::Mechanism
