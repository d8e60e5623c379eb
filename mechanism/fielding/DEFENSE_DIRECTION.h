#pragma once
// DEFENSE_DIRECTION: where a point lies against a fielder's facing, with his glove hand as ForeHand.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_DIRECTION, (None, 0), (Front, 1), (Back, 2), (ForeHand, 3), (BackHand, 4), (Front_ForeHand, 5),
            (Front_BackHand, 6), (Back_ForeHand, 7), (Back_BackHand, 8))

} // namespace Vark::Mechanism
