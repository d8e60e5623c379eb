#pragma once
// runner_runstep: a runner's steps off his base.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runner_runstep, (wait, 0), (cast_run, 1), (run, 2), (end, 3))

} // namespace Vark::Mechanism
