/*
 * Fills a map for lookups by id and a vector for walking every row. LoadData only adds to the
 * vector, so Destroy must run before a second load, or each row would appear there twice.
 */
#include "tables/PlayerDefineKindTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefineKindData* PlayerDefineKindTBL::GetData(int tID) {
    const PlayerDefineKindTBL& table = Inst();
    if (const PlayerDefineKindData* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : id({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

std::string PlayerDefineKindTBL::ToString() const {
    return engine::Format("PlayerDefineKindTBL({0})", static_cast<int>(dicData.Size()));
}

void PlayerDefineKindTBL::Destroy() {
    dicData.Clear();
    lst.clear();
}

bool PlayerDefineKindTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineKindData data;
        data.tID = row.Int(0);
        data.titleID = row.Int(1);
        data.kindStringID = row.Int(2);
        data.titleStringID = row.Int(3);
        // With 7 in column 0 and 30 in column 1, the row is found by GetData(30), not GetData(7).
        TableLoad::AddUnique(dicData, data.titleID, data, row);
        lst.push_back(data);
    });
}
