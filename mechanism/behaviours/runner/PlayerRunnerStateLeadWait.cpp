/*
 * Starts a timer on entry and, once it passes the delay, requests the lead_dig event a single
 * time.
 */
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadWait.h"

#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"

namespace Vark::Mechanism {

void PlayerRunnerStateLeadWait::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    m_Timer.SetActive(true);
}

void PlayerRunnerStateLeadWait::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    m_Timer.AddDeltaTime();
    RunnerAI* runner = aiRunner();
    // The runner is looked up on each update, and while there is none the timer stays active, so
    // the event can still come later.
    if (!runner || !m_Timer.Active() || m_Timer.Time() <= kLeadDigDelay) return;
    if (runner->motion()) runner->motion()->SetRunEventAction(runner_event::lead_dig, 0);
    // Stopping the timer is what limits the event to one per entry; it also stops when the runner
    // has no motion object.
    m_Timer.SetActive(false);
}

} // namespace Vark::Mechanism
