#pragma once
// The match situations a commentary rule answers, and the situation a commentary clip is written
// for. Written by member name in the commentary table files.
#include "engine/core/Enum.h"

ENGINE_ENUM(CommentarySituation, (None, 0), (Openning, 1), (InningChange, 2), (Closing, 3), (BatterAdmission, 4),
            (BatterChange, 5), (PitcherChange, 6), (Pitching, 7), (Ball, 8), (Strike, 9), (SwingOut, 10),
            (BaseOnBalls, 11), (HitByPitch, 12), (WildPitch, 13), (Hold, 14), (FoulBall, 15), (Bunt, 16),
            (InField, 17), (OutField, 18), (BallCatchByDefender, 19), (Hit, 20), (Homerun, 21), (Error, 22),
            (Hustle, 23), (DefenderThrow, 24), (DefenderThrowResult, 25), (DoublePlay, 26), (SwingStrike, 27),
            (StrikeOut, 28), (Foul, 29), (FoulFlyOut, 30), (HoldJudge, 31), (Steal, 32), (StealSuccess, 33),
            (StealFail, 34), (GainPoint, 35), (LostPoint, 36), (Max, 37))
