/*
 * Sets the machine path, then adds the two state names under it.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateHBP.h"

namespace Vark::Mechanism {

PlayerBatterStateHBP::PlayerBatterStateHBP() {
    SetHashPath("ATTACKER.EVENT.HBP");
    AddHash("right", true);
    AddHash("left", true);
}

} // namespace Vark::Mechanism
