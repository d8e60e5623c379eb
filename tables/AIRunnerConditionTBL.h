#pragma once
// AIRunnerConditionTBL: the computer runner's steal rules in file order, file
// "AIRunnerCondition": runner base, speed range, steal chance (1 clearly first, 0 close,
// 2 late, -1 two outs and a full count), try range (fractions), situation id.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TableRow;

class AIRunnerConditionData {
public:
    int runnerBase = 0;
    int runnerSpeedMin = 0;
    int runnerSpeedMax = 0;
    int stealChance = 0;
    float stealTryMin = 0.0f;
    float stealTryMax = 0.0f;
    int situationID = 0;

    static AIRunnerConditionData Read(const TableRow& row);
};

class AIRunnerConditionTBL : public Singleton<AIRunnerConditionTBL>, public ITable {
    friend class Singleton<AIRunnerConditionTBL>;

public:
    // The first row with that base and chance; none (no log) when there is none.
    static const AIRunnerConditionData* GetData(int runnerBase, int stealChance);
    // The first row with that base, chance and situation.
    static const AIRunnerConditionData* GetData(int runnerBase, int stealChance, int situationID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "AIRunnerCondition"); }
    void Destroy() override { listData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<AIRunnerConditionData> listData;

private:
    AIRunnerConditionTBL() = default;
};
