#pragma once
// DHitCatchMotion_Line_DriveTBL: the catch conditions of the catch situation
// Line_Drive, file "DHitCatchMotion_Line_Drive".
#include "common/Singleton.h"
#include "tables/DHitCatchConditionTable.h"

#include <vector>

class DHitCatchMotion_Line_DriveTBL : public Singleton<DHitCatchMotion_Line_DriveTBL>, public DHitCatchConditionTable {
    friend class Singleton<DHitCatchMotion_Line_DriveTBL>;

public:
    // The rows in file order; empty when nothing is loaded.
    static const std::vector<DHitCatchCondition>& GetData() { return Inst().lst; }

private:
    DHitCatchMotion_Line_DriveTBL() : DHitCatchConditionTable("DHitCatchMotion_Line_Drive") {}
};
