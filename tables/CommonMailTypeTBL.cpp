/*
 * Maps a mail kind to its name in two steps: the table gives the text id, and the text lookup
 * turns that into a string at each call. The table itself holds ids only.
 */
#include "tables/CommonMailTypeTBL.h"

#include "engine/core/Log.h"
#include "model/Utility.h"
#include "tables/TableLoad.h"

std::optional<std::string> CommonMailTypeTBL::GetName(int tid) {
    const CommonMailTypeTBL& table = Inst();
    if (const CommonMailTypeData* data = table.datas.Find(tid)) return Manage::Utility::GetString(data->nameNo);
    engine::Log::Error(engine::Format("[TBL] {0} : data({1}) is not exists!", table.ToString(), tid));
    return std::nullopt;
}

std::string CommonMailTypeTBL::ToString() const {
    return engine::Format("CommonMailTypeTBL({0})", static_cast<int>(datas.Size()));
}

bool CommonMailTypeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        CommonMailTypeData data;
        data.mailTypeTID = row.Int(0);
        data.nameNo = row.Int(1);
        // The key can be read beside the move, because moving the row leaves its int members
        // unchanged.
        TableLoad::AddUnique(datas, data.mailTypeTID, std::move(data), row);
    });
}
