/*
 * Fills an ordered map from rows of group number and percent and answers static lookups through
 * the singleton. A missing group reads as 0, just as a stored 0 does, so only the log line tells
 * them apart.
 */
#include "tables/SoundGroupTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

int SoundGroupTBL::GetData(SoundGroupType group) {
    const SoundGroupTBL& table = Inst();
    if (const int* value = table.dicData.Find(group)) return *value;
    engine::Log::Error(engine::Format("[TBL] {0} : type({1}) is not exists!", table.ToString(), engine::EnumName(group)));
    return 0;
}

bool SoundGroupTBL::AddData(SoundGroupType group, int value) {
    if (dicData.Contains(group)) return false;
    dicData.Add(group, value);
    return true;
}

std::string SoundGroupTBL::ToString() const {
    return engine::Format("SoundGroupTBL({0})", static_cast<int>(dicData.Size()));
}

bool SoundGroupTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        const auto group = static_cast<SoundGroupType>(row.Int(0));
        const int value = row.Int(1);
        // A refused row is logged and the loop goes on, so a repeat does not fail the load, unlike
        // in the tables that store through AddUnique.
        if (!AddData(group, value))
            engine::Log::Error(engine::Format("[TBL] {0} : data({1}) add failed!", ToString(), engine::EnumName(group)));
    });
}
