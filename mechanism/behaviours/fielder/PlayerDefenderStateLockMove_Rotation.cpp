/*
 * Copies the animator's root rotation onto the figure's scene object and leaves the root position
 * unused, so the clip's travel is dropped. Without a figure or scene object the step does nothing.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateLockMove_Rotation.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"

namespace Vark::Mechanism {

PlayerDefenderStateLockMove_Rotation::PlayerDefenderStateLockMove_Rotation() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateLockMove_Rotation::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                       int) {
    ActorObject* figure = model();
    if (figure && figure->sceneObject) figure->sceneObject->transform()->SetRotation(animator.rootRotation());
}

} // namespace Vark::Mechanism
