/*
 * Loads the patch list into a hash map by id and looks entries up there, logging a miss.
 */
#include "tables/PatchListTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PatchListData* PatchListTBL::GetData(int tid) {
    const PatchListTBL& table = Inst();
    auto it = table.dicData.find(tid);
    if (it != table.dicData.end()) return &it->second;
    engine::Log::Error(engine::Format("[TBL] {0} : TID({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

// Walking this map gives no particular order, and not that of the file.
const std::unordered_map<int, PatchListData>& PatchListTBL::GetDicData() { return Inst().dicData; }

bool PatchListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PatchListData data;
        data.TID = row.Int(0);
        data.nameTID = row.Int(1);
        data.descTID = row.Int(2);
        data.resIcon = row.Text(3);
        // The entries of an unordered_map stay in place when it grows, so pointers from GetData
        // survive later insertions, though not the removal of their entry.
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
