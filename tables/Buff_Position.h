#pragma once
// Buff_Position: the players a match buff applies to.
#include "engine/core/Enum.h"

ENGINE_ENUM(Buff_Position, (Pitcher_All, 1), (Batter_All, 2), (SP, 10), (RP, 11), (CP, 12), (IF_All, 21), (OF_All, 22),
            (All, 100))
