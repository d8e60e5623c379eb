#pragma once
// DHitCatchMotion_Dynamic_GroundTBL: the catch conditions of the catch situation
// Dynamic_Ground, file "DHitCatchMotion_Dynamic_Ground".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Dynamic_GroundTBL : public Singleton<DHitCatchMotion_Dynamic_GroundTBL>,
                                          public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Dynamic_GroundTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Dynamic_GroundTBL() : DHitCatchConditionTable("DHitCatchMotion_Dynamic_Ground") {}
};
