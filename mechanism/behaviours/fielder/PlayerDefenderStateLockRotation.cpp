#include "mechanism/behaviours/fielder/PlayerDefenderStateLockRotation.h"

namespace Vark::Mechanism {

PlayerDefenderStateLockRotation::PlayerDefenderStateLockRotation() { SetHashPath("DEFENDER.DEFENSE"); }

// Taking the root-motion step keeps the clip from moving or turning the figure.
void PlayerDefenderStateLockRotation::OnStateMove(engine::Animator&, const engine::AnimatorStateInfo&, int) {}

} // namespace Vark::Mechanism
