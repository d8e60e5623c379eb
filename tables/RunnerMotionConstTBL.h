/*
 * Gives typed access to a fixed row of float constants, where the number of an enum entry is also
 * its cell in the file. The table class combines a singleton with the fixed vector base, which is
 * given the entry count through Max and the file layout through the constructor. Lookups by enum
 * entry are turned into an int and go through the int lookup to the base's Find. The numbering and
 * the file's cell order must therefore change together: inserting a constant in the middle shifts
 * the cell of each later one, and Max has to stay one above the last entry.
 */
#pragma once
// RunnerMotionConstTBL: the timing and distance constants of the runners' motions, file
// "RunnerMotionConstTBL": the first line, cell n for RunnerMotionConstType n.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

// clang-format off
ENGINE_ENUM(RunnerMotionConstType,
    (fBaseReachMotionCheckDist, 0),
    (fLeadReturnSlidingDist, 1),
    (finish_safeDist, 2),
    (overrun_return1Dist, 3),
    (overrun_return2Dist, 4),
    (sld_head_firstDist, 5),
    (sld_bent_legDist, 6),
    (sld_base_touchHBDist, 7),
    (sld_bent_legHB_1BDist, 8),
    (sld_head_firstHBDist, 9),
    (lead_slidingDist, 10),
    (breakRunDist, 11),
    (fBaseReachMotionSlidingCheck, 12),
    (fLead_return_normalDist, 13),
    (homebaseEnoughReachTime, 14),
    (AIOverrunCheckFadeTime, 15),
    (CompeteTime, 16),
    (runSlowmovePosRotTime, 17),
    (walkTo1BRotTime, 18),
    (OverrunDistCheckSectionCount, 19),
    (HoldStealDelay, 20),
    (CompeteCameraMinDistance, 21),
    (Base1OutForceMotionDist, 22),
    (headfirstTime, 23),
    (bentLegTime, 24),
    (bentLegRandomTime, 25),
    (OnHitFlyBall2OverrunPathCheck, 26),
    (LeadReturn_Stand_Time, 27),
    (time_hit_event_delay, 28),
    (time_hit_ready, 29),
    (time_hit, 30),
    (time_bunt_hit, 31),
    (time_normal_swing, 32),
    (time_power_swing, 33),
    (time_bunt_swing, 34),
    (time_turn, 35),
    (time_hold_sliding, 36),
    (time_tagup_return, 37),
    (defaultRunningDist, 38),
    (defaultBazierSectionCount, 39),
    (defaultCurvePathBlend, 40),
    (defaultLinearPathBlend, 41),
    (time_tagup_return_move, 42),
    (time_dugout_move, 43),
    (defaultRunAccelBlend, 44),
    (defaultRunDirectionBlend, 45),
    (NotDecisionReturnRunDistPer, 46),
    (time_top_left_swing_R, 47),
    (time_top_center_swing_R, 48),
    (time_top_right_swing_R, 49),
    (time_mid_left_swing_R, 50),
    (time_mid_center_swing_R, 51),
    (time_mid_right_swing_R, 52),
    (time_bottom_left_swing_R, 53),
    (time_bottom_center_swing_R, 54),
    (time_bottom_right_swing_R, 55),
    (time_top_left_swing_L, 56),
    (time_top_center_swing_L, 57),
    (time_top_right_swing_L, 58),
    (time_mid_left_swing_L, 59),
    (time_mid_center_swing_L, 60),
    (time_mid_right_swing_L, 61),
    (time_bottom_left_swing_L, 62),
    (time_bottom_center_swing_L, 63),
    (time_bottom_right_swing_L, 64),
    (HomeIn_Hammering_Ceremony_Time, 65),
    (HomeIn_Clap_Ceremony_Time, 66),
    (HomeIn_Pointing_Ceremony_Time, 67),
    (HomeIn_Uppercut_Ceremony_Time, 68),
    (Max, 69))
// clang-format on

class RunnerMotionConstTBL
    : public Singleton<RunnerMotionConstTBL>,
      public FixedVectorTable<RunnerMotionConstType, float, static_cast<int>(RunnerMotionConstType::Max)> {
    // Needed because the constructor is private and the singleton base has to create the instance.
    friend class Singleton<RunnerMotionConstTBL>;

public:
    // Takes a computed index as well as a named one; the index is passed on unchecked, so an
    // out-of-range value is left to the base's Find.
    static float GetData(int type) { return Inst().Find(type); }
    // CompeteTime, for example, becomes 16 and reads cell 16.
    static float GetData(RunnerMotionConstType type) { return GetData(static_cast<int>(type)); }

private:
    RunnerMotionConstTBL()
        : FixedVectorTable("RunnerMotionConstTBL", "RunnerMotionConstTBL", FixedVectorLayout::FirstLine) {}
};
