/*
 * Fires the AttachBall2Hand event a set time after the state is entered. Entry starts the timer
 * and notes the play's key; the updates advance the timer and fire once it passes AttachTime.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateAttachBall2Hand.h"

#include "engine/core/Time.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/behaviours/AnimatorEvent.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"

namespace Vark::Mechanism {

PlayerDefenderStateAttachBall2Hand::PlayerDefenderStateAttachBall2Hand() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateAttachBall2Hand::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "AttachTime", AttachTime);
}

void PlayerDefenderStateAttachBall2Hand::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    DPlayer* fielder = dPlayer();
    if (!fielder) return;
    m_Timer.SetActive(true);
    CurrentPlayID = fielder->GetPlayKey();
}

void PlayerDefenderStateAttachBall2Hand::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    DPlayer* fielder = dPlayer();
    if (!fielder) return;
    // Above this time scale the update ends before the timer advances, so no event fires.
    if (engine::Time::TimeScale() > DDefine::Too_Fast_Timescale_Standard) return;
    // A changed key means another play has begun, and a state left over from the old one must not
    // attach the ball.
    if (fielder->GetPlayKey() != CurrentPlayID) return;
    m_Timer.AddDeltaTime();
    if (m_Timer.Active() && m_Timer.Time() > AttachTime) {
        ActorAnimation::AnimEvent()->OnEvent(AnimatorEvent::Type::AttachBall2Hand);
        // Stopping the timer keeps the next update from firing the event again.
        m_Timer.SetActive(false);
    }
}

} // namespace Vark::Mechanism
