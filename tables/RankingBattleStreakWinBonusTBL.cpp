/*
 * Loads streak thresholds and finds the bonus of the highest one reached.
 */
#include "tables/RankingBattleStreakWinBonusTBL.h"

#include "tables/TableLoad.h"

int RankingBattleStreakWinBonusTBL::GetPoint(int streakWin) {
    int point = 0;
    for (const RankingBattleStreakWinBonusData& data : Inst().lstData) {
        // Stopping here relies on ascending rows. With 3 giving 10 and 5 giving 20, a streak of 4
        // yields 10, 2 yields 0 and 9 yields 20.
        if (streakWin < data.streakWin) break;
        point = data.bonusRankPoint;
    }
    return point;
}

std::string RankingBattleStreakWinBonusTBL::ToString() const {
    return engine::Format("RankingBattleStreakWinBonusTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattleStreakWinBonusTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattleStreakWinBonusData data;
        data.streakWin = row.Int(0);
        data.bonusRankPoint = row.Int(1);
        lstData.push_back(data);
    });
}
