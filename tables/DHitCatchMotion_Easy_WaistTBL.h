#pragma once
// DHitCatchMotion_Easy_WaistTBL: the catch conditions of the catch situation
// Easy_Waist, file "DHitCatchMotion_Easy_Waist".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Easy_WaistTBL : public Singleton<DHitCatchMotion_Easy_WaistTBL>, public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Easy_WaistTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Easy_WaistTBL() : DHitCatchConditionTable("DHitCatchMotion_Easy_Waist") {}
};
