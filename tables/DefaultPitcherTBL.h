/*
 * Gives access to the pitching base values by enumerator or by plain number, both ending in the
 * Find of FloatListTable. Several groups are numbered in parallel, so one number leads to its
 * partner. PitchingTensionBoundary1 to 5 are 4 to 8 and their Prob values 12 to 16, always 8
 * higher. For stamina area n, the entries are 70 + n, 75 + n for Stuff, 80 + n for Move and 85 + n
 * for Con; area 3 gives 73, 78, 83 and 88. Inserting a value inside such a group breaks these
 * distances and shifts the file lines after it.
 */
#pragma once
// DefaultPitcherTBL: the pitching base values, exactly 93 floats read from the file "DefaultPitcher", one per
// line; DefaultPitcherData numbers them (DefaultPitcherData::Max = 93).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(DefaultPitcherData, (PitchingSpeedControl, 0), (PitchingTensionValueCenter, 1), (PitchingTensionValueBorder, 2), (PitchingTensionValueOutMost, 3), (PitchingTensionBoundary1, 4), (PitchingTensionBoundary2, 5), (PitchingTensionBoundary3, 6), (PitchingTensionBoundary4, 7), (PitchingTensionBoundary5, 8), (PitchingControlDirectionCenter, 9), (PitchingControlDirectionBorder, 10), (PitchingControlDirectionOutMost, 11), (PitchingTensionBoundary1Prob, 12), (PitchingTensionBoundary2Prob, 13), (PitchingTensionBoundary3Prob, 14), (PitchingTensionBoundary4Prob, 15), (PitchingTensionBoundary5Prob, 16), (PitchingCarelessPitchDefault, 17), (PitchingHitByPitchDefault, 18), (PitchingPastballDefault, 19), (PitchingCarelessPitchBallPower, 20), (PitchingCarelessPitchBallSpeed, 21), (PitchingCarelessPitchBallBreaking, 22), (PitchingFastBallPowerDefault, 23), (PitchingBreakingBallPowerDefault, 24), (PitchingBallPowerRand, 25), (PitchingBallSpeedRand, 26), (PitchingDecreaseStamina, 27), (PitchingDecreaseStaminaOther, 28), (PitchingPickOffDecreaseStamina, 29), (PitchingPickOffLimit, 30), (PitchingFatigueLimit, 31), (PitchingFatigueOwn, 32), (PitchingFatigueOther, 33), (PitchingStaminaRecovery, 34), (PitchingFatigueRecovery1, 35), (PitchingFatigueRecovery2, 36), (PitchingFatiguePanelty1, 37), (PitchingFatiguePanelty2, 38), (PitchingFatiguePanelty3, 39), (PitchingFatiguePanelty4, 40), (PitchingFatiguePanelty5, 41), (PitchingFatiguePaneltyValue1, 42), (PitchingFatiguePaneltyValue2, 43), (PitchingFatiguePaneltyValue3, 44), (PitchingFatiguePaneltyValue4, 45), (PitchingFatiguePaneltyValue5, 46), (PitchingPastballLocationHeight, 47), (PitchingHitByPitchLocationIncourse, 48), (PitchingPastballHAngle_Max, 49), (PitchingPastballHAngle_Min, 50), (PitchingPastballLAngle, 51), (PitchingPastballRAngle, 52), (PitchingPastballPower_Max, 53), (PitchingPastballPower_Min, 54), (Stamina_100_Perfect_Gauge, 55), (Stamina_100_Good_Gauge, 56), (Stamina_100_Normal_Gauge, 57), (Perfect_Fade_Stamina_Scetion, 58), (Good_Fade_Stamina_Scetion, 59), (Normal_Fade_Stamina_Scetion, 60), (SP_Pitching_Decrease_Stamina_Max, 61), (SP_Pitching_Decrease_Stamina_Min, 62), (RP_Pitching_Decrease_Stamina_Max, 63), (RP_Pitching_Decrease_Stamina_Min, 64), (Pitchig_Target_Range_Best, 65), (Pitchig_Extend_Center_Good_Range, 66), (Pitchig_Extend_Side_Good_Range, 67), (Pitchig_Extend_Center_Normal_Range, 68), (Pitchig_Extend_Side_Normal_Range, 69), (Pitchig_Target_Ratio, 70), (Stamina_Panelty_1_Area, 71), (Stamina_Panelty_2_Area, 72), (Stamina_Panelty_3_Area, 73), (Stamina_Panelty_4_Area, 74), (Stamina_Panelty_5_Area, 75), (Stamina_Panelty_1_Area_Stuff, 76), (Stamina_Panelty_2_Area_Stuff, 77), (Stamina_Panelty_3_Area_Stuff, 78), (Stamina_Panelty_4_Area_Stuff, 79), (Stamina_Panelty_5_Area_Stuff, 80), (Stamina_Panelty_1_Area_Move, 81), (Stamina_Panelty_2_Area_Move, 82), (Stamina_Panelty_3_Area_Move, 83), (Stamina_Panelty_4_Area_Move, 84), (Stamina_Panelty_5_Area_Move, 85), (Stamina_Panelty_1_Area_Con, 86), (Stamina_Panelty_2_Area_Con, 87), (Stamina_Panelty_3_Area_Con, 88), (Stamina_Panelty_4_Area_Con, 89), (Stamina_Panelty_5_Area_Con, 90), (Pitching_Gauge_Normal_Speed, 91), (Stamina_MAX_Value, 92), (Max, 93))
// clang-format on

class DefaultPitcherTBL : public Singleton<DefaultPitcherTBL>, public FloatListTable {
    // Singleton creates the table through the private constructor and needs this access.
    friend class Singleton<DefaultPitcherTBL>;

public:
    // The enumerator form is the one to prefer when the value is known in advance, since it stays
    // right if the numbers change.
    static float GetData(DefaultPitcherData kind) { return Inst().Find(kind); }
    // Serves indexes that are calculated, such as 37 + 2 for PitchingFatiguePanelty3. The number
    // is cast without a range check, so keep it from 0 to 92; Max itself is a count and has no
    // value behind it.
    static float GetData(int index) { return GetData(static_cast<DefaultPitcherData>(index)); }

private:
    // Max follows Stamina_MAX_Value (92), so it equals the number of lines the file must have.
    DefaultPitcherTBL() : FloatListTable("DefaultPitcherTBL", "DefaultPitcher", static_cast<int>(DefaultPitcherData::Max)) {}
};
