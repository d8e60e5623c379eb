#pragma once
// E_PARAMETER_JUDGE: the umpires' animator parameters, each named after its member: triggers
// tSO to tMove, then the bools.
#include "engine/core/Enum.h"

ENGINE_ENUM(E_PARAMETER_JUDGE, (tSO, 0), (tStrike, 1), (tBall, 2), (tFoul, 3), (tHit, 4), (tOut_Normal, 5),
            (tOut_Dynamic, 6), (tSafe_Normal, 7), (tSafe_Dynamic, 8), (tMove, 9), (bMoveComplete, 10), (bThrow, 11),
            (bLeft, 12))
