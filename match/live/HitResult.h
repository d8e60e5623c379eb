#pragma once
// Match::HitResult: the result of one pitch; the play mechanics use the same numbers.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(HitResult, (None, 0), (Strike, 1), (Ball, 2), (HitByPitch, 3), (Balls, 4), (StrikeOut, 5), (FlyOut, 6),
            (BuntOut, 7), (SacrificeFly, 8), (SacrificeBunt, 9), (GroundBall, 10), (GroundDouble, 11), (Homerun, 12),
            (Foul, 13))

} // namespace Match
