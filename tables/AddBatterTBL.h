/*
 * Serves the batter add-on bounds from one shared list, where an enum value is the position of its
 * number in the file. The bounds come in pairs of neighbours, but their order is not the same
 * throughout. From 0 to 67 the Max bound stands first, on the even index, and the Min bound
 * follows; from 68 to 83 the Min bound stands first. Code that steps through pairs by index has to
 * respect that change, or it will interpolate in the wrong direction. Moving an enum value means
 * moving the matching line in the file.
 */
#pragma once
// AddBatterTBL: the batter add-on bounds, exactly 84 floats read from the file "AddBatter", one per
// line; AddBatterData numbers them (AddBatterData::Max = 84).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(AddBatterData,
    (Add_GuessBallRange_Max, 0),
    (Add_GuessBallRange_Min, 1),
    (Add_GuessBallHitSpeed_Max, 2),
    (Add_GuessBallHitSpeed_Min, 3),
    (Add_GuessBallBuntedSpeedMin_Max, 4),
    (Add_GuessBallBuntedSpeedMin_Min, 5),
    (Add_GuessBallBuntedAngleLMin_Max, 6),
    (Add_GuessBallBuntedAngleLMin_Min, 7),
    (Add_GuessBallBuntedAngleRMin_Max, 8),
    (Add_GuessBallBuntedAngleRMin_Min, 9),
    (Add_GuessBallBuntedAngleVMax_Max, 10),
    (Add_GuessBallBuntedAngleVMax_Min, 11),
    (Add_GuessBallBuntedAngleVCenter_Max, 12),
    (Add_GuessBallBuntedAngleVCenter_Min, 13),
    (Add_GuessBallBuntedAngleVMin_Max, 14),
    (Add_GuessBallBuntedAngleVMin_Min, 15),
    (Add_NormalBuntedSpeedMin_Max, 16),
    (Add_NormalBuntedSpeedMin_Min, 17),
    (Add_NormalBuntedAngleLMin_Max, 18),
    (Add_NormalBuntedAngleLMin_Min, 19),
    (Add_NormalBuntedAngleRMin_Max, 20),
    (Add_NormalBuntedAngleRMin_Min, 21),
    (Add_NormalBuntedAngleVMax_Max, 22),
    (Add_NormalBuntedAngleVMax_Min, 23),
    (Add_NormalBuntedAngleVCenter_Max, 24),
    (Add_NormalBuntedAngleVCenter_Min, 25),
    (Add_NormalBuntedAngleVMin_Max, 26),
    (Add_NormalBuntedAngleVMin_Min, 27),
    (Add_NormalBuntedFoulPorb_Max, 28),
    (Add_NormalBuntedFoulPorb_Min, 29),
    (Add_HitBallHAngleSpotWidthOut_Max, 30),
    (Add_HitBallHAngleSpotWidthOut_Min, 31),
    (Add_HitBallHAngleSpotWidthIn_Max, 32),
    (Add_HitBallHAngleSpotWidthIn_Min, 33),
    (Add_HitBallVAngleSpotHeightUp_Max, 34),
    (Add_HitBallVAngleSpotHeightUp_Min, 35),
    (Add_HitBallVAngleSpotHeightDown_Max, 36),
    (Add_HitBallVAngleSpotHeightDown_Min, 37),
    (Add_HitBallHAngleNormalWidthOut_Max, 38),
    (Add_HitBallHAngleNormalWidthOut_Min, 39),
    (Add_HitBallHAngleNormalWidthIn_Max, 40),
    (Add_HitBallHAngleNormalWidthIn_Min, 41),
    (Add_HitBallVAngleNormalHeightUp_Max, 42),
    (Add_HitBallVAngleNormalHeightUp_Min, 43),
    (Add_HitBallVAngleNormalHeightDown_Max, 44),
    (Add_HitBallVAngleNormalHeightDown_Min, 45),
    (Add_ChaseAccelRate_Max, 46),
    (Add_ChaseAccelRate_Min, 47),
    (Add_ChaseAccuracy_Max, 48),
    (Add_ChaseAccuracy_Min, 49),
    (Add_NormalZoneHittingProb_Max, 50),
    (Add_NormalZoneHittingProb_Min, 51),
    (Add_NormalZoneFoulProb_Max, 52),
    (Add_NormalZoneFoulProb_Min, 53),
    (Add_HitBallPowerSpot_Max, 54),
    (Add_HitBallPowerSpot_Min, 55),
    (Add_HitBallPowerSpotWidthOut_Max, 56),
    (Add_HitBallPowerSpotWidthOut_Min, 57),
    (Add_HitBallPowerSpotWidthIn_Max, 58),
    (Add_HitBallPowerSpotWidthIn_Min, 59),
    (Add_HitBallPowerSpotHeight_Max, 60),
    (Add_HitBallPowerSpotHeight_Min, 61),
    (Add_HitBallPowerNormalWidthOut_Max, 62),
    (Add_HitBallPowerNormalWidthOut_Min, 63),
    (Add_HitBallPowerNormalWidthIn_Max, 64),
    (Add_HitBallPowerNormalWidthIn_Min, 65),
    (Add_HitBallPowerNormalHeight_Max, 66),
    (Add_HitBallPowerNormalHeight_Min, 67),
    (Add_HitPowerMin_StatMin, 68),
    (Add_HitPowerMin_StatMax, 69),
    (Add_HitPowerMax_StatMin, 70),
    (Add_HitPowerMax_StatMax, 71),
    (Add_CutZone_HitRate_Min, 72),
    (Add_CutZone_HitRate_Max, 73),
    (Add_CutZone_FoulRate_Min, 74),
    (Add_CutZone_FoulRate_Max, 75),
    (Add_HitZoneWidth_Min, 76),
    (Add_HitZoneWidth_Max, 77),
    (Add_HitZoneHeight_Min, 78),
    (Add_HitZoneHeight_Max, 79),
    (Add_BuntPowerMin_StatMin, 80),
    (Add_BuntPowerMin_StatMax, 81),
    (Add_BuntPowerMax_StatMin, 82),
    (Add_BuntPowerMax_StatMax, 83),
    (Max, 84))
// clang-format on

class AddBatterTBL : public Singleton<AddBatterTBL>, public FloatListTable {
    // The constructor is private, so Singleton needs this access to build the one instance that
    // both GetData forms read.
    friend class Singleton<AddBatterTBL>;

public:
    // Prefer this form where the bound is known in advance: the name says whether it is the Max or
    // the Min, which the index alone does not.
    static float GetData(AddBatterData kind) { return Inst().Find(kind); }
    // For callers that compute the position. Index 50 is Add_NormalZoneHittingProb_Max and 51 its
    // Min, but 72 is Add_CutZone_HitRate_Min and 73 its Max. Usable indices are 0 to 83; 84 is
    // Max, the count.
    static float GetData(int index) { return GetData(static_cast<AddBatterData>(index)); }

private:
    // The expected number of values comes from the enum's Max. Since the enum numbers are written
    // out, a new bound needs its own number, a higher Max and a further line in the file, all
    // together; otherwise the count and the file disagree.
    AddBatterTBL() : FloatListTable("AddBatterTBL", "AddBatter", static_cast<int>(AddBatterData::Max)) {}
};
