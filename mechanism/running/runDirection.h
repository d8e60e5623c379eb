#pragma once
// runDirection: a runner's direction: running to base b is b, returning to it b + 4, standing on
// it b + 8 (OnBatterBox for the batter's box); TOTAL marks a plain state change in a run record.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runDirection, (None, 0), (RunTo1B, 1), (RunTo2B, 2), (RunTo3B, 3), (RunToH, 4), (Return1B, 5),
            (Return2B, 6), (Return3B, 7), (OnBatterBox, 8), (OnBase1B, 9), (OnBase2B, 10), (OnBase3B, 11),
            (OnBaseH, 12), (TOTAL, 13))

} // namespace Vark::Mechanism
