/*
 * Slides a runner along the line from his base to the next one. Entry fixes both ends of the
 * slide, updates place the figure between them by elapsed time, and exit completes a slide that
 * was cut short. The base class timer links the three, and the runner's own state selects between
 * the slide and the clip's root motion.
 */
#include "mechanism/behaviours/runner/PlayerRunnerStateLeadMove.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

void PlayerRunnerStateLeadMove::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "isSecond", isSecond);
    ReadField(fields, "motionDist", motionDist);
    ReadField(fields, "moveTime", moveTime);
}

void PlayerRunnerStateLeadMove::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    RunnerAI* runner = aiRunner();
    if (!model() || !runner) return;
    m_Timer.SetActive(true);
    const int b = static_cast<int>(runner->currentBase());
    const engine::Vector3 base = Utility::GetBasePos(b);
    // Base 4 is home plate, at the origin.
    const engine::Vector3 next = Utility::GetBasePos(b + 1);
    // Normalized, so that lead and motionDist are plain distances along the base line.
    const engine::Vector3 dir = (next - base).Normalized();
    const float lead = runner->leadEndPosition();
    startPos = isSecond ? base + dir * lead : base;
    // With a lead of 3 and motionDist 0.95, the first step runs from 0 to 3 and the second from 3
    // to 3.95.
    endPos = base + dir * (isSecond ? lead + motionDist : lead);
}

void PlayerRunnerStateLeadMove::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    ActorObject* figure = model();
    RunnerAI* runner = aiRunner();
    if (!figure || !runner) return;
    m_Timer.AddDeltaTime();
    if (!m_Timer.Active()) return;
    // In a second step a runner already in the lead state is moved by the clip. One still waiting
    // takes the slide below, and in further states only the timer advances.
    if (isSecond && runner->currState() == runnerState::lead) {
        if (figure->sceneObject)
            figure->sceneObject->transform()->SetPosition(figure->GetPosition() + animator.deltaPosition());
    } else if (runner->currState() == runnerState::wait) {
        // A moveTime of 0 or less puts the figure straight at the end point and avoids dividing by
        // zero.
        const float t = moveTime > 0 ? m_Timer.Time() / moveTime : 1.0f;
        figure->SetPosition(engine::Vector3::Lerp(startPos, endPos, t), false);
    }
    // Checked after the move, so the update that passes moveTime still places the figure before
    // the timer stops.
    if (m_Timer.Time() > moveTime) m_Timer.SetActive(false);
}

void PlayerRunnerStateLeadMove::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    ActorObject* figure = model();
    if (!figure || !aiRunner()) return;
    // If a 1 s step is left after 0.6 s, the figure is put on the end point instead of staying
    // part way.
    if (m_Timer.Time() < moveTime) figure->SetPosition(endPos, false);
    m_Timer.SetActive(false);
}

} // namespace Vark::Mechanism
