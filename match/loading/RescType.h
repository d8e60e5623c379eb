#pragma once
// Match::RescType: what a match load step loads.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(RescType, (Cache, 0), (Stadium, 1), (Player, 2), (Match, 3), (Judge, 4), (Max, 5))

} // namespace Match
