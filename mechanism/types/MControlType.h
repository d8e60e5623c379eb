#pragma once
// MControlType: who plays a side of the match in the mechanics; None is the other client.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(MControlType, (None, 0), (Player, 1), (AI, 2), (Server, 3), (Replay_Recording, 4), (Replay_Playing, 5),
            (Max, 6))

} // namespace Vark::Mechanism
