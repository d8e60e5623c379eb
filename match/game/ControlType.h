#pragma once
// Match::ControlType: who plays a side: this client's user, the computer, or the server.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(ControlType, (Player, 0), (AI, 1), (Server, 2), (Max, 3))

} // namespace Match
