/*
 * Keeps the inventory price rows in a plain list and finds one by scanning from the front.
 * LoadData appends in file order, so when two rows share a size, GetData returns the earlier one.
 */
#include "tables/PlayerInventoryTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerInventoryData* PlayerInventoryTBL::GetData(int currInvenCount) {
    const PlayerInventoryTBL& table = Inst();
    // Only an exact size matches; a size between two rows is a miss.
    for (const PlayerInventoryData& data : table.lstData)
        if (data.currCount == currInvenCount) return &data;
    engine::Log::Error(
        engine::Format("[TBL] {0} : currInvenCount({1}) is not exists!", table.ToString(), currInvenCount));
    return nullptr;
}

std::string PlayerInventoryTBL::ToString() const {
    return engine::Format("PlayerInventoryTBL({0})", static_cast<int>(lstData.size()));
}

bool PlayerInventoryTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerInventoryData data;
        data.currCount = row.Int(0);
        data.addInvenValue = row.Int(1);
        data.moneyType = row.Byte(2);
        data.moneyValue = row.Long(3);
        // Growing the vector may move its rows, so a pointer from GetData must not be held across
        // a load.
        lstData.push_back(data);
    });
}
