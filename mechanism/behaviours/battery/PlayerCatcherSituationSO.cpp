/*
 * Gives the catcher's strike-out gesture machine its path and nothing more.
 */
#include "mechanism/behaviours/battery/PlayerCatcherSituationSO.h"

namespace Vark::Mechanism {

PlayerCatcherSituationSO::PlayerCatcherSituationSO() { SetHashPath("DEFENDER.CATCHER.C_SITUATION.C_SO"); }

} // namespace Vark::Mechanism
