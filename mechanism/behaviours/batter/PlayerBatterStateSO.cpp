/*
 * Sets the machine path, then adds the two state names under it.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateSO.h"

namespace Vark::Mechanism {

PlayerBatterStateSO::PlayerBatterStateSO() {
    SetHashPath("ATTACKER.EVENT.SO");
    AddHash("right", true);
    AddHash("left", true);
}

} // namespace Vark::Mechanism
