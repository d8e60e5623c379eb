#pragma once
// UserInfoChangeTBL: the price of changing the team name, the club or the nation (file
// "UserInfoChangeTBL": change kind, currency, price).
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class UserInfoChangeData {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (TeamName, 1), (Team, 2), (Nation, 3), (Max, 4))

    int cash_Type = 0; // a MoneyType
    int value = 0;
};

class UserInfoChangeTBL : public Singleton<UserInfoChangeTBL>, public ITable {
    friend class Singleton<UserInfoChangeTBL>;

public:
    // None without a log line.
    static const UserInfoChangeData* GetData(UserInfoChangeData::Type kind) { return Inst().dicData.Find(kind); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "UserInfoChangeTBL"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<UserInfoChangeData::Type, UserInfoChangeData> dicData;

private:
    UserInfoChangeTBL() = default;
};
