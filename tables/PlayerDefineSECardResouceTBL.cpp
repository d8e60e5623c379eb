/*
 * Looks up card frame rows by a pair of ids. The list is searched from the front and both ids must
 * match, so with rows (3, 1) and (3, 2) a call for kind 3, title 2 passes over the first. There is
 * no fallback to a row with the same kind, so callers must handle null.
 */
#include "tables/PlayerDefineSECardResouceTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefineSECardResouceData* PlayerDefineSECardResouceTBL::GetData(int kindID, int titleID) {
    const PlayerDefineSECardResouceTBL& table = Inst();
    for (const PlayerDefineSECardResouceData& data : table.lstData)
        if (data.kindID == kindID && data.titleID == titleID) return &data;
    engine::Log::Info(
        engine::Format("[TBL] {0} : kind({1}), title({2}) is not exists!", table.ToString(), kindID, titleID));
    return nullptr;
}

std::string PlayerDefineSECardResouceTBL::ToString() const {
    return engine::Format("PlayerDefineSECardResouceTBL({0})", static_cast<int>(lstData.size()));
}

bool PlayerDefineSECardResouceTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineSECardResouceData data;
        data.kindID = row.Int(0);
        data.titleID = row.Int(1);
        data.bgFrontIconName = row.Text(2);
        data.bgBackIconName = row.Text(3);
        data.effName = row.Text(4);
        lstData.push_back(std::move(data));
    });
}
