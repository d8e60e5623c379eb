#pragma once
// UserInfoTeamListTBL: the clubs of the club change list, in file order (file
// "UserInfoTeamListTBL").
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class UserInfoTeamListData {
public:
    int teamUID = 0;
    int stringID = 0;
    std::string icon;
};

class UserInfoTeamListTBL : public Singleton<UserInfoTeamListTBL>, public ITable {
    friend class Singleton<UserInfoTeamListTBL>;

public:
    // The first row with that id; none without a log line.
    static const UserInfoTeamListData* GetData(int teamUID);
    static const std::vector<UserInfoTeamListData>& GetList() { return Inst().lstData; }

    std::string ToString() const override { return "UserInfoTeamListTBL"; }
    bool Initialize() override { return LoadData("TBL", "UserInfoTeamListTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<UserInfoTeamListData> lstData;

private:
    UserInfoTeamListTBL() = default;
};
