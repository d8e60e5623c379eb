#pragma once
// HITBALL_CATCH_TYPE: the fielding side's classification of a batted ball.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(HITBALL_CATCH_TYPE, (None, 0), (EasyInfieldFly, 1), (HardInfieldFly, 2), (InfieldLineDrive, 3),
            (EasyOutfieldFly_Short, 4), (EasyOutfieldFly_Long, 5), (HardOutfieldFly, 6), (BatterFlyOut, 6),
            (EasyInfieldGround, 7), (HardInfieldGround, 8), (InfieldGroundHit, 9), (OutfieldHit_Short, 10),
            (OutfieldHit_Long, 11), (HomeRun, 12), (WildPitch, 13))

} // namespace Vark::Mechanism
