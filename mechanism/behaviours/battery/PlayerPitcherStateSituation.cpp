/*
 * Ties this behaviour to the pitcher's situation path; it overrides no callbacks.
 */
#include "mechanism/behaviours/battery/PlayerPitcherStateSituation.h"

namespace Vark::Mechanism {

PlayerPitcherStateSituation::PlayerPitcherStateSituation() { SetHashPath("DEFENDER.PITCHER.P_SITUATION"); }

} // namespace Vark::Mechanism
