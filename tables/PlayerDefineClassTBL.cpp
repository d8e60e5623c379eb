/*
 * Loads card class names into a map for lookup by id and into a list for walking them in file
 * order. The two hold separate copies of each row, so a change in one doesn't show in the other.
 */
#include "tables/PlayerDefineClassTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const PlayerDefineClassData* PlayerDefineClassTBL::GetData(int tID) {
    const PlayerDefineClassTBL& table = Inst();
    if (const PlayerDefineClassData* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : TID({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

std::string PlayerDefineClassTBL::ToString() const {
    return engine::Format("PlayerDefineClassTBL({0})", static_cast<int>(dicData.Size()));
}

void PlayerDefineClassTBL::Destroy() {
    dicData.Clear();
    lst.clear();
}

bool PlayerDefineClassTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineClassData data;
        data.tID = row.Int(0);
        data.name = row.Text(1);
        TableLoad::AddUnique(dicData, data.tID, data, row);
        // The move has to come last: the map got its copy from data in the line before, and moving
        // first could leave it an empty name.
        lst.push_back(std::move(data));
    });
}
