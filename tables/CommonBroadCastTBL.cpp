/*
 * Loads announcement rows keyed by type, not by TID, and looks them up through the singleton,
 * logging an error when a type has no row.
 */
#include "tables/CommonBroadCastTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const CommonBroadCastData* CommonBroadCastTBL::GetData(int broadCastType) {
    const CommonBroadCastTBL& table = Inst();
    if (const CommonBroadCastData* data = table.datas.Find(broadCastType)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : CommonBroadCast({1}) is not exists!", table.ToString(), broadCastType));
    return nullptr;
}

std::string CommonBroadCastTBL::ToString() const {
    return engine::Format("CommonBroadCastTBL({0})", static_cast<int>(datas.Size()));
}

bool CommonBroadCastTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        CommonBroadCastData data;
        data.TID = row.Int(0);
        data.broadCastType = row.Int(1);
        data.stringNo = row.Int(6);
        // Tested before adding, so that a repeated type is skipped quietly: of two rows with type
        // 4, the one read first stays and loading goes on.
        if (!datas.Contains(data.broadCastType)) datas.Add(data.broadCastType, data);
    });
}
