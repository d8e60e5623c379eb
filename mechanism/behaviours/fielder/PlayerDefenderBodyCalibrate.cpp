/*
 * Turns a fielder's body about the vertical axis while a clip plays and can send him back to idle
 * at its end. Entry records the state's hash in the actor and works out the rate by which the IK
 * step scales the turn. The move step shifts the figure and watches for the end of the clip.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderBodyCalibrate.h"

#include "engine/core/Math.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/Instance.h"

namespace Vark::Mechanism {

void PlayerDefenderBodyCalibrate::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "CalibrationAngle", CalibrationAngle);
    ReadField(fields, "StartTime", StartTime);
    ReadField(fields, "EndTime", EndTime);
    ReadField(fields, "PosChange", PosChange);
    ReadField(fields, "setIdle", setIdle);
}

void PlayerDefenderBodyCalibrate::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& stateInfo, int) {
    if (!_actor || _actor->IKStateMachineHash == stateInfo.shortNameHash) return;
    _actor->IKStateMachineHash = stateInfo.shortNameHash;
    // With StartTime 0.2 and EndTime 0.7 the rate is 2, so at normalized time 0.45 the share of
    // the turn is 0.25 * 2 = 0.5.
    reductionRate = 1.0f / (EndTime - StartTime);
}

void PlayerDefenderBodyCalibrate::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                              int layerIndex) {
    ActorObject* figure = model();
    if (PosChange && figure) {
        const engine::Vector3 at = figure->GetPosition();
        const engine::Vector3 delta = animator.deltaPosition();
        // Only the horizontal part of the clip's step counts; the height is held at 0.
        figure->SetPosition(engine::Vector3(at.x + delta.x, 0, at.z + delta.z), false);
    }
    if (!setIdle) return;
    const engine::AnimatorStateInfo current = animator.GetCurrentStateInfo(layerIndex);
    // While this state is still blending in, the current state is the one before it, whose time
    // must not count as the end of this clip.
    if (current.shortNameHash != stateInfo.shortNameHash || current.normalizedTime < 1.0f) return;
    DPlayer* fielder = dPlayer();
    DefenseManager* defense = Instance::DEFENSE_MANAGER.get();
    if (fielder && defense) fielder->AddActAnimation(defense->CurTime, "Idle", "", -1, "", -1);
}

void PlayerDefenderBodyCalibrate::OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                            int layerIndex) {
    if (!_actor || animator.IsInTransition(layerIndex) || _actor->IKStateMachineHash != stateInfo.shortNameHash) return;
    const float t = animator.GetCurrentStateInfo(layerIndex).normalizedTime;
    const float a = _actor->isLeftHand ? -CalibrationAngle : CalibrationAngle;
    // The clamp gives no turn before StartTime and holds the full turn after EndTime.
    const float share = engine::Math::Clamp((t - StartTime) * reductionRate, 0.0f, 1.0f);
    const engine::Quaternion q = engine::Quaternion::AngleAxis(a * share, engine::Vector3(0, 1, 0));
    animator.SetBodyRotation(q * animator.bodyRotation());
}

} // namespace Vark::Mechanism
