#pragma once
// RunCastType: the cast of a runner's run step.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(RunCastType, (none, 0), (Lead, 1), (HalfWay, 2), (HeadFirst, 3), (LegFirst, 4))

} // namespace Vark::Mechanism
