#pragma once
// The match ball's current role.
#include "engine/core/Enum.h"

ENGINE_ENUM(BallType, (PitchBall, 0), (ThrowBall, 1), (HitBall, 2), (CatchBall, 3), (DirectionThrowBall, 4),
            (LoseBall, 5), (None, 6))
