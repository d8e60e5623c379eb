#pragma once
// atk_runner: animator parameters of a runner; the member name is the parameter name.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(atk_runner, (tRunnerEvent, 0), (bLead, 1), (fAccelBlend, 2), (fDirectionBlend, 3), (nRunStep, 4), (nCastType, 5), (nRunnerValue, 6), (nRunnerEventValue, 7), (nEndType, 8), (RunEndDetail, 9))

} // namespace Vark::Mechanism
