#pragma once
// DHitCatchMotion_Tough_HeightTBL: the catch conditions of the catch situation
// Tough_Height, file "DHitCatchMotion_Tough_Height".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Tough_HeightTBL : public Singleton<DHitCatchMotion_Tough_HeightTBL>,
                                        public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Tough_HeightTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Tough_HeightTBL() : DHitCatchConditionTable("DHitCatchMotion_Tough_Height") {}
};
