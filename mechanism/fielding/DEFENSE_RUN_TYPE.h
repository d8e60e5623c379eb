#pragma once
// DEFENSE_RUN_TYPE: a fielder's run kind. Run types are plain integers: Fast, PitcherFast and
// RunToBase have directional variants base + 1 (ForeHand), + 2 (BackHand), + 3 (Front) and, for
// PitcherFast and RunToBase, + 4 (Back).
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(DEFENSE_RUN_TYPE, (None, 0), (Slow, 10), (Normal, 20), (Fast, 30), (Step, 40), (PitcherFast, 130),
            (RunToBase, 200))

} // namespace Vark::Mechanism
