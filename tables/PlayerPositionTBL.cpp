/*
 * Loads one row of fielding values per card and looks it up by id. Despite its name, the
 * positionID passed to GetData is matched against the TID from column 0, not against a
 * PlayerPosition; the position is the index into the row found.
 */
#include "tables/PlayerPositionTBL.h"

#include "engine/core/Log.h"
#include "tables/PlayerPosition.h"
#include "tables/TableLoad.h"

const PlayerPositionData* PlayerPositionTBL::GetData(int positionID) {
    const PlayerPositionTBL& table = Inst();
    if (const PlayerPositionData* data = table.dicData.Find(positionID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : positionID ({1}) is not exists!", table.ToString(), positionID));
    return nullptr;
}

std::string PlayerPositionTBL::ToString() const {
    return engine::Format("PlayerPositionTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerPositionTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerPositionData data;
        data.TID = row.Int(0);
        constexpr int first = static_cast<int>(PlayerPosition::C);
        // The column is 1 + pos - 2: C (2) reads column 1, SS (6) column 5 and CP (12) column 11,
        // which fills the last slot of the array.
        for (int pos = first; pos <= static_cast<int>(PlayerPosition::CP); ++pos)
            data.position[static_cast<size_t>(pos)] = row.Int(1 + pos - first);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
