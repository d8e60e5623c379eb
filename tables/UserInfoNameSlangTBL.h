#pragma once
// UserInfoNameSlangTBL: a forbidden-word list in file order (file "UserInfoNameSlangTBL": TID, value).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class UserInfoNameSlangData {
public:
    int TID = 0;
    std::string value;
};

class UserInfoNameSlangTBL : public Singleton<UserInfoNameSlangTBL>, public ITable {
    friend class Singleton<UserInfoNameSlangTBL>;

public:
    // True when the text contains any word of the list (exact, case-sensitive substring).
    static bool IsContain(const std::string& text);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "UserInfoNameSlangTBL"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<UserInfoNameSlangData> lstData;

private:
    UserInfoNameSlangTBL() = default;
};
