#pragma once
// RuleMoneyTBL: money box contents by id (file "RuleMoney", 33 cells): the currency (0 gold, any
// other number cash) and ten ranges of amount with a probability (percent x 100,000), empty
// ranges kept. Display data.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"
#include "tables/MoneyType.h"

#include <cstdint>
#include <string>
#include <vector>

class RuleMoneyProbData {
public:
    int64_t minValue = 0;
    int64_t maxValue = 0;
    int prob = 0;
};

class RuleMoneyData {
public:
    int TID = 0;
    MoneyType type = MoneyType::Max;
    std::vector<RuleMoneyProbData> lstMoneyProb;
};

class RuleMoneyTBL : public Singleton<RuleMoneyTBL>, public ITable {
    friend class Singleton<RuleMoneyTBL>;

public:
    // None without a log line.
    static const RuleMoneyData* GetData(int TID) { return Inst().dicData.Find(TID); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RuleMoney"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, RuleMoneyData> dicData;

private:
    RuleMoneyTBL() = default;
};
