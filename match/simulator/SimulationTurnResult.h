#pragma once
// SimulationTurnResult: where the statistical simulator moves the match after a plate appearance.
#include "engine/core/Enum.h"

ENGINE_ENUM(SimulationTurnResult, (_NONE, 0), (_CHANGE_PLAYER, 1), (_NEXT_BATTER, 2), (_STEAL_BASE, 3), (_SCORE, 4),
            (_INNING_CHANGE, 5), (_GAME_END, 6))
