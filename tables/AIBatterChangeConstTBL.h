#pragma once
// AIBatterChangeConstTBL: the computer's pinch-hitter rules in file order, file
// "AIBatterChangeConst": batter flag, hit condition, stat type, position-matching flag, inning,
// situation id. Flags are true only for 1.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

class AIBatterChangeData {
public:
    // True: the rule is for a position player at bat; false: for a pitcher at bat.
    bool batter = false;
    // -1 any; else no hit in the game and 1: exactly 3 at-bats, 2: exactly 4, 3: five or more.
    int hitCondition = 0;
    int statType = 0;
    bool positionMatching = false;
    // The rule applies from this inning on.
    int inning = 0;
    // An AISituationTBL id that must hold.
    int situationID = 0;

    static AIBatterChangeData Read(const TableRow& row);
};

class AIBatterChangeConstTBL : public Singleton<AIBatterChangeConstTBL>, public ITable {
    friend class Singleton<AIBatterChangeConstTBL>;

public:
    static const std::vector<AIBatterChangeData>& GetData() { return Inst().lstData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AIBatterChangeConst"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AIBatterChangeData> lstData;

private:
    AIBatterChangeConstTBL() = default;
};
