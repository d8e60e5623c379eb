/*
 * Loads the alert texts by result code and offers two lookups: a silent one that returns the
 * record and a logging one that returns the text.
 */
#include "tables/ServerAlertStringTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

// Writes no log line on a miss, so callers can probe for a code. The pointer refers to the map's
// own entry and ends with Destroy.
const ServerAlertStringData* ServerAlertStringTBL::GetData(int errCode) {
    auto& table = Inst().dicData;
    auto it = table.find(errCode);
    return it == table.end() ? nullptr : &it->second;
}

// Returns a copy, so the text outlives a reload. An empty result can also mean a row whose text is
// empty; the log line tells the two apart.
std::string ServerAlertStringTBL::GetString(int errCode) {
    if (const ServerAlertStringData* data = GetData(errCode)) return data->value;
    engine::Log::Error(engine::Format("[TBL] {0} : ServerAlertString({1}) is not exists!", Inst().ToString(), errCode));
    return std::string();
}

std::string ServerAlertStringTBL::ToString() const {
    return engine::Format("ServerAlertStringTBL({0})", static_cast<int>(dicData.size()));
}

bool ServerAlertStringTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        ServerAlertStringData data;
        data.TID = row.Int(0);
        data.value = row.Text(1);
        data.type = row.Int(2);
        TableLoad::AddUnique(dicData, data.TID, std::move(data), row);
    });
}
