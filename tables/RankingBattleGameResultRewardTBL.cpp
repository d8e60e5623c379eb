/*
 * Maps the 15 cells of each line onto one row by position and appends it. The cell numbers here
 * are the only link between file columns and fields, so a column inserted in the file shifts every
 * later index.
 */
#include "tables/RankingBattleGameResultRewardTBL.h"

#include "tables/TableLoad.h"

std::string RankingBattleGameResultRewardTBL::ToString() const {
    return engine::Format("RankingBattleGameResultRewardTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattleGameResultRewardTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattleGameResultRewardData data;
        data.playType = row.Int(0);
        data.userTierGrade = row.Int(1);
        // Only the win reward has a type cell, so the draw and lose parts take two cells each, not
        // three.
        data.winRewardType = row.Int(2);
        data.winRewardUID = row.Int(3);
        data.winRewardCount = row.Int(4);
        data.drawRewardUID = row.Int(5);
        data.drawRewardCount = row.Int(6);
        data.loseRewardUID = row.Int(7);
        data.loseRewardCount = row.Int(8);
        data.winBonusRewardID = row.Int(9);
        data.winBonusRewardRate = row.Int(10);
        data.drawBonusRewardID = row.Int(11);
        data.drawBonusRewardRate = row.Int(12);
        data.loseBonusRewardID = row.Int(13);
        data.loseBonusRewardRate = row.Int(14);
        lstData.push_back(data);
    });
}
