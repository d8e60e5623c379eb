#pragma once
// BallAttachType: where the ball sits on a fielder.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(BallAttachType, (None, 0), (Glove, 1), (Hand, 2))

} // namespace Vark::Mechanism
