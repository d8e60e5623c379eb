#pragma once
// Match::StealType: the three steals, numbered as the play mechanics keep their flags.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(StealType, (Base1ToBase2, 0), (Base2ToBase3, 1), (Base3ToBaseH, 2))

} // namespace Match
