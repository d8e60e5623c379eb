#pragma once
// RankingBattleBonusRewardItemTBL: bonus reward items by group id, each group's rows in file
// order (file "RankingBattleBonusRewardItem"; the group id is not kept in the row). Not
// registered: empty in a running game.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattleBonusRewardItemData {
public:
    int itemType = 0;
    int itemID = 0;
    int itemValueMin = 0;
    int itemValueMax = 0;
    int itemReward = 0;
};

class RankingBattleBonusRewardItemTBL : public Singleton<RankingBattleBonusRewardItemTBL>, public ITable {
    friend class Singleton<RankingBattleBonusRewardItemTBL>;

public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleBonusRewardItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, std::vector<RankingBattleBonusRewardItemData>> dicData;

private:
    RankingBattleBonusRewardItemTBL() = default;
};
