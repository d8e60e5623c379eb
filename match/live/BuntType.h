#pragma once
// Match::BuntType: the side a bunt is pushed to.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(BuntType, (Left, 0), (Right, 1))

} // namespace Match
