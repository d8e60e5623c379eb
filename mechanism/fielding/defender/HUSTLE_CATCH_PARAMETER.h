#pragma once
// HUSTLE_CATCH_PARAMETER: the catch-motion rows of a hustle catch by the ball's side and height,
// the Texas-fly runs and an outfielder's failed dive.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(HUSTLE_CATCH_PARAMETER, (FRONT_LOW, 112), (FRONT_CENTER, 102), (FRONT_JUMP, 90101), (FOREHAND_LOW, 90001),
            (FOREHAND_CENTER, 90002), (FOREHAND_JUMP, 90003), (FOREHAND_DIVING, 90004), (BACKHAND_LOW, 90005),
            (BACKHAND_CENTER, 90006), (BACKHAND_JUMP, 90007), (BACKHAND_DIVING, 90008),
            (TEXAS_FLY_HUSTLE_FOREHAND, 90009), (TEXAS_FLY_HUSTLE_BACKHAND, 90010),
            (OUTFIELDER_DIVING_HUSTLE_FRONT, 90011), (OUTFIELDER_DIVING_HUSTLE_FOREHAND, 90012),
            (OUTFIELDER_DIVING_HUSTLE_BACKHAND, 90013))

} // namespace Vark::Mechanism
