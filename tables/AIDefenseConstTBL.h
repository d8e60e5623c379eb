#pragma once
// AIDefenseConstTBL: the computer's fielding constants, file "AIDefenseConst": the first line,
// cell n for AIDefenseConstantsType n.
#include "common/Singleton.h"
#include "tables/AIDefenseConstantsType.h"
#include "tables/FixedVectorTable.h"

class AIDefenseConstTBL
    : public Singleton<AIDefenseConstTBL>,
      public FixedVectorTable<AIDefenseConstantsType, float, static_cast<int>(AIDefenseConstantsType::Max)> {
    friend class Singleton<AIDefenseConstTBL>;

public:
    static float GetData(int type) { return Inst().Find(type); }
    static float GetData(AIDefenseConstantsType type) { return GetData(static_cast<int>(type)); }

private:
    AIDefenseConstTBL() : FixedVectorTable("AIDefenseConstTBL", "AIDefenseConst", FixedVectorLayout::FirstLine) {}
};
