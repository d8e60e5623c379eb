#pragma once
// DEFENSE_REWIND_TIMING: the moments of a play the fielders record their placement at.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_REWIND_TIMING, (None, 0), (Timing_Pitcher_Throw, 1), (Timing_Ball_Hit, 2))

} // namespace Vark::Mechanism
