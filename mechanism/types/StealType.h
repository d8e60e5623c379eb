#pragma once
// StealType: the three steals, by the base the runner leaves.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(StealType, (Base1ToBase2, 0), (Base2ToBase3, 1), (Base3ToBaseH, 2), (Max, 3))

} // namespace Vark::Mechanism
