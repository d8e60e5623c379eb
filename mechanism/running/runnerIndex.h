#pragma once
// runnerIndex: the runner slots of the offence: the batter-runner and the runners who began on first to third; Total stands for all runners on base.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runnerIndex, (Destroy, -2), (IndexError, -1), (Batter, 0), (Runner1B, 1), (Runner2B, 2), (Runner3B, 3), (Total, 4))

} // namespace Vark::Mechanism
