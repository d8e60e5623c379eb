#pragma once
// MoveEndType: what the end of a runner's current mover means: a continuation follows, or the base is reached.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(MoveEndType, (accelEnd, 0), (reach, 1))

} // namespace Vark::Mechanism
