#pragma once
// MCameraType: the home-run trot cameras the batter's behaviours ask the match for.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(MCameraType, (HomeRun_Base1, 0), (HomeRun_Base2, 1), (HomeRun_Base3, 2), (HomeRun_Score1, 3))

} // namespace Vark::Mechanism
