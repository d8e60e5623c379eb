#pragma once
// Match::GameLevel: the difficulty of a match; it selects the column of the difficulty-dependent
// constant tables.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(GameLevel, (VeryEasy, 0), (Easy, 1), (Normal, 2), (Hard, 3), (VeryHard, 4), (Max, 5))

} // namespace Match
