#pragma once
// HomeIn_Ceremony: the celebration of a runner scoring at home.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(HomeIn_Ceremony, (none, 0), (Hammering, 1), (Clap, 2), (Pointing, 3), (Uppercut, 4))

} // namespace Vark::Mechanism
