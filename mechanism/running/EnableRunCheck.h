#pragma once
// EnableRunCheck: which run check the base-running AI makes.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(EnableRunCheck, (not_reach_base_default, 0), (on_reach_base, 1), (on_groundball, 2), (on_wildPitch, 3),
            (on_flyball, 4), (on_throw, 5), (total, 6))

} // namespace Vark::Mechanism
