/*
 * Settles a runner's figure when an animator state ends, in two independent steps. The first puts
 * it on the ground at its foot-step point if setBodyPosition is on. The second turns it, and
 * depends on the play's result and on the runner's state at that moment.
 */
#include "mechanism/behaviours/runner/PlayerObjectSetBodyTransform.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

void PlayerObjectSetBodyTransform::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "setBodyPosition", setBodyPosition);
    ReadField(fields, "rotateYAngle", rotateYAngle);
    ReadField(fields, "NextState", NextState);
}

void PlayerObjectSetBodyTransform::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    ActorObject* figure = model();
    if (!figure) return;
    if (setBodyPosition) {
        const engine::Vector3 foot = figure->GetFootStepPos();
        // Only x and z are taken from the foot: a foot at (3, 0.2, 5) puts the figure at (3, 0,
        // 5).
        figure->SetPosition(engine::Vector3(foot.x, 0, foot.z), false);
    }
    InfoContainer* info = Instance::INFO_CONTAINER.get();
    // This return comes after the placement, so on a home run the figure is still grounded but not
    // turned.
    if (info && info->hitResult == InfoContainer::HitResult::Homerun) return;
    RunnerAI* runner = aiRunner();
    // The turn is relative to the present heading: an upright figure heading 30 degrees with
    // rotateYAngle 90 ends at 120.
    if (runner && runner->currState() == NextState && figure->sceneObject)
        figure->sceneObject->transform()->Rotate(engine::Vector3(0, rotateYAngle, 0), engine::Space::Self);
}

} // namespace Vark::Mechanism
