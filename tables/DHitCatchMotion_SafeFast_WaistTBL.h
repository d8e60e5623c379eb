#pragma once
// DHitCatchMotion_SafeFast_WaistTBL: the catch conditions of the catch situation
// SafeFast_Waist, file "DHitCatchMotion_SafeFast_Waist".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_SafeFast_WaistTBL : public Singleton<DHitCatchMotion_SafeFast_WaistTBL>,
                                          public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_SafeFast_WaistTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_SafeFast_WaistTBL() : DHitCatchConditionTable("DHitCatchMotion_SafeFast_Waist") {}
};
