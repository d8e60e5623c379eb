#pragma once
// Match::InningType: the half of an inning.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(InningType, (Top, 0), (Bottom, 1))

} // namespace Match
