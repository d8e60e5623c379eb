#pragma once
// RankingBattleStreakWinBonusTBL: bonus rank points from a win-streak length on, in ascending
// order of the length (file "RankingBattleStreakWinBonus").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class RankingBattleStreakWinBonusData {
public:
    int streakWin = 0;
    int bonusRankPoint = 0;
};

class RankingBattleStreakWinBonusTBL : public Singleton<RankingBattleStreakWinBonusTBL>, public ITable {
    friend class Singleton<RankingBattleStreakWinBonusTBL>;

public:
    // Walks the rows in file order until one needs a longer streak; the bonus of the last row
    // passed, 0 when none.
    static int GetPoint(int streakWin);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "RankingBattleStreakWinBonus"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<RankingBattleStreakWinBonusData> lstData;

private:
    RankingBattleStreakWinBonusTBL() = default;
};
