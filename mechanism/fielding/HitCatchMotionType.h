#pragma once
// HitCatchMotionType: the class of catch motion a planned catch plays.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// clang-format off
ENGINE_ENUM(HitCatchMotionType,
    (None, 0), (EASY_HIGH_FLY, 1), (EASY_GROUND_HIGH, 2), (EASY_WAIST_HIGH, 3), (EASY_HEIGHT_HIGH, 4),
    (SAFE_BUT_FAST_GROUND_HIGH, 5), (SAFE_BUT_FAST_WAIST_HIGH, 6), (SAFE_BUT_FAST_HEIGHT_HIGH, 7),
    (TOUGH_GROUND_HIGH, 8), (TOUGH_WAIST_HIGH, 9), (TOUGH_HEIGHT_HIGH, 10), (DYNAMIC_GROUND_HIGH, 11),
    (LINE_DRIVE, 12), (FENCE_PLAY, 13), (FENCE_PLAY_LINEAR, 14))
// clang-format on

} // namespace Vark::Mechanism
