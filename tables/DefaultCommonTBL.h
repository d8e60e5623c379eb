/*
 * Gives access to the common match values by enumerator or by plain number. The constructor hands
 * the file name and the expected count to FloatListTable, and both lookups end in its Find. An
 * enumerator's number is its line in the file counted from 0, so Throw_Deceleration (25) is the
 * 26th line.
 */
#pragma once
// DefaultCommonTBL: the common match values, exactly 36 floats read from the file "DefaultCommon", one per
// line; DefaultCommonData numbers them (DefaultCommonData::Max = 36).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(DefaultCommonData,
    (Stat_Max, 0),
    (Stat_Min, 1),
    (Pitching_Distance, 2),
    (Szone_Width, 3),
    (Szone_Height, 4),
    (Szone_YPos, 5),
    (SwingZone_Width, 6),
    (SwingZone_Height, 7),
    (PitchingZone_Width, 8),
    (PitchingZone_Height, 9),
    (Distance_Pull_Foul_Max, 10),
    (Distance_Pull_Foul_Min, 11),
    (Distance_Pull_Hit, 12),
    (Distance_Push_Hit, 13),
    (Distance_Push_Foul_Min, 14),
    (Distance_Push_Foul_Max, 15),
    (Ball_Distance_Area1, 16),
    (Ball_Distance_Area2, 17),
    (Ball_Distance_Area3, 18),
    (Ball_Distance_Area4, 19),
    (Ball_Area1_Decrease, 20),
    (Ball_Area2_Decrease, 21),
    (Ball_Area3_Decrease, 22),
    (Ball_Area4_Decrease, 23),
    (Ball_Area5_Decrease, 24),
    (Throw_Deceleration, 25),
    (Batting_Deceleration, 26),
    (DefaultShowRatio, 27),
    (BallTracking_UI, 28),
    (BallTracking_Timing_UI, 29),
    (Joystick_CenterRange, 30),
    (CONDITION_EFFECT_WORST, 31),
    (CONDITION_EFFECT_BAD, 32),
    (CONDITION_EFFECT_NORMAL, 33),
    (CONDITION_EFFECT_GOOD, 34),
    (CONDITION_EFFECT_BEST, 35),
    (Max, 36))
// clang-format on

class DefaultCommonTBL : public Singleton<DefaultCommonTBL>, public FloatListTable {
    // Lets Singleton reach the private constructor, which keeps other code from creating a second
    // table.
    friend class Singleton<DefaultCommonTBL>;

public:
    static float GetData(DefaultCommonData kind) { return Inst().Find(kind); }
    // For computed indexes: the five CONDITION_EFFECT values are consecutive, so 31 + 2 gives
    // CONDITION_EFFECT_NORMAL.
    static float GetData(int index) { return GetData(static_cast<DefaultCommonData>(index)); }

private:
    // Max is the required line count, so a new value needs an enumerator, a higher Max and a line
    // in the file.
    DefaultCommonTBL() : FloatListTable("DefaultCommonTBL", "DefaultCommon", static_cast<int>(DefaultCommonData::Max)) {}
};
