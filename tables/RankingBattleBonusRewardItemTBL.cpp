/*
 * Collects rows into one list per group id, taken from cell 0, so the lines of a group need not be
 * adjacent in the file.
 */
#include "tables/RankingBattleBonusRewardItemTBL.h"

#include "tables/TableLoad.h"

std::string RankingBattleBonusRewardItemTBL::ToString() const {
    // Counts groups, not rows.
    return engine::Format("RankingBattleBonusRewardItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool RankingBattleBonusRewardItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        int group = row.Int(0);
        RankingBattleBonusRewardItemData data;
        data.itemType = row.Int(1);
        data.itemID = row.Int(2);
        data.itemValueMin = row.Int(3);
        data.itemValueMax = row.Int(4);
        data.itemReward = row.Int(5);
        // The first row of a group creates its list; a repeated group id extends that list and is
        // no duplicate error.
        dicData[group].push_back(data);
    });
}
