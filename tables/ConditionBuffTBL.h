#pragma once
// ConditionBuffTBL: exactly 20 condition effect values read from the file "ConditionBuff", one
// per line; ConditionBuffData numbers them, Best to Worst within each group of five.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FloatListTable.h"

// clang-format off
ENGINE_ENUM(ConditionBuffData,
    (Pitcher_Condition_Best_Control, 0), (Pitcher_Condition_Good_Control, 1), (Pitcher_Condition_Normal_Control, 2),
    (Pitcher_Condition_Bad_Control, 3), (Pitcher_Condition_Worst_Control, 4),
    (Pitcher_Condition_Best_Breaking, 5), (Pitcher_Condition_Good_Breaking, 6), (Pitcher_Condition_Normal_Breaking, 7),
    (Pitcher_Condition_Bad_Breaking, 8), (Pitcher_Condition_Worst_Breaking, 9),
    (Batter_Condition_Best_BattingEye, 10), (Batter_Condition_Good_BattingEye, 11),
    (Batter_Condition_Normal_BattingEye, 12), (Batter_Condition_Bad_BattingEye, 13),
    (Batter_Condition_Worst_BattingEye, 14),
    (Batter_Condition_Best_Contact, 15), (Batter_Condition_Good_Contact, 16), (Batter_Condition_Normal_Contact, 17),
    (Batter_Condition_Bad_Contact, 18), (Batter_Condition_Worst_Contact, 19), (Max, 20))
// clang-format on

class ConditionBuffTBL : public Singleton<ConditionBuffTBL>, public FloatListTable {
    friend class Singleton<ConditionBuffTBL>;

public:
    // Outside 0 to count - 1: "[TBL] {0} : rule({1}) find failed!" and 0.
    static float GetData(ConditionBuffData ruleValue);
    static float GetData(int ruleValue) { return GetData(static_cast<ConditionBuffData>(ruleValue)); }

private:
    ConditionBuffTBL() : FloatListTable("ConditionBuffTBL", "ConditionBuff", static_cast<int>(ConditionBuffData::Max)) {}
};
