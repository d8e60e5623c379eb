#pragma once
// DHitCatchMotion_SafeFast_HeightTBL: the catch conditions of the catch situation
// SafeFast_Height, file "DHitCatchMotion_SafeFast_Height".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_SafeFast_HeightTBL : public Singleton<DHitCatchMotion_SafeFast_HeightTBL>,
                                           public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_SafeFast_HeightTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_SafeFast_HeightTBL() : DHitCatchConditionTable("DHitCatchMotion_SafeFast_Height") {}
};
