#pragma once
// PlayerCardPosition: the position class printed on a card (all outfielders OF, a plain batter B).
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerCardPosition, (None, 0), (P, 1), (B, 2), (SP, 3), (RP, 4), (CP, 5), (DH, 6), (C, 7), (FB, 8), (SB, 9),
            (TB, 10), (SS, 11), (OF, 12), (Max, 13))
