/*
 * Gives the fielder's facing to the clip: each root-motion callback copies the animator's root
 * rotation onto the figure's scene object and then calls FollowRoot, which runs even when there is
 * no figure to turn.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateRotationAndMove.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"

namespace Vark::Mechanism {

PlayerDefenderStateRotationAndMove::PlayerDefenderStateRotationAndMove() { SetHashPath("DEFENDER.DEFENSE"); }

void PlayerDefenderStateRotationAndMove::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&,
                                                     int) {
    ActorObject* figure = model();
    if (figure && figure->sceneObject) figure->sceneObject->transform()->SetRotation(animator.rootRotation());
    FollowRoot(animator, true);
}

} // namespace Vark::Mechanism
