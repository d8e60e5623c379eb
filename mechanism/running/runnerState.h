#pragma once
// runnerState: what a runner is doing.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runnerState, (none, 0), (wait, 1), (lead, 2), (steal, 3), (returnbase, 4), (hold, 5),
            (stealcancel_return, 6), (run, 7), (halfway, 8), (halfway_return, 9), (reach, 10), (turn, 11),
            (movestop, 12), (tagup, 13), (moveDugout, 14), (total, 15))

} // namespace Vark::Mechanism
