/*
 * Serves the fielding add-on bounds by name or by position from one shared list. It holds 27
 * pairs, and in each the Max bound comes first: pair k has its Max at 2k and its Min at 2k + 1.
 * The order within the enum mirrors the order of the file's lines, so the two have to be changed
 * together. Nothing in the values themselves would reveal a shift by one line.
 */
#pragma once
// AddDefenderTBL: the fielding add-on bounds, exactly 54 floats read from the file "AddDefender", one per
// line; AddDefenderData numbers them (AddDefenderData::Max = 54).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(AddDefenderData,
    (Add_CatchProbablitySafeZone_Max, 0),
    (Add_CatchProbablitySafeZone_Min, 1),
    (Add_CatchProbablityToughZone_Max, 2),
    (Add_CatchProbablityToughZone_Min, 3),
    (Add_CatchProbablityDynamicZone_Max, 4),
    (Add_CatchProbablityDynamicZone_Min, 5),
    (Add_SpeedSafeZone_Max, 6),
    (Add_SpeedSafeZone_Min, 7),
    (Add_SpeedToughZone_Max, 8),
    (Add_SpeedToughZone_Min, 9),
    (Add_SpeedDynamicZone_Max, 10),
    (Add_SpeedDynamicZone_Min, 11),
    (Add_StartSpeedSafeZone_Max, 12),
    (Add_StartSpeedSafeZone_Min, 13),
    (Add_StartSpeedToughZone_Max, 14),
    (Add_StartSpeedToughZone_Min, 15),
    (Add_StartSpeedDynamicZone_Max, 16),
    (Add_StartSpeedDynamicZone_Min, 17),
    (Add_FullSpeedReachDist_Max, 18),
    (Add_FullSpeedReachDist_Min, 19),
    (Add_ThrowSpeed_Max, 20),
    (Add_ThrowSpeed_Min, 21),
    (Add_ThrowSpeedDeviationRate_Max, 22),
    (Add_ThrowSpeedDeviationRate_Min, 23),
    (Add_ThrowSpeedFrontRate_Max, 24),
    (Add_ThrowSpeedFrontRate_Min, 25),
    (Add_ThrowSpeedBackRate_Max, 26),
    (Add_ThrowSpeedBackRate_Min, 27),
    (Add_ThrowSpeedForehandRate_Max, 28),
    (Add_ThrowSpeedForehandRate_Min, 29),
    (Add_ThrowSpeedBackhandRate_Max, 30),
    (Add_ThrowSpeedBackhandRate_Min, 31),
    (Add_ThrowMotionTwoStepProb_Max, 32),
    (Add_ThrowMotionTwoStepProb_Min, 33),
    (Add_ThrowWideProb_Max, 34),
    (Add_ThrowWideProb_Min, 35),
    (Add_ThrowCatchDelayCancel_Max, 36),
    (Add_ThrowCatchDelayCancel_Min, 37),
    (Add_PastballBlockPerStability_Max, 38),
    (Add_PastballBlockPerStability_Min, 39),
    (Add_PastballBlockPerCompetence_Max, 40),
    (Add_PastballBlockPerCompetence_Min, 41),
    (Add_FencePlayDelay_Max, 42),
    (Add_FencePlayDelay_Min, 43),
    (Add_CatchProbablityLineDrive_Max, 44),
    (Add_CatchProbablityLineDrive_Min, 45),
    (Add_FumbleProb_Max, 46),
    (Add_FumbleProb_Min, 47),
    (Add_JuggleProb_Max, 48),
    (Add_JuggleProb_MIn, 49),
    (Add_Outfielder_Diving_Fail_Max, 50),
    (Add_Outfielder_Diving_Fail_Min, 51),
    (Add_Outfielder_Throw_OffTarget_Prob_Max, 52),
    (Add_Outfielder_Throw_OffTarget_Prob_Min, 53),
    (Max, 54))
// clang-format on

class AddDefenderTBL : public Singleton<AddDefenderTBL>, public FloatListTable {
    // Gives the Singleton base access to the private constructor, which keeps the table to a
    // single instance.
    friend class Singleton<AddDefenderTBL>;

public:
    // Reads through the shared instance, so every caller sees the same loaded values.
    static float GetData(AddDefenderData kind) { return Inst().Find(kind); }
    // Pair 10, for example, is Add_ThrowSpeed: index 20 gives its Max and 21 its Min. The last
    // usable index is 53.
    static float GetData(int index) { return GetData(static_cast<AddDefenderData>(index)); }

private:
    // Max doubles as the required length. A pair added at the end would take 54 and 55, move Max
    // to 56 and need two more lines in the file.
    AddDefenderTBL() : FloatListTable("AddDefenderTBL", "AddDefender", static_cast<int>(AddDefenderData::Max)) {}
};
