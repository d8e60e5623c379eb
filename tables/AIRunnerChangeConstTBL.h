/*
 * Keeps the pinch-runner rules in one shared list, which Initialize fills, GetData exposes for
 * reading and Destroy empties.
 */
#pragma once
// AIRunnerChangeConstTBL: the computer's pinch-runner rules in file order, file
// "AIRunnerChangeConst": runner base, stat type, position-matching flag, inning, situation id.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

class AIRunnerChangeData {
public:
    int runnerBase = 0;
    int statType = 0;
    // Held as a bool, so the file's number is not kept, only whether it was 1.
    bool positionMatching = false;
    int inning = 0;
    int situationID = 0;

    static AIRunnerChangeData Read(const TableRow& row);
};

class AIRunnerChangeConstTBL : public Singleton<AIRunnerChangeConstTBL>, public ITable {
    friend class Singleton<AIRunnerChangeConstTBL>;

public:
    // Hands out the live list, not a copy: references to its rows must not be kept past Destroy.
    static const std::vector<AIRunnerChangeData>& GetData() { return Inst().lstData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AIRunnerChangeConst"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    // File order is kept here, so a caller that takes the first fitting row depends on it.
    std::vector<AIRunnerChangeData> lstData;

private:
    AIRunnerChangeConstTBL() = default;
};
