#pragma once
// DHitCatchMotion_Tough_WaistTBL: the catch conditions of the catch situation
// Tough_Waist, file "DHitCatchMotion_Tough_Waist".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Tough_WaistTBL : public Singleton<DHitCatchMotion_Tough_WaistTBL>,
                                       public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Tough_WaistTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Tough_WaistTBL() : DHitCatchConditionTable("DHitCatchMotion_Tough_Waist") {}
};
