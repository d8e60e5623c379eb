/*
 * Loads one text id per card group into a map by tID; with no getter here, readers go to dicData
 * directly and handle a missing id themselves.
 */
#include "tables/PlayerDefineGroupTBL.h"

#include "tables/TableLoad.h"

std::string PlayerDefineGroupTBL::ToString() const {
    return engine::Format("PlayerDefineGroupTBL({0})", static_cast<int>(dicData.Size()));
}

bool PlayerDefineGroupTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        PlayerDefineGroupData data;
        data.tID = row.Int(0);
        data.groupStringID = row.Int(1);
        TableLoad::AddUnique(dicData, data.tID, data, row);
    });
}
