#pragma once
// Match::SwingTiming: how early or late a swing met the ball.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(SwingTiming, (VeryFast, 0), (Fast, 1), (Normal, 2), (Slow, 3), (VerySlow, 4))

} // namespace Match
