/*
 * Adds one default record per row delivered without reading its cells, so the list conveys only
 * how many rows there were.
 */
#include "tables/RankingBattleAITeamTBL.h"

#include "tables/TableLoad.h"

std::string RankingBattleAITeamTBL::ToString() const {
    return engine::Format("RankingBattleAITeamTBL({0})", static_cast<int>(lstData.size()));
}

bool RankingBattleAITeamTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow&) {
        RankingBattleAITeamData data;
        lstData.push_back(data);
    });
}
