#pragma once
// The modes of a match: what kind of match, its sub-mode and the server's game mode.
#include "engine/core/Enum.h"
#include "tables/E_GAME_MODE.h"

namespace Match {

ENGINE_ENUM(GameMode, (NetworkMatch, 0), (BasicMatch, 1), (RankingBattleMatch, 2), (Max, 3), (Editor, 4))

ENGINE_ENUM(GameSubMode, (Basic_AI, 0), (RankingBattle_Simul, 1), (RankingBattle_Network, 2), (QuickMatch_AI, 3),
            (QuickMatch_Network, 4), (QuickMatch_Exercise, 5), (Max, 6))

} // namespace Match
