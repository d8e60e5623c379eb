/*
 * Fills the profile list, one entry per file row, and finds an entry by scanning that list from
 * the front.
 */
#include "tables/UserInfoProfileTBL.h"

#include "tables/TableLoad.h"

const UserInfoProfileData* UserInfoProfileTBL::GetData(int profileID) {
    // The pointer handed out aims into lstData, so it holds only until the list is next changed.
    for (const UserInfoProfileData& data : Inst().lstData)
        if (data.profileID == profileID) return &data;
    return nullptr;
}

bool UserInfoProfileTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        UserInfoProfileData data;
        data.profileID = row.Int(0);
        data.type = row.Int(1) - 1;
        data.userTier_Grade = row.Int(2);
        data.userTier_Level = row.Int(3);
        data.profile_Icon = row.Text(4);
        lstData.push_back(std::move(data));
    });
}
