#pragma once
// Match::E_GAME_MODE: the game modes that offer match buffs.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(E_GAME_MODE, (E_BASIC_VERSUS, 0), (E_EVENT_RANKING_AI, 1), (E_EVENT_RANKING_NETWORK, 2), (E_SEASON, 3),
            (E_EVENT_TOURNAMENT, 4))

} // namespace Match
