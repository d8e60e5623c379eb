#pragma once
// atk_common: the parameters every batter and runner animator has. A member's name is the parameter's name; its first letter
// gives the kind (t trigger, b bool, n int, f float).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(atk_common, (tCurrBatter, 0), (tRun, 1), (tEvent, 2), (bLeft, 3), (bOut, 4), (nEventType, 5), (nEventDetailType, 6), (tRunnerArrive, 7), (Advance, 8), (bMirror, 9), (total, 10))

} // namespace Vark::Mechanism
