#pragma once
// HIT_CATCH_SPEED_TYPE: the running speed zone a fielder plans a catch with.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(HIT_CATCH_SPEED_TYPE, (SafeSpeed, 0), (ToughSpeed, 1), (DynamicSpeed, 2), (Hustle, 3))

} // namespace Vark::Mechanism
