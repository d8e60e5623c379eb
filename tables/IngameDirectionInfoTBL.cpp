/*
 * Keeps one row per direction in a map by id and serves its times. GetData takes a raw id, while
 * the time getters go through the private Find, which casts the enumerator to the same integer
 * key. Both paths report a miss through LogMiss.
 */
#include "tables/IngameDirectionInfoTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/RowMapLoader.h"

namespace {

// The key arrives as text so that one message serves both numeric ids and enumerator names.
void LogMiss(const std::string& table, const std::string& key) {
    engine::Log::Error(engine::Format("[TBL] {0} : IngameDirectionInfo({1}) is not exists!", table, key));
}

} // namespace

IngameDirectionInfoData IngameDirectionInfoData::Read(const TableRow& row) {
    IngameDirectionInfoData data;
    data.TID = row.Int(0);
    data.playTime = row.Int(2);
    data.skipDelayTime = row.Int(3);
    data.isPersonalSkip = row.Int(4) > 0;
    return data;
}

const IngameDirectionInfoData* IngameDirectionInfoTBL::GetData(int tid) {
    IngameDirectionInfoTBL& table = Inst();
    if (const IngameDirectionInfoData* data = table.dicData.Find(tid)) return data;
    LogMiss(table.ToString(), std::to_string(tid));
    return nullptr;
}

const IngameDirectionInfoData* IngameDirectionInfoTBL::Find(IngameDirectionInfo infoType) const {
    if (const IngameDirectionInfoData* data = dicData.Find(static_cast<int>(infoType))) return data;
    LogMiss(ToString(), engine::EnumName(infoType));
    return nullptr;
}

// A result of 0 can mean a stored 0 or a missing row; only the log line tells them apart.
float IngameDirectionInfoTBL::GetPlayTime(IngameDirectionInfo infoType) {
    const IngameDirectionInfoData* data = Inst().Find(infoType);
    return data ? static_cast<float>(data->playTime) : 0.0f;
}

float IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo infoType) {
    const IngameDirectionInfoData* data = Inst().Find(infoType);
    return data ? static_cast<float>(data->skipDelayTime) : 0.0f;
}

bool IngameDirectionInfoTBL::LoadData(const std::string& path, const std::string& file) {
    // The member pointer tells the loader which field holds the key.
    return LoadRowMap(path, file, dicData, &IngameDirectionInfoData::TID);
}
