#pragma once
// HIT_CATCH_MOVE_TYPE: how a fielder moves to the point of a catch.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// clang-format off
ENGINE_ENUM(HIT_CATCH_MOVE_TYPE,
    (None, 0), (AT_BALL_REACH_TIME, 1), (GROUND_ARRIVE_AND_WAIT, 2), (NO_MOVE, 3), (FLY_ARRIVE_AND_WAIT, 4),
    (FLY_ARRIVE_AND_WAIT_TYPE2, 5), (AT_BALL_REACH_TIME_2STEP, 6), (FENCE_PLAY_MOVE, 7), (LINEDRIVE_MOVE, 8),
    (LINEDRIVE_NO_MOVE, 9), (NO_MOTION_MOVE, 100), (LOSE_BALL_CHASE, 101), (FENCE_PLAY_ARRIVE_AND_WAIT, 102))
// clang-format on

} // namespace Vark::Mechanism
