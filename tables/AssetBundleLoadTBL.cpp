/*
 * Loads rows into a hash map keyed by id and answers lookups with pointers into that map, which
 * hold until the entry is removed, as Destroy does.
 */
#include "tables/AssetBundleLoadTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const AssetBundleLoadData* AssetBundleLoadTBL::GetData(int tID) {
    const AssetBundleLoadTBL& table = Inst();
    auto it = table.dicData.find(tID);
    if (it != table.dicData.end()) return &it->second;
    engine::Log::Error(engine::Format("[TBL] {0} : id({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

std::string AssetBundleLoadTBL::ToString() const {
    return engine::Format("AssetBundleLoadTBL({0})", static_cast<int>(dicData.size()));
}

bool AssetBundleLoadTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        AssetBundleLoadData data;
        data.tID = row.Int(0);
        data.bundleName = row.Text(1);
        data.path = row.Text(2);
        // Moving a row merely copies its int id, so data.tID reads the same whichever argument is
        // evaluated first.
        TableLoad::AddUnique(dicData, data.tID, std::move(data), row);
    });
}
