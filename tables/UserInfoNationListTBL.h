#pragma once
// UserInfoNationListTBL: the nations with their name text, flag image and two-letter region
// code, in file order (file "UserInfoNationListTBL").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class UserInfoNationListData {
public:
    int nationID = 0;
    int stringID = 0;
    std::string icon;
    std::string twoLetterISORegionName;
};

class UserInfoNationListTBL : public Singleton<UserInfoNationListTBL>, public ITable {
    friend class Singleton<UserInfoNationListTBL>;

public:
    // The first row with that id; none without a log line.
    static const UserInfoNationListData* GetData(int nationID);
    static const std::vector<UserInfoNationListData>& GetList() { return Inst().lstData; }
    // The nation of the first row whose region code equals the name exactly; 0 when none.
    static int GetNationTIDByRegionName(const std::string& name);

    std::string ToString() const override { return "UserInfoNationListTBL"; }
    bool Initialize() override { return LoadData("TBL", "UserInfoNationListTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<UserInfoNationListData> lstData;

private:
    UserInfoNationListTBL() = default;
};
