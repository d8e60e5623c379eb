/*
 * Finds the top level and its stat value for a card's kind, title and rank by scanning the list.
 * Unlike the price lookup in LevelupCostTBL, a miss is logged as an error.
 */
#include "tables/LevelupDefineTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

// The result points into the vector, so it must not be kept across Destroy or another load, which
// may reallocate the rows. Callers have to handle a null result.
const LevelupDefineData* LevelupDefineTBL::GetData(int cardKindTID, int cardTitleTID, uint8_t cardRank) {
    const LevelupDefineTBL& table = Inst();
    for (const LevelupDefineData& data : table.lstData)
        if (data.cardKindTID == cardKindTID && data.cardTitleTID == cardTitleTID && data.cardRank == cardRank)
            return &data;
    engine::Log::Error(engine::Format("[TBL] {0} : cardKindTID({1}), cardTitleTID({2}), cardRank({3}) is not exists!",
                                      table.ToString(), cardKindTID, cardTitleTID, cardRank));
    return nullptr;
}

std::string LevelupDefineTBL::ToString() const {
    return engine::Format("LevelupDefineTBL({0})", static_cast<int>(lstData.size()));
}

bool LevelupDefineTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        LevelupDefineData data;
        data.cardKindTID = row.Int(0);
        data.cardTitleTID = row.Int(1);
        data.cardRank = row.Byte(2);
        data.levelMax = row.Byte(3);
        data.levelMaxStatValue = row.Int(4);
        lstData.push_back(data);
    });
}
