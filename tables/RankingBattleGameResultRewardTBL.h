/*
 * Pairs a plain row type with a singleton table that Initialize fills and Destroy empties. The
 * table offers no lookup, so a reader walks lstData and does its own matching on play type and
 * tier grade.
 */
#pragma once
// RankingBattleGameResultRewardTBL: rewards per match result,
// in file order (file "RankingBattleGameResultReward").
// Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattleGameResultRewardData {
public:
    int playType = 0;
    int userTierGrade = 0;
    int winRewardType = 0;
    int winRewardUID = 0;
    int winRewardCount = 0;
    int drawRewardUID = 0;
    int drawRewardCount = 0;
    int loseRewardUID = 0;
    int loseRewardCount = 0;
    // From here on, each result has a bonus id and a rate, in the same win, draw, lose order as
    // above.
    int winBonusRewardID = 0;
    int winBonusRewardRate = 0;
    int drawBonusRewardID = 0;
    int drawBonusRewardRate = 0;
    int loseBonusRewardID = 0;
    int loseBonusRewardRate = 0;
};

class RankingBattleGameResultRewardTBL : public Singleton<RankingBattleGameResultRewardTBL>, public ITable {
    friend class Singleton<RankingBattleGameResultRewardTBL>;

public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleGameResultReward"); }
    void Destroy() override { lstData.clear(); }
    // Appends without clearing, so loading again without Destroy doubles the rows.
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattleGameResultRewardData> lstData;

private:
    RankingBattleGameResultRewardTBL() = default;
};
