#pragma once
// DHitCatchMotion_Tough_GroundTBL: the catch conditions of the catch situation
// Tough_Ground, file "DHitCatchMotion_Tough_Ground".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Tough_GroundTBL : public Singleton<DHitCatchMotion_Tough_GroundTBL>,
                                        public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Tough_GroundTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Tough_GroundTBL() : DHitCatchConditionTable("DHitCatchMotion_Tough_Ground") {}
};
