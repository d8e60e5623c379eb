#pragma once
// RankingBattleRewardTBL: event rank rewards by event, user tier grade and rank range, in file
// order (file "RankingBattleReward", 19 cells: five rewards of type, id and count).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class RankingBattleRewardData {
public:
    // One reward: type 1 a player card, any other value an item; valid when the id is above 0.
    struct RewardData {
        uint8_t rewardType = 0;
        int32_t rewardID = 0;
        int32_t rewardCount = 0;
    };

    int validRewardCount() const;

    int eventID = 0;
    int userTierGrade = 0;
    int rankMin = 0;
    int rankMax = 0;
    std::vector<RewardData> lstReward;
};

class RankingBattleRewardTBL : public Singleton<RankingBattleRewardTBL>, public ITable {
    friend class Singleton<RankingBattleRewardTBL>;

public:
    // The first row of the event with rankMin <= rank <= rankMax; none when no row holds it.
    static const RankingBattleRewardData* GetDataByRanking(int eventID, int rank);
    static std::vector<const RankingBattleRewardData*> GetDataListByUserTierGrade(int eventID, int userTierGrade);
    static std::vector<const RankingBattleRewardData*> GetDataListBySeasonNo(int eventID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleReward"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattleRewardData> lstData;

private:
    RankingBattleRewardTBL() = default;
};
