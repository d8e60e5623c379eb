/*
 * Resets the actor when the catcher's waiting machine is entered.
 */
#include "mechanism/behaviours/battery/PlayerCatcherStateWait.h"

#include "mechanism/Actor.h"

namespace Vark::Mechanism {

PlayerCatcherStateWait::PlayerCatcherStateWait() { SetHashPath("DEFENDER.CATCHER.C_WAIT"); }

void PlayerCatcherStateWait::OnStateMachineEnter(engine::Animator&, int stateMachinePathHash) {
    // The hash test keeps entry into a different machine from resetting the actor; without an
    // actor nothing happens.
    if (_actor && stateMachinePathHash == m_nStateMachineHash) _actor->Reset();
}

} // namespace Vark::Mechanism
