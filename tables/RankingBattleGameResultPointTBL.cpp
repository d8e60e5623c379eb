/*
 * Loads the point rows into a list and answers win-point queries by scanning all of it.
 */
#include "tables/RankingBattleGameResultPointTBL.h"

#include "tables/TableLoad.h"

int RankingBattleGameResultPointTBL::GetNextWinPoint(uint8_t playType, int userTierGrade) {
    int point = 0;
    // No early exit: a later match overwrites an earlier one, so rows worth 10 and then 12 for the
    // same pair give 12. A result of 0 can mean no row or a row worth 0.
    for (const RankingBattlePointData& data : Inst().lstData)
        if (data.playType == playType && data.userTierGrade == userTierGrade) point = data.winPoint;
    return point;
}

std::string RankingBattleGameResultPointTBL::ToString() const {
    return engine::Format("RankingBattleGameResultPointTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattleGameResultPointTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattlePointData data;
        data.playType = row.Int(0);
        data.userTierGrade = row.Int(1);
        data.winPoint = row.Int(2);
        data.drowPoint = row.Int(3);
        data.losePoint = row.Int(4);
        lstData.push_back(data);
    });
}
