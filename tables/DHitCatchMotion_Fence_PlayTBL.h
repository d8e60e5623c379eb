#pragma once
// DHitCatchMotion_Fence_PlayTBL: the catch conditions of the catch situation
// Fence_Play, file "DHitCatchMotion_Fence_Play".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Fence_PlayTBL : public Singleton<DHitCatchMotion_Fence_PlayTBL>, public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Fence_PlayTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Fence_PlayTBL() : DHitCatchConditionTable("DHitCatchMotion_Fence_Play") {}
};
