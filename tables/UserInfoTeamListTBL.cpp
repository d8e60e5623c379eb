/*
 * Reads the club rows into a list in file order and finds one by scanning for its id.
 */
#include "tables/UserInfoTeamListTBL.h"

#include "tables/TableLoad.h"

const UserInfoTeamListData* UserInfoTeamListTBL::GetData(int teamUID) {
    for (const UserInfoTeamListData& data : Inst().lstData)
        if (data.teamUID == teamUID) return &data;
    return nullptr;
}

bool UserInfoTeamListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        UserInfoTeamListData data;
        data.teamUID = row.Int(0);
        data.stringID = row.Int(1);
        data.icon = row.Text(2);
        // The move hands the icon text to the list; data is not read afterwards.
        lstData.push_back(std::move(data));
    });
}
