#pragma once
// HIT_CATCH_RUN_MOTION_TYPE: whether a catch motion is played running or diving.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(HIT_CATCH_RUN_MOTION_TYPE, (None, 0), (Running, 1), (Diving, 2))

} // namespace Vark::Mechanism
