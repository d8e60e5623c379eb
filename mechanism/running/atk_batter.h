#pragma once
// atk_batter: animator parameters of the batter; the member name is the parameter name.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(atk_batter, (bBunt, 0), (bReady, 1), (bHit, 2), (nHitStep, 3), (nStrikeZone, 4), (nSwing, 5), (nBatterValue, 6), (fHitBlendX, 7), (fHitBlendY, 8))

} // namespace Vark::Mechanism
