/*
 * Writes the animator's root position and rotation straight onto the figure's scene object on each
 * root-motion step.
 */
#include "mechanism/behaviours/battery/PlayerPitcherStateReturn.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"

namespace Vark::Mechanism {

PlayerPitcherStateReturn::PlayerPitcherStateReturn() { SetHashPath("DEFENDER.PITCHER.P_RETURN"); }

void PlayerPitcherStateReturn::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    ActorObject* figure = model();
    if (figure && figure->sceneObject) {
        figure->sceneObject->transform()->SetPositionAndRotation(animator.rootPosition(), animator.rootRotation());
        return;
    }
    // Reached when there is no figure or it has no scene object to place.
    MoveOwnObject(animator);
}

} // namespace Vark::Mechanism
