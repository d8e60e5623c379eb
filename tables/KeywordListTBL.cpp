/*
 * Looks keywords up in a hash map and returns them by value, so the caller's text outlives a
 * Destroy. The map's iteration order is unspecified and need not follow the file.
 */
#include "tables/KeywordListTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string KeywordListTBL::GetKeyward(int tid) {
    // Zero is answered before the search, so even a row stored under id 0 would not be returned.
    if (tid == 0) return std::string();
    const KeywordListTBL& table = Inst();
    auto it = table.dicData.find(tid);
    if (it != table.dicData.end()) return it->second.keyword;
    engine::Log::Error(engine::Format("[TBL] {0} : keyword({1}) is not exists!", table.ToString(), tid));
    return std::string();
}

std::string KeywordListTBL::ToString() const {
    return engine::Format("KeywordListTBL({0})", static_cast<int>(dicData.size()));
}

bool KeywordListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        KeywordListData data;
        data.TID = row.Int(0);
        data.keyword = row.Text(1);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
