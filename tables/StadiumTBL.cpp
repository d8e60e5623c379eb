/*
 * Stores stadiums by id in an ordered map and keeps a second list of pointers to the same records
 * for walks in file order. The map owns the records, so the list is usable only while they stay
 * where they are.
 */
#include "tables/StadiumTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const StadiumData* StadiumTBL::GetData(int tid) {
    StadiumTBL& table = Inst();
    if (const StadiumData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : stadium({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

std::vector<int> StadiumTBL::GetUsableStadiumTIDs() {
    std::vector<int> tids;
    for (const StadiumData* data : Inst().listData)
        if (data->isUsed) tids.push_back(data->TID);
    return tids;
}

const StadiumData* StadiumTBL::GetFirstUsedData() {
    for (const StadiumData* data : Inst().listData)
        if (data->isUsed) return data;
    return nullptr;
}

std::string StadiumTBL::ToString() const { return engine::Format("StadiumTBL({0})", static_cast<int>(dicData.Size())); }

void StadiumTBL::Destroy() {
    // The pointers go first, so the list does not refer to records already destroyed.
    listData.clear();
    dicData.Clear();
}

bool StadiumTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        StadiumData data = StadiumData::Read(row);
        // The lambda can still read data.TID: std::move only casts, and the real move happens in
        // the insert, after the duplicate check.
        listData.push_back(&TableLoad::AddUnique(dicData, data.TID, std::move(data), row, [&data] {
            return engine::Format("stadium {0} is already there", data.TID);
        }));
    });
}
