#pragma once
// UserInfoProfileTBL: the profile images and the tier each needs, in file order (file
// "UserInfoProfileTBL"). The file's type 1 (an image for everyone) is stored as 0, any other
// value v as v - 1.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class UserInfoProfileData {
public:
    int profileID = 0;
    int type = 0;
    int userTier_Grade = 0;
    int userTier_Level = 0;
    std::string profile_Icon;
};

class UserInfoProfileTBL : public Singleton<UserInfoProfileTBL>, public ITable {
    friend class Singleton<UserInfoProfileTBL>;

public:
    // The first row with that id; none without a log line.
    static const UserInfoProfileData* GetData(int profileID);
    static const std::vector<UserInfoProfileData>& GetList() { return Inst().lstData; }

    std::string ToString() const override { return "UserInfoProfileTBL"; }
    bool Initialize() override { return LoadData("TBL", "UserInfoProfileTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<UserInfoProfileData> lstData;

private:
    UserInfoProfileTBL() = default;
};
