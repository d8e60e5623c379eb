/*
 * Reads an inning and its minimum and maximum rate from each line into the table's list.
 */
#include "tables/RankingBattlePitchStaminaTBL.h"

#include "tables/TableLoad.h"

std::string RankingBattlePitchStaminaTBL::ToString() const {
    return engine::Format("RankingBattlePitchStaminaTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattlePitchStaminaTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankingBattlePitchStaminaData data;
        data.gameInning = row.Int(0);
        data.pitchStaminaRedutionRateMin = row.Int(1);
        data.pitchStaminaRedutionRateMax = row.Int(2);
        // A cell that does not parse throws before this line, so the list holds complete rows
        // only.
        lstData.push_back(data);
    });
}
