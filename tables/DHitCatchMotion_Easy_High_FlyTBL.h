#pragma once
// DHitCatchMotion_Easy_High_FlyTBL: the catch conditions of the catch situation
// Easy_High_Fly, file "DHitCatchMotion_Easy_High_Fly".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Easy_High_FlyTBL : public Singleton<DHitCatchMotion_Easy_High_FlyTBL>,
                                         public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Easy_High_FlyTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Easy_High_FlyTBL() : DHitCatchConditionTable("DHitCatchMotion_Easy_High_Fly") {}
};
