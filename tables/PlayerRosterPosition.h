#pragma once
// PlayerRosterPosition: the labelled slots of a lineup: five starters, three middle relievers, a
// long and a short reliever, the closer, the fielders by position and five bench slots.
#include "engine/core/Enum.h"

ENGINE_ENUM(PlayerRosterPosition, (SP1, 0), (SP2, 1), (SP3, 2), (SP4, 3), (SP5, 4), (MR1, 5), (MR2, 6), (MR3, 7),
            (LR, 8), (SR, 9), (CP, 10), (DH, 11), (P, 12), (C, 13), (FB, 14), (SB, 15), (TB, 16), (SS, 17), (LF, 18),
            (CF, 19), (RF, 20), (SUB1, 21), (SUB2, 22), (SUB3, 23), (SUB4, 24), (SUB5, 25), (Max, 26))
