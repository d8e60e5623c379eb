#pragma once
// DHitCatchMotion_Easy_GroundTBL: the catch conditions of the catch situation
// Easy_Ground, file "DHitCatchMotion_Easy_Ground".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Easy_GroundTBL : public Singleton<DHitCatchMotion_Easy_GroundTBL>,
                                       public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Easy_GroundTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Easy_GroundTBL() : DHitCatchConditionTable("DHitCatchMotion_Easy_Ground") {}
};
