#pragma once
// atk_runner: the runner animator's parameters. A member's name is the parameter's name; its first letter
// gives the kind (t trigger, b bool, n int, f float).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(atk_runner, (tRunnerEvent, 0), (bLead, 1), (fAccelBlend, 2), (fDirectionBlend, 3), (nRunStep, 4), (nCastType, 5), (nRunnerValue, 6), (nRunnerEventValue, 7), (nEndType, 8), (RunEndDetail, 9), (total, 10))

} // namespace Vark::Mechanism
