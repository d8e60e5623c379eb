#pragma once
// Vark::Mechanism::BaseRunnerState: the occupied bases.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(BaseRunnerState, (None, 0), (Base1B, 1), (Base2B, 2), (Base3B, 3), (Base1B2B, 4), (Base1B3B, 5),
            (Base2B3B, 6), (BaseFull, 7))

} // namespace Vark::Mechanism
