/*
 * Loads rows by cell position and finds one by a linear scan of the shared instance's list. The
 * pointer handed out points into that list, so don't keep it across another load or Destroy.
 */
#include "tables/RankingBattleBeginnerCareTBL.h"

#include "tables/TableLoad.h"

const RankingBattleBeginnerCareData* RankingBattleBeginnerCareTBL::GetData(int playType) {
    // With two rows for one play type, the earlier line wins.
    for (const RankingBattleBeginnerCareData& data : Inst().lstData)
        if (data.playType == playType) return &data;
    return nullptr;
}

std::string RankingBattleBeginnerCareTBL::ToString() const {
    return engine::Format("RankingBattleBeginnerCareTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattleBeginnerCareTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattleBeginnerCareData data;
        data.playType = row.Int(0);
        data.userTierGrade = row.Int(1);
        data.userTierLevel = row.Int(2);
        lstData.push_back(data);
    });
}
