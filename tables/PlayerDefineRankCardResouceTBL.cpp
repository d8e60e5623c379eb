/*
 * Keeps the card frame rows in a plain list and finds one by comparing ranks from the front. If
 * two rows share a rank, both are stored but GetData returns the earlier one. A later load may
 * move the list in memory, so pointers from GetData must not be held across it or Destroy.
 */
#include "tables/PlayerDefineRankCardResouceTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefineRankCardResouceData* PlayerDefineRankCardResouceTBL::GetData(uint8_t rank) {
    const PlayerDefineRankCardResouceTBL& table = Inst();
    for (const PlayerDefineRankCardResouceData& data : table.lstData)
        if (data.cardRank == rank) return &data;
    engine::Log::Error(engine::Format("[TBL] {0} : rank({1}) is not exists!", table.ToString(), rank));
    return nullptr;
}

std::string PlayerDefineRankCardResouceTBL::ToString() const {
    return engine::Format("PlayerDefineRankCardResouceTBL({0})", static_cast<int>(lstData.size()));
}

bool PlayerDefineRankCardResouceTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineRankCardResouceData data;
        data.cardRank = row.Byte(0);
        data.rankFrameIconName = row.Text(1);
        data.levelFrameIconName = row.Text(2);
        data.cardBGColorID = row.Int(3);
        lstData.push_back(std::move(data));
    });
}
