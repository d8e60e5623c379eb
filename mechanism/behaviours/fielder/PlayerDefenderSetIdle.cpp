/*
 * Moves the figure by the clip's horizontal step, if asked to, and sets the "Idle" trigger once
 * the state has played far enough.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderSetIdle.h"

#include "mechanism/ActorObject.h"

namespace Vark::Mechanism {

void PlayerDefenderSetIdle::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "PosChange", PosChange);
    ReadField(fields, "TargetRate", TargetRate);
}

void PlayerDefenderSetIdle::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                        int layerIndex) {
    const engine::AnimatorStateInfo current = animator.GetCurrentStateInfo(layerIndex);
    // While this state is blending in, the current state is still the one before it, whose time
    // must not set off the trigger.
    if (current.shortNameHash != stateInfo.shortNameHash) return;
    ActorObject* figure = model();
    if (PosChange && figure) {
        const engine::Vector3 at = figure->GetPosition();
        const engine::Vector3 delta = animator.deltaPosition();
        figure->SetPosition(engine::Vector3(at.x + delta.x, 0, at.z + delta.z), false);
    }
    if (current.normalizedTime >= TargetRate) animator.SetTrigger("Idle");
}

} // namespace Vark::Mechanism
