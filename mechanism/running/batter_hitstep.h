#pragma once
// batter_hitstep: the batter's steps around the swing.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(batter_hitstep, (wait, 0), (ready, 1), (hit, 2), (swing, 3), (cancel, 4), (total, 5))

} // namespace Vark::Mechanism
