#pragma once
// atk_batter: the batter animator's parameters. A member's name is the parameter's name; its first letter
// gives the kind (t trigger, b bool, n int, f float).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(atk_batter, (bBunt, 0), (bReady, 1), (bHit, 2), (nHitStep, 3), (nStrikeZone, 4), (nSwing, 5), (nBatterValue, 6), (fHitBlendX, 7), (fHitBlendY, 8), (total, 9))

} // namespace Vark::Mechanism
