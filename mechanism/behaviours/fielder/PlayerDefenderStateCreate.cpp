/*
 * Ties this behaviour to the fielders' start path; it overrides no callbacks.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderStateCreate.h"

namespace Vark::Mechanism {

PlayerDefenderStateCreate::PlayerDefenderStateCreate() { SetHashPath("DEFENDER.CREATE"); }

} // namespace Vark::Mechanism
