#pragma once
// runner_blend: animator blend parameters of the batter and the runners; the member name is the parameter name.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(runner_blend, (fAccelBlend, 0), (fDirectionBlend, 1), (fHitBlendX, 2), (fHitBlendY, 3), (LookDirBlend, 4))

} // namespace Vark::Mechanism
