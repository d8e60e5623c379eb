#pragma once
// Match::TurnResult: what a pitch or a play came to, as the umpires and the result panels show it.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(TurnResult, (Strike, 0), (StrikeOut, 1), (Out, 2), (Safe, 3), (Foul, 4), (Ball, 5), (BaseOnBalls, 6),
            (HitByPitch, 7), (GroundRuleDouble, 8), (IntentionalWalk, 9), (SoloHomerun, 10), (TwoRunHomerun, 11),
            (ThreeRunHomerun, 12), (Grandslam, 13), (NicePlay, 14), (Max, 15))

} // namespace Match
