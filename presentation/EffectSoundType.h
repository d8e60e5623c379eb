/*
 * Numbers the effect sounds in two separate blocks, 1 to 42 and 1010 to 1014.
 */
#pragma once
// EffectSoundType: the match's effect sounds and jingles.
#include "engine/core/Enum.h"

// Max closes the first block only: an array of Max entries has indices 0 to 42 and no place for
// InGameStart at 1010, and a loop that stops below Max does not reach the InGame values. No member
// has the value 0.
ENGINE_ENUM(EffectSoundType, (CallBall, 1), (CallBall2, 2), (CallBall3, 3), (CallBaseOnBalls, 4), (CallFair, 5),
            (CallFoul, 6), (CallHitByPitch, 7), (CallHomeRun, 8), (CallOut, 9), (CallHomeOut, 10), (CallSafe, 11),
            (CallHomeSafe, 12), (CallStrike, 13), (CallStrike2, 14), (CallStrikeOut, 15), (CallTime, 16),
            (CatcherCatch, 17), (DefenseCatch, 18), (CatchMiss, 19), (Hit1, 20), (Hit2, 21), (Hit3, 22), (Bunt, 23),
            (FenceHit, 24), (HitMiss1, 25), (Score, 26), (CrowdCheerHit_Home, 27), (CrowdCheerHomerun_Home, 28),
            (CrowdIdle, 29), (CrowdIdleFullcount, 30), (CrowdJeer_Home, 31), (DefenseThrow, 32),
            (RunnerSliding, 33), (DefenderSliding, 34), (PitchBall, 35), (HitByPitch, 36), (HitBump, 37),
            (BallAppear, 38), (BurningCrowd, 39), (CrowdCheerHit_Away, 40), (CrowdCheerHomerun_Away, 41),
            (CrowdJeer_Away, 42), (Max, 43), (InGameStart, 1010), (InGameInning, 1011), (InGameWin, 1012),
            (InGameLose, 1013), (InGamePlayerChange, 1014))
