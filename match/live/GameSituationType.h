#pragma once
// Match::GameSituationType: the kinds of play the situation log records.
#include "engine/core/Enum.h"

namespace Match {

ENGINE_ENUM(GameSituationType, (HIT, 0), (HIT_2B, 1), (HIT_3B, 2), (HR, 3), (BB, 4), (HBP, 5), (SF, 6), (SAC, 7),
            (E, 8), (SB, 9), (CS, 10), (OOB, 11), (PKO, 12), (SO, 13), (GO, 14), (AO, 15), (GDP, 16), (TP, 17),
            (CHANGE_IN, 18), (CHANGE_OUT, 19), (Max, 20))

} // namespace Match
