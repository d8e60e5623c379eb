/*
 * Loads the parts into a map by id and hands out pointers to its rows, which hold until the map is
 * emptied. A miss is logged with the table's name and size.
 */
#include "tables/PartsItemTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PartsItemData* PartsItemTBL::GetData(int tid) {
    const PartsItemTBL& table = Inst();
    if (const PartsItemData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : partsitem({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::string PartsItemTBL::ToString() const {
    return engine::Format("PartsItemTBL({0})", static_cast<int>(dicData.Size()));
}

bool PartsItemTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PartsItemData data;
        data.TID = row.Int(0);
        data.name = row.Text(1);
        data.type = row.Int(2);
        data.racevalue = row.Int(3);
        data.resource = row.Text(4);
        // Moving the row spares copying its two strings and leaves its int id as it was, so the
        // key is still right.
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
