#pragma once
// The modes of a match: what kind of match, its sub-mode and the server's game mode.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(GameMode, (NetworkMatch, 0), (BasicMatch, 1), (RankingBattleMatch, 2), (Max, 3), (Editor, 4))

ENGINE_ENUM(GameSubMode, (Basic_AI, 0), (RankingBattle_Simul, 1), (RankingBattle_Network, 2), (QuickMatch_AI, 3),
            (QuickMatch_Network, 4), (QuickMatch_Exercise, 5), (Max, 6))

ENGINE_ENUM(E_GAME_MODE, (E_BASIC_VERSUS, 0), (E_EVENT_RANKING_AI, 1), (E_EVENT_RANKING_NETWORK, 2), (E_SEASON, 3),
            (E_EVENT_TOURNAMENT, 4))

} // namespace Match
