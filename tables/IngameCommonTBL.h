#pragma once
// IngameCommonTBL: the in-match common values (time limits, substitutions, latency checks, save
// condition, play-time limits), exactly 17 floats read from the file "IngameCommon", one per line;
// IngameCommonData numbers them (IngameCommonData::Max = 17).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(IngameCommonData,
    (VsUser_ActionLimitTime, 0),
    (VsUser_SubstituteCount, 1),
    (VsUser_SubstituteTime, 2),
    (Team_LimitScore, 3),
    (VsUser_WatchGame_ConversionTime, 4),
    (NetworkLaytencyTime_WarningPing, 5),
    (NetworkLaytencyTime_ForceMovePing, 6),
    (NetworkLaytency_CheckTime, 7),
    (Longhit_Checker, 8),
    (Inn3_SaveCondition, 9),
    (AIPiching_DelayTime, 10),
    (AIPiching_DelayTime_Runner, 11),
    (Limint_MaxInning, 12),
    (PlayTimeOver, 13),
    (PitchInfoTime, 14),
    (ReadayTime, 15),
    (VsUser_PlayerInfoTime, 16),
    (Max, 17))
// clang-format on

class IngameCommonTBL : public Singleton<IngameCommonTBL>, public FloatListTable {
    friend class Singleton<IngameCommonTBL>;

public:
    static float GetData(IngameCommonData kind) { return Inst().Find(kind); }
    static float GetData(int kind) { return GetData(static_cast<IngameCommonData>(kind)); }

private:
    IngameCommonTBL() : FloatListTable("IngameCommonTBL", "IngameCommon", static_cast<int>(IngameCommonData::Max)) {}
};
