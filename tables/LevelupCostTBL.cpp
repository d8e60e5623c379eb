/*
 * Finds the price of a level by comparing four keys with each row in turn, as no single id names a
 * row. LoadData appends rows without checking for repeated keys.
 */
#include "tables/LevelupCostTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

// Pass the level to be reached, not the current one: going from 4 to 5 needs upLevel 5.
const LevelupCostData* LevelupCostTBL::GetData(int cardKindTID, int cardTitleTID, uint8_t cardRank, uint8_t upLevel) {
    const LevelupCostTBL& table = Inst();
    for (const LevelupCostData& data : table.lstData)
        if (data.cardKindTID == cardKindTID && data.cardTitleTID == cardTitleTID && data.cardRank == cardRank &&
            data.cardLevel == upLevel)
            return &data;
    engine::Log::Info(
        engine::Format("[TBL] {0} : cardKindTID({1}), cardTitleTID({2}), cardRank({3}), upLevel({4})  is not exists!",
                       table.ToString(), cardKindTID, cardTitleTID, cardRank, upLevel));
    return nullptr;
}

std::string LevelupCostTBL::ToString() const {
    return engine::Format("LevelupCostTBL({0})", static_cast<int>(lstData.size()));
}

bool LevelupCostTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        LevelupCostData data;
        data.cardKindTID = row.Int(0);
        data.cardTitleTID = row.Int(1);
        data.cardRank = row.Byte(2);
        data.cardLevel = row.Byte(3);
        // Cells 4 to 7 are two pairs of item id and count; the counts are read as int and widened
        // to 64 bits.
        data.needItems[0] = ItemUnit(row.Int(4), row.Int(5));
        data.needItems[1] = ItemUnit(row.Int(6), row.Int(7));
        lstData.push_back(data);
    });
}
