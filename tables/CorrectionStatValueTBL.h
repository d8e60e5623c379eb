#pragma once
// CorrectionStatValueTBL: the stat-difference range and correction limits, exactly 13 floats read from the file "CorrectionStatValue", one per
// line; CorrectionStatValueData numbers them (CorrectionStatValueData::Max = 13).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(CorrectionStatValueData,
    (Stat_Variation_Max, 0),
    (Stat_Variation_Min, 1),
    (HittedFastBallSpeed_Limit, 2),
    (HittedBreakingBallSpeed_Limit, 3),
    (NormalPitchTension_Limit, 4),
    (NormalPitchDirection_Limit, 5),
    (NormalGuessRange_Limit, 6),
    (PinchPitchTension_Limit, 7),
    (PinchPitchDirection_Limit, 8),
    (PinchGuessRange_Limit, 9),
    (CareLessPitch_Limit, 10),
    (HBPPitch_Limit, 11),
    (PastPitch_Limit, 12),
    (Max, 13))
// clang-format on

class CorrectionStatValueTBL : public Singleton<CorrectionStatValueTBL>, public FloatListTable {
    friend class Singleton<CorrectionStatValueTBL>;

public:
    static float GetData(CorrectionStatValueData kind) { return Inst().Find(kind); }
    static float GetData(int index) { return GetData(static_cast<CorrectionStatValueData>(index)); }

private:
    CorrectionStatValueTBL() : FloatListTable("CorrectionStatValueTBL", "CorrectionStatValue", static_cast<int>(CorrectionStatValueData::Max)) {}
};
