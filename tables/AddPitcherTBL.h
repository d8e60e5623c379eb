/*
 * Serves the pitching add-on bounds from one shared list, numbered by their line in the file. The
 * order within a pair changes along the way: Max comes first from 0 to 35, Min first from 36 to
 * 47. The last eight, 48 to 55, carry two bounds in each name. There the stamina bound alternates
 * Min, Max with every index, while the velocity suffix changes every two, MAX before MIN. A caller
 * that works with indices must know which stretch it is in.
 */
#pragma once
// AddPitcherTBL: the pitching add-on bounds, exactly 56 floats read from the file "AddPitcher", one per
// line; AddPitcherData numbers them (AddPitcherData::Max = 56).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(AddPitcherData,
    (Add_NormalTensionValue_Max, 0),
    (Add_NormalTensionValue_Min, 1),
    (Add_ScoringPositionTensionValue_Max, 2),
    (Add_ScoringPositionTensionValue_Min, 3),
    (Add_NormalControlDirection_Max, 4),
    (Add_NormalControlDirection_Min, 5),
    (Add_ScoringPositionControlDirection_Max, 6),
    (Add_ScoringPositionControlDirection_Min, 7),
    (Add_PitchingBallPowerRand_Max, 8),
    (Add_PitchingBallPowerRand_Min, 9),
    (Add_CarelessPitch_Max, 10),
    (Add_CarelessPitch_Min, 11),
    (Add_HitByPitch_Max, 12),
    (Add_HitByPitch_Min, 13),
    (Add_Pastball_Max, 14),
    (Add_Pastball_Min, 15),
    (Add_FastBallPower_Max, 16),
    (Add_FastBallPower_Min, 17),
    (Add_BreakingBallPower_Max, 18),
    (Add_BreakingBallPower_Min, 19),
    (Add_Control_Max_Section_Center, 20),
    (Add_Control_Min_Section_Center, 21),
    (Add_Control_Max_Section_Out, 22),
    (Add_Control_Min_Section_Out, 23),
    (Add_Control_Max_Perfect_Section, 24),
    (Add_Control_Min_Perfect_Section, 25),
    (Add_Control_Max_Good_Section, 26),
    (Add_Control_Min_Good_Section, 27),
    (Add_Normal_Control_Max_Perfect_Section_Ratio, 28),
    (Add_Normal_Control_Min_Perfect_Section_Ratio, 29),
    (Add_Normal_Control_Max_Good_Section_Ratio, 30),
    (Add_Normal_Control_Min_Good_Section_Ratio, 31),
    (Add_Good_Control_Max_Perfect_Section_Ratio, 32),
    (Add_Good_Control_Min_Perfect_Section_Ratio, 33),
    (Add_Mental_Stat_Control_Gauge_Speed_Max, 34),
    (Add_Mental_Stat_Control_Gauge_Speed_Min, 35),
    (Pitchig_Control_Min_Add_Good_Range, 36),
    (Pitchig_Control_Max_Add_Good_Range, 37),
    (Pitchig_Control_Min_Add_Normal_Range, 38),
    (Pitchig_Control_Max_Add_Normal_Range, 39),
    (Add_Control_Min_Pitchig_Best_Ratio, 40),
    (Add_Control_Max_Pitchig_Best_Ratio, 41),
    (Add_Control_Min_Pitchig_Good_Ratio, 42),
    (Add_Control_Max_Pitchig_Good_Ratio, 43),
    (Add_Control_Min_Pitchig_Normal_Ratio, 44),
    (Add_Control_Max_Pitchig_Normal_Ratio, 45),
    (Add_Mantal_Min_Gauge_Speed_modify, 46),
    (Add_Mantal_Max_Gauge_Speed_modify, 47),
    (Add_SP_Stamina_Min_Stamina_minus_Velocity_MAX, 48),
    (Add_SP_Stamina_Max_Stamina_minus_Velocity_MAX, 49),
    (Add_SP_Stamina_Min_Stamina_minus_Velocity_MIN, 50),
    (Add_SP_Stamina_Max_Stamina_minus_Velocity_MIN, 51),
    (Add_Relief_Stamina_Min_Stamina_minus_Velocity_MAX, 52),
    (Add_Relief_Stamina_Max_Stamina_minus_Velocity_MAX, 53),
    (Add_Relief_Stamina_Min_Stamina_minus_Velocity_MIN, 54),
    (Add_Relief_Stamina_Max_Stamina_minus_Velocity_MIN, 55),
    (Max, 56))
// clang-format on

class AddPitcherTBL : public Singleton<AddPitcherTBL>, public FloatListTable {
    // Singleton creates the instance, and the constructor is private, so this access is required.
    friend class Singleton<AddPitcherTBL>;

public:
    // The named form avoids the question of order within a pair, since the name itself carries the
    // bound.
    static float GetData(AddPitcherData kind) { return Inst().Find(kind); }
    // Index 34 is Add_Mental_Stat_Control_Gauge_Speed_Max and 35 its Min, but from 36 on it turns
    // round: 36 is Pitchig_Control_Min_Add_Good_Range and 37 the Max. Positions end at 55.
    static float GetData(int index) { return GetData(static_cast<AddPitcherData>(index)); }

private:
    // The length handed to the base is the enum's Max, 56, so a bound added or removed has to
    // change the enum, Max and the file in one step. Inserting in the middle also renumbers
    // everything after it, including positions that callers compute.
    AddPitcherTBL() : FloatListTable("AddPitcherTBL", "AddPitcher", static_cast<int>(AddPitcherData::Max)) {}
};
