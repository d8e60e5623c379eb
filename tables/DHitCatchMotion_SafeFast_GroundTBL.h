#pragma once
// DHitCatchMotion_SafeFast_GroundTBL: the catch conditions of the catch situation
// SafeFast_Ground, file "DHitCatchMotion_SafeFast_Ground".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_SafeFast_GroundTBL : public Singleton<DHitCatchMotion_SafeFast_GroundTBL>,
                                           public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_SafeFast_GroundTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_SafeFast_GroundTBL() : DHitCatchConditionTable("DHitCatchMotion_SafeFast_Ground") {}
};
