/*
 * Supplies only the hash path; all behaviour comes from the base class.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateSituation.h"

namespace Vark::Mechanism {

PlayerDefenderStateSituation::PlayerDefenderStateSituation() { SetHashPath("DEFENDER.SITUATION"); }

} // namespace Vark::Mechanism
