#pragma once
// Match::PlayModuleType: the play module that runs a match; Max also means "no module".
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(PlayModuleType, (None, 0), (SinglePlay, 1), (SingleView, 2), (NetPlay, 3), (NetView, 4), (Basic_AI, 5),
            (Max, 6))

} // namespace Match
