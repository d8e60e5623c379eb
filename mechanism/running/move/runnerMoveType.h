#pragma once
// runnerMoveType: which of a runner's movers is in use; total marks none to follow.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runnerMoveType, (None, 0), (Linear, 1), (Curve, 2), (Accel, 3), (total, 4))

} // namespace Vark::Mechanism
