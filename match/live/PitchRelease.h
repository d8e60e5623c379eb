#pragma once
// Match::PitchRelease: how well a pitch was released; Max is no release yet.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(PitchRelease, (Bad, 0), (Normal, 1), (Good, 2), (Perfect, 3), (Max, 4))

} // namespace Match
