/*
 * Loads the price of each kind of profile change into dicData, keyed by that kind.
 */
#include "tables/UserInfoChangeTBL.h"

#include "tables/TableLoad.h"

std::string UserInfoChangeTBL::ToString() const {
    return engine::Format("UserInfoChangeTBL({0})", static_cast<int>(dicData.Size()));
}

bool UserInfoChangeTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        // Column 0 holds the enum's number, so a row starting with 2 is the price for Team;
        // renumbering the enum would change what the file means.
        auto kind = static_cast<UserInfoChangeData::Type>(row.Int(0));
        UserInfoChangeData data;
        data.cash_Type = row.Int(1);
        data.value = row.Int(2);
        TableLoad::AddUnique(dicData, kind, data, row);
    });
}
