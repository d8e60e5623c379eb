#pragma once
// DEFENSE_PLAY_RESERVE_TYPE: the kind of a received play kept until its fielder holds the ball.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_PLAY_RESERVE_TYPE, (None, 0), (Throw, 1), (Runtobase, 2))

} // namespace Vark::Mechanism
