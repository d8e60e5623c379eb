#pragma once
// RuleItemTBL: item box contents by id (file "RuleItem", 42 cells): up to ten entries of kind
// (1 item, 2 card), id, count and probability (percent x 100,000). Display data.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class RuleItemProbData {
public:
    uint8_t itemKind = 0;
    int itemTID = 0;
    int64_t itemCount = 0;
    int prob = 0;
};

class RuleItemData {
public:
    int TID = 0;
    // Entries with item id 0 are not kept.
    std::vector<RuleItemProbData> lstItemProb;
};

class RuleItemTBL : public Singleton<RuleItemTBL>, public ITable {
    friend class Singleton<RuleItemTBL>;

public:
    // None without a log line.
    static const RuleItemData* GetData(int TID) { return Inst().dicData.Find(TID); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RuleItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, RuleItemData> dicData;

private:
    RuleItemTBL() = default;
};
