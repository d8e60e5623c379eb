/*
 * Loads pairs of home and away kits into dicData by uniform id. Lookup by that id logs a miss,
 * while lookup by kit id searches both sides of each pair and does not.
 */
#include "tables/UniformListTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const UniformListData* UniformListTBL::GetData(int tid) {
    const UniformListTBL& table = Inst();
    if (const UniformListData* data = table.dicData.Find(tid)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : TID({1}) is not exists!", table.ToString(), tid));
    return nullptr;
}

const UniformListData* UniformListTBL::GetData_TeamPartsTID(int teamPartsTID) {
    // If pair 1 has kits 10 and 11, both 10 and 11 lead to pair 1. The result does not say which
    // side matched; callers compare homeTID and awayTID.
    for (const auto& [id, data] : Inst().dicData)
        if (data.homeTID == teamPartsTID || data.awayTID == teamPartsTID) return &data;
    return nullptr;
}

bool UniformListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        UniformListData data;
        data.TID = row.Int(0);
        data.uniformName = row.Int(1);
        data.descriptionTID = row.Int(2);
        data.homeTID = row.Int(3);
        data.awayTID = row.Int(4);
        data.icon = row.Text(5);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
