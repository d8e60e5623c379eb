#pragma once
// atk_common: animator parameters shared by the batter and the runners; the member name is the parameter name.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(atk_common, (tCurrBatter, 0), (tRun, 1), (tEvent, 2), (bLeft, 3), (bOut, 4), (nEventType, 5), (nEventDetailType, 6), (tRunnerArrive, 7), (Advance, 8), (bMirror, 9))

} // namespace Vark::Mechanism
