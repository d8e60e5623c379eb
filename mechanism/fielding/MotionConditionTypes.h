#pragma once
// The condition kinds of the fielding motion condition tables, one enum per kind of motion
// (catch of a batted ball, throw, catch of a thrown ball, tag), and the throw types a ThrowType
// condition names. Table cells give them by member name.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

// clang-format off
ENGINE_ENUM(HIT_CATCH_CONDITION_TYPE, (None, 0), (Front, 1), (Back, 2), (ForeHand, 3), (BackHand, 4), (InFielder, 5), (BallSpeedMin, 6), (BallSpeedMax, 7), (Attribute, 8), (MinCatchTime, 9), (MaxCatchTime, 10), (DefenseStatMin, 11), (DefenseStatMax, 12), (SpeedRateMin, 13), (SpeedRateMax, 14), (IsFly, 15), (IsPitcher, 16), (IsCatcher, 17), (LineDriveForeHand, 18), (LineDriveCenter, 19), (LineDriveBackHand, 20), (BallHeightMin, 21), (BallHeightMax, 22), (IsEndMotionSituation, 23), (IsEndMotionSituationOrInfielder, 24), (MinRemainTime, 25), (MaxRemainTime, 26), (Random, 27), (MinAngle, 28), (MaxAngle, 29), (IsLeftHand, 30), (DistMin, 31), (DistMax, 32), (IsOneBoundStopCatch, 33), (SimpleType, 34), (SimpleHeight, 35), (Max, 36))

ENGINE_ENUM(THROW_CONDITION_TYPE, (None, 0), (Front, 1), (Back, 2), (ForeHand, 3), (BackHand, 4), (InFielder, 5), (DistMin, 6), (DistMax, 7), (TargetBase, 8), (Attribute, 9), (DefenseStatMin, 10), (DefenseStatMax, 11), (CatchMotion, 12), (ThrowType, 13), (CatchRun, 14), (Base1, 15), (Base2, 16), (Base3, 17), (BaseH, 18), (Random, 19), (ThrowCatchType, 20), (HitCatchType, 21), (MinAngle, 22), (MaxAngle, 23), (IsLeftHand, 24), (RunnerRemainTime, 25), (Max, 26))

ENGINE_ENUM(THROW_CONDITION_THROW_TYPE, (Normal, 0), (Run_Throw, 1), (Toss, 2), (Hold_RightPitcher, 3), (Hold_LeftPitcher, 4), (Catcher_Steal, 5), (Diving_Throw, 6), (Diving_Toss, 7), (Easy_TO_1B_3B_SS, 8), (Easy_TO_1B_Common, 9), (Easy_TO_1B_P_2B, 10))

ENGINE_ENUM(THROW_CATCH_CONDITION_TYPE, (None, 0), (Front, 1), (Back, 2), (ForeHand, 3), (BackHand, 4), (Attribute, 5), (MinCatchTime, 6), (MaxCatchTime, 7), (DefenseStatMin, 8), (DefenseStatMax, 9), (OnBaseCatch, 10), (RunnerReachRemainTimeMax, 11), (HeightMin, 12), (HeightMax, 13), (RunCatch, 14), (Relay, 15), (TagReadyCatch, 16), (DoublePlay2B, 17), (Base1Front, 18), (Base1Back, 19), (Base, 20), (OriginalFeetBackCatch, 21), (WideFront, 22), (TossCatch, 23), (BackBackHand, 24), (Max, 25))

ENGINE_ENUM(TAG_CAST_CONDITION_TYPE, (None, 0), (ForeHand, 1), (Front, 2), (BackHand, 3), (HeightMin, 4), (HeightMax, 5), (Max, 6))
// clang-format on

} // namespace Vark::Mechanism
