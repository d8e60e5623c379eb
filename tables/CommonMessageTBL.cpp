/*
 * Loads notification messages into a hash map and returns a pointer to the stored row for a kind.
 * The pointer survives later insertions, since unordered_map keeps its elements in place, but not
 * Destroy.
 */
#include "tables/CommonMessageTBL.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const CommonMessageData* CommonMessageTBL::GetData(int messageType) {
    const CommonMessageTBL& table = Inst();
    auto it = table.datas.find(messageType);
    if (it != table.datas.end()) return &it->second;
    engine::Log::Error(engine::Format("[TBL] {0} : CommonMessage({1}) is not exists!", table.ToString(), messageType));
    return nullptr;
}

std::string CommonMessageTBL::ToString() const {
    return engine::Format("CommonMessageTBL({0})", static_cast<int>(datas.size()));
}

bool CommonMessageTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        CommonMessageData data;
        data.TID = row.Int(0);
        data.messageType = row.Int(1);
        data.titleStringTID = row.Int(2);
        data.descStringTID = row.Int(3);
        data.iconName = row.Text(4);
        data.moveSceneTID = row.Int(5);
        // Keyed by messageType, so two rows with different TIDs still collide when their kind is
        // the same. The move may take iconName but leaves the int key intact.
        TableLoad::AddUnique(datas, data.messageType, std::move(data), row);
    });
}
