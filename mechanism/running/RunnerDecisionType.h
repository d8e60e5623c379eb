#pragma once
// RunnerDecisionType: the kind of the offence's one pending timed runner decision.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(RunnerDecisionType, (none, 0), (HitTime, 1), (BallDistTime, 2), (CatchTime, 3))

} // namespace Vark::Mechanism
