/*
 * On each root-motion callback, repositions the figure's foot step if there is a figure, then
 * moves the animator's own object in either case.
 */
#include "mechanism/behaviours/fielder/RepositionFootStepStateMachine.h"

#include "mechanism/ActorGraphic.h"

namespace Vark::Mechanism {

void RepositionFootStepStateMachine::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (ActorGraphic* figure = actorGraphic()) figure->RepositionFootStep(false);
    MoveOwnObject(animator);
}

} // namespace Vark::Mechanism
