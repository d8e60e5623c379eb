#pragma once
// The condition that selects a commentary clip (a test of the running match with the clip's
// parameter). Written by member name in "CommentatorList".
#include "engine/core/Enum.h"

ENGINE_ENUM(CommentatorFuncType, (Random, 0), (MatchType, 1), (PreInningScored, 2), (OverTime, 3), (GameResult, 4),
            (OutCount, 5), (Runner, 6), (BatterAdmission, 7), (ThreeBA_OrMore, 8), (HomerunBefore, 9),
            (RunnerExist, 10), (FirstBall, 11), (BallCount, 12), (BallJudge, 13), (HoldBase, 14), (FoulDirection, 15),
            (BuntDirection, 16), (InFieldHitDirection, 17), (OutFieldHitDirection, 18), (DefenderCatch, 19),
            (Hit, 20), (Homerun, 21), (FoulCall, 22), (Error, 23), (HustlePlay, 24), (DefenderThrow, 25),
            (DefenderThrowResult, 26), (HoldJudge, 27), (Steal, 28), (StealSuccess, 29), (StealFail, 30), (Max, 31))
