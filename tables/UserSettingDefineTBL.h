#pragma once
// UserSettingDefineTBL: six default account settings, one value per line (file
// "UserSettingDefine"); another number of lines loads nothing.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

ENGINE_ENUM(UserSettingDefineData, (NameCharacterCountMin, 0), (NameCharacterCountMax, 1), (NameChangeLimit, 2),
            (NameChangeFreeCount, 3), (NameChangeNeedType, 4), (NameChangeNeedValue, 5), (Max, 6))

class UserSettingDefineTBL : public Singleton<UserSettingDefineTBL>, public ITable {
    friend class Singleton<UserSettingDefineTBL>;

public:
    // Not below the count: "[TBL] {0} : rule({1}) find failed!" and 0.
    static int GetData(UserSettingDefineData index);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "UserSettingDefine"); }
    void Destroy() override { data.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<int> data;

private:
    UserSettingDefineTBL() = default;
};
