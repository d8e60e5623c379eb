#pragma once
// Match::InningType: the half of an inning; Max stands for "the current half" where an operation
// takes one, and is never stored.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(InningType, (Top, 0), (Bottom, 1), (Max, 2))

} // namespace Match
