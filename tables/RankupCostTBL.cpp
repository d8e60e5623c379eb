/*
 * Loads rank prices and finds one by an exact match on kind, title and rank. A miss is logged as
 * an error and gives null, so callers must check the result; a hit points into lstData and lasts
 * until the table changes.
 */
#include "tables/RankupCostTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const RankupCostData* RankupCostTBL::GetData(int cardKindTID, int cardTitleTID, uint8_t cardRank) {
    const RankupCostTBL& table = Inst();
    for (const RankupCostData& data : table.lstData)
        if (data.cardKindTID == cardKindTID && data.cardTitleTID == cardTitleTID && data.cardRank == cardRank)
            return &data;
    // The table's ToString puts its row count in the message, so a count of 0 shows that nothing
    // was loaded.
    engine::Log::Error(engine::Format("[TBL] {0} :  cardKindTID({1}), cardTitleTID({2}), cardRank({3}) is not exists!",
                                      table.ToString(), cardKindTID, cardTitleTID, cardRank));
    return nullptr;
}

std::string RankupCostTBL::ToString() const {
    return engine::Format("RankupCostTBL({0})", static_cast<int>(lstData.size()));
}

bool RankupCostTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        RankupCostData data;
        data.cardKindTID = row.Int(0);
        data.cardTitleTID = row.Int(1);
        data.cardRank = row.Byte(2);
        // Cells 3 and 4 make the first price item, 5 and 6 the second.
        data.needItems[0] = ItemUnit(row.Int(3), row.Int(4));
        data.needItems[1] = ItemUnit(row.Int(5), row.Int(6));
        lstData.push_back(data);
    });
}
