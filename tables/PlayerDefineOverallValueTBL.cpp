/*
 * Each row becomes a set of five weights in a map keyed by position, and GetData returns a pointer
 * to the stored entry, which callers must test for null and not keep past Destroy.
 */
#include "tables/PlayerDefineOverallValueTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefineOverallValueData* PlayerDefineOverallValueTBL::GetData(int tID) {
    const PlayerDefineOverallValueTBL& table = Inst();
    if (const PlayerDefineOverallValueData* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : id({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

std::string PlayerDefineOverallValueTBL::ToString() const {
    return engine::Format("PlayerDefineOverallValueTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefineOverallValueTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineOverallValueData data;
        data.positionID = row.Int(0);
        // Weight i is read from column 1 + i, so statWeight[0] comes from column 1 and
        // statWeight[4] from column 5.
        for (int i = 0; i < 5; ++i) data.statWeight[static_cast<size_t>(i)] = row.Float(1 + i);
        TableLoad::AddUnique(dicData, data.positionID, data, row);
    });
}
