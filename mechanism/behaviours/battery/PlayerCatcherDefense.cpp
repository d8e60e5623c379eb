/*
 * Gives the catcher's fielding machine its path and nothing more.
 */
#include "mechanism/behaviours/battery/PlayerCatcherDefense.h"

namespace Vark::Mechanism {

PlayerCatcherDefense::PlayerCatcherDefense() { SetHashPath("DEFENDER.CATCHER.C_DEFENCE"); }

} // namespace Vark::Mechanism
