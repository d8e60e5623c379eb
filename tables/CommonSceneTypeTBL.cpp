/*
 * Loads the text id of each page kind and looks it up by CommonSceneType, with an error log and a
 * null result when the kind has no row.
 */
#include "tables/CommonSceneTypeTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const CommonSceneTypeData* CommonSceneTypeTBL::GetData(CommonSceneType sceneType) {
    const CommonSceneTypeTBL& table = Inst();
    if (const CommonSceneTypeData* data = table.datas.Find(sceneType)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : CommonSceneType({1}) is not exists!", table.ToString(), sceneType));
    return nullptr;
}

std::string CommonSceneTypeTBL::ToString() const {
    return engine::Format("CommonSceneTypeTBL({0})", static_cast<int>(datas.Size()));
}

bool CommonSceneTypeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        CommonSceneTypeData data;
        // The column holds the member's number, not its name: 1000 becomes
        // TeamManage_Roster_Batter.
        data.sceneType = static_cast<CommonSceneType>(row.Int(0));
        data.sceneStringTID = row.Int(1);
        TableLoad::AddUnique(datas, data.sceneType, std::move(data), row);
    });
}
