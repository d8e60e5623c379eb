/*
 * Gives access to the fielding base values by enumerator or by plain number. Line order in the
 * file is the only link between a value and its meaning: FencePlayDelay (24) is read from the 25th
 * line. Moving a line without renumbering the enumerators would therefore give callers a different
 * value with no change in the count.
 */
#pragma once
// DefaultDefenderTBL: the fielding base values, exactly 37 floats read from the file "DefaultDefender", one per
// line; DefaultDefenderData numbers them (DefaultDefenderData::Max = 37).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(DefaultDefenderData,
    (CatchProbablitySafeZone, 0),
    (CatchProbablityToughZone, 1),
    (CatchProbablityDynamicZone, 2),
    (SpeedSafeZone, 3),
    (StartSpeedSafeZone, 4),
    (SpeedToughZone, 5),
    (StartSpeedToughZone, 6),
    (SpeedDynamicZone, 7),
    (StartSpeedDynamicZone, 8),
    (FullSpeedReachDist, 9),
    (ThrowSpeed, 10),
    (ThrowSpeedDeviationRate, 11),
    (ThrowSpeedFrontRate, 12),
    (ThrowSpeedBackRate, 13),
    (ThrowSpeedForehandRate, 14),
    (ThrowSpeedBackhandRate, 15),
    (ThrowMotionTwoStepProb, 16),
    (ThrowWideProb, 17),
    (ThrowCatchDelayCancelProb, 18),
    (DefensePositionPenalty_Swift_Max, 19),
    (DefensePositionPenalty_Swift_Min, 20),
    (DefensePositionPenalty_ThrowBallance_Max, 21),
    (DefensePositionPenalty_ThrowBallance_Min, 22),
    (CatcherPastballBlockPer, 23),
    (FencePlayDelay, 24),
    (CatchProbablityLineDrive, 25),
    (FumbleProbability, 26),
    (JuggleProbability, 27),
    (Outfielder_Diving_Fail_Prob, 28),
    (Outfielder_Throw_OffTarget_Prob, 29),
    (DefensePositionPenalty_Zero_Speed, 30),
    (DefensePositionPenalty_Zero_Fumble, 31),
    (DefensePositionPenalty_Zero_TwoStepThrow, 32),
    (DefensePositionPenalty_Zero_Juggle, 33),
    (DefensePositionPenalty_Zero_ThrowWide, 34),
    (DefensePositionPenalty_Zero_OffTargetThrow, 35),
    (CatcherPositionPenalty_Zero_StealThrowDelay, 36),
    (Max, 37))
// clang-format on

class DefaultDefenderTBL : public Singleton<DefaultDefenderTBL>, public FloatListTable {
    // The constructor is private, so Singleton needs this to create the table.
    friend class Singleton<DefaultDefenderTBL>;

public:
    static float GetData(DefaultDefenderData kind) { return Inst().Find(kind); }
    // The cast does no range check; the number goes to Find as it is.
    static float GetData(int index) { return GetData(static_cast<DefaultDefenderData>(index)); }

private:
    // Passes Max, 37, as the number of values, one more than the last index, 36. Append new values
    // before Max and raise it together with the file, or the two counts no longer agree.
    DefaultDefenderTBL() : FloatListTable("DefaultDefenderTBL", "DefaultDefender", static_cast<int>(DefaultDefenderData::Max)) {}
};
