#pragma once
// PlayerPosition: a player's field position and a card's main position. P, SP, RP and CP are
// pitcher positions; Max also means "no position".
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerPosition, (DH, 0), (P, 1), (C, 2), (FB, 3), (SB, 4), (TB, 5), (SS, 6), (LF, 7), (CF, 8), (RF, 9),
            (SP, 10), (RP, 11), (CP, 12), (Max, 13))
