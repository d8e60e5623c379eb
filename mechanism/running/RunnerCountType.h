#pragma once
// Vark::Mechanism::RunnerCountType: what AIFunc::GetRunnerCount counts.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(RunnerCountType, (normal, 0), (alive, 1), (alive_include_batter, 2), (dead, 3), (score, 4), (running, 5))

} // namespace Vark::Mechanism
