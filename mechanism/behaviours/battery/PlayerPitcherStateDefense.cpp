/*
 * Ties this behaviour to the pitcher's fielding path; it overrides no callbacks.
 */
#include "mechanism/behaviours/battery/PlayerPitcherStateDefense.h"

namespace Vark::Mechanism {

PlayerPitcherStateDefense::PlayerPitcherStateDefense() { SetHashPath("DEFENDER.PITCHER.P_DEFENCE"); }

} // namespace Vark::Mechanism
