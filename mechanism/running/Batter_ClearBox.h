#pragma once
// Batter_ClearBox: how the batter clears the box.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(Batter_ClearBox, (none, 0), (Clear_Normal, 1), (Clear_StopSign, 2), (Clear_RunSign, 3))

} // namespace Vark::Mechanism
