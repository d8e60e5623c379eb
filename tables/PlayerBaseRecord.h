#pragma once
// PlayerBaseRecord: the index of a card's real-season record values.
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerBaseRecord, (AB, 0), (AVG, 1), (HIT, 2), (RBI, 3), (HOMERUN, 4), (SB, 5), (Balls, 6), (Runs, 7),
            (OBP, 8), (SLG, 9), (ERA, 10), (GAME, 11), (OUT, 12), (WIN, 13), (LOSE, 14), (SAVE, 15), (SO, 16),
            (HOLD, 17), (P_Balls, 18), (WHIP, 19), (Max, 20))
