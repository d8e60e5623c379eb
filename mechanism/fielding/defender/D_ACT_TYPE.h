#pragma once
// D_ACT_TYPE: the kinds of a fielder's timed acts. None also means "every kind" where acts are
// cleared; RotationToBall, WalkAround and CatchWalk are reserved and never made.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(D_ACT_TYPE, (None, 0), (Animation, 1), (Move, 2), (Rotation, 3), (RotationToBall, 4), (StandTurn, 5),
            (WalkAround, 6), (HeadLook, 7), (CatchWalk, 8), (Parameter, 9))

} // namespace Vark::Mechanism
