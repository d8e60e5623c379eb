#pragma once
// Match::MatchPlayerStatus: the connection state of a side's user in a network match.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(MatchPlayerStatus, (Disconnect, 0), (Init, 1), (Ready, 2), (Loading, 3), (Wait, 4), (Play, 5), (View, 6),
            (Max, 7))

} // namespace Match
