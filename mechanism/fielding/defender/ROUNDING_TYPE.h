#pragma once
// ROUNDING_TYPE: the kind of a fielder's rounding step before a throw.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(ROUNDING_TYPE, (None, 0), (Normal, 1), (Base1_Leg_hard, 2), (Base1_Leg_easy, 3), (After_Fly_Catch, 4),
            (Outfielder_Running, 5))

} // namespace Vark::Mechanism
