#pragma once
// RuleDraftTBL: card draft rules by id (file "RuleDraft", 27 cells): ten rank probabilities
// (percent x 100,000) and up to ten candidate card ids. Display data: nothing draws from it.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RuleDraftData {
public:
    int TID = 0;
    int playerDecideTID = 0;
    int playerKindTID = 0;
    int filterYear = 0;
    int filterTeam = 0;
    int filterPosition = 0;
    std::vector<int> lstRankProb;
    // Cells of 0 or less are not kept.
    std::vector<int> lstPlayerEG;
};

class RuleDraftTBL : public Singleton<RuleDraftTBL>, public ITable {
    friend class Singleton<RuleDraftTBL>;

public:
    // None without a log line.
    static const RuleDraftData* GetData(int TID);
    // The rule's own candidate list, shuffled in place; none when the rule is missing.
    static std::vector<int>* GetPlayerEGListRandom(int TID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RuleDraft"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, RuleDraftData> dicData;

private:
    RuleDraftTBL() = default;
};
