/*
 * Loads reward bands into lstData in file order and finds the band for a point total by testing
 * each with IsValid. Loading appends, so Destroy has to come before a reload if the old bands are
 * to go.
 */
#include "tables/BasicModeRewardTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string BasicModeRewardData::ToString() const {
    return "[BasicModeRewardData]\n" +
           engine::Format("rankingPointMin : {0}, rankingPointMax : {1}\n", minRankingPoint, maxRankingPoint) +
           engine::Format("rankingPointWin : {0}, rankingPointLose : {1}\n", rankingPointWin, rankingPointLose) +
           engine::Format("tokenWin : {0}, tokenLose : {1}", tokenWin, tokenLose);
}

const BasicModeRewardData* BasicModeRewardTBL::Find(int64_t points) const {
    // File order decides where bands overlap. With bands 0 to 99 and 100 to -1, 100 points fail
    // the first and match the second, whose negative maximum leaves it open.
    for (const BasicModeRewardData& data : lstData)
        if (data.IsValid(points)) return &data;
    return nullptr;
}

bool BasicModeRewardTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            BasicModeRewardData data;
            data.minRankingPoint = row.Int(0);
            data.maxRankingPoint = row.Int(1);
            data.rankingPointWin = row.Int(2);
            data.rankingPointLose = row.Int(3);
            data.tokenWin = row.Int(4);
            data.tokenLose = row.Int(5);
            lstData.push_back(data);
        });
    } catch (const TableException& failure) {
        engine::Log::Exception(failure);
        throw;
    }
}
