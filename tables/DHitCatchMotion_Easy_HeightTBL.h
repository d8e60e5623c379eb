#pragma once
// DHitCatchMotion_Easy_HeightTBL: the catch conditions of the catch situation
// Easy_Height, file "DHitCatchMotion_Easy_Height".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Easy_HeightTBL : public Singleton<DHitCatchMotion_Easy_HeightTBL>,
                                       public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Easy_HeightTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Easy_HeightTBL() : DHitCatchConditionTable("DHitCatchMotion_Easy_Height") {}
};
