/*
 * Reads the top-bar layout rows into a map keyed by scene type and answers lookups through the
 * singleton. LoadData has to fill the map first; until then GetData logs an error and returns null
 * for any scene type, so callers must test the pointer.
 */
#include "tables/CommonTopMenuTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

namespace {

bool Flag(const TableRow& row, int column) { return row.Byte(column) == 1; }

} // namespace

const CommonTopMenuData* CommonTopMenuTBL::GetData(CommonSceneType sceneType) {
    const CommonTopMenuTBL& table = Inst();
    if (const CommonTopMenuData* data = table.datas.Find(sceneType)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : CommonTopMenuData({1}) is not exists!", table.ToString(), sceneType));
    return nullptr;
}

std::string CommonTopMenuTBL::ToString() const {
    return engine::Format("CommonTopMenuTBL({0})", static_cast<int>(datas.Size()));
}

bool CommonTopMenuTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        CommonTopMenuData data;
        data.sceneType = static_cast<CommonSceneType>(row.Int(0));
        data.isActiveUserInfo = Flag(row, 1);
        data.isActiveBackBtn = Flag(row, 2);
        data.isActiveNaviName = Flag(row, 3);
        data.naviNameStringTID = row.Int(4);
        data.isActiveGameMoney = Flag(row, 5);
        data.isActiveCash = Flag(row, 6);
        data.isActiveHomeBtn = Flag(row, 7);
        data.isActiveQuickBtn = Flag(row, 8);
        data.isActiveContentItem = Flag(row, 9);
        // Cells 10 to 19 are read up to the first 0: the cells 7, 9, 0, 4 give the ids 7 and 9,
        // and the 4 is never looked at.
        for (int i = 0; i < CommonTopMenuData::kMaxContentItems; ++i) {
            const int item = row.Int(10 + i);
            if (item == 0) break;
            data.lstContentItems.push_back(item);
        }
        // Moving the row leaves its enum key unchanged, so the order in which these arguments are
        // evaluated does not matter.
        TableLoad::AddUnique(datas, data.sceneType, std::move(data), row);
    });
}
