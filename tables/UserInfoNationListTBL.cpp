/*
 * Keeps the nations in a list in file order and searches it from the front, by nation id or by
 * region code.
 */
#include "tables/UserInfoNationListTBL.h"

#include "tables/TableLoad.h"

const UserInfoNationListData* UserInfoNationListTBL::GetData(int nationID) {
    for (const UserInfoNationListData& data : Inst().lstData)
        if (data.nationID == nationID) return &data;
    return nullptr;
}

// The comparison is case-sensitive, so "kr" does not find a row with "KR". Callers have to treat 0
// as no nation.
int UserInfoNationListTBL::GetNationTIDByRegionName(const std::string& name) {
    for (const UserInfoNationListData& data : Inst().lstData)
        if (data.twoLetterISORegionName == name) return data.nationID;
    return 0;
}

bool UserInfoNationListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        UserInfoNationListData data;
        data.nationID = row.Int(0);
        data.stringID = row.Int(1);
        data.icon = row.Text(2);
        data.twoLetterISORegionName = row.Text(3);
        lstData.push_back(std::move(data));
    });
}
