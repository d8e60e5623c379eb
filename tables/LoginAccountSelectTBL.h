#pragma once
// LoginAccountSelectTBL: the sign-in choices of the login screen, in file order (file
// "LoginAccountSelect"). The flags are true for a cell above 0.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class LoginAccountSelectData {
public:
    int TID = 0;
    std::string iconRescName;
    std::string buttonName; // shown as it stands
    bool isActive = false;
    bool isAlertActive = false;
};

class LoginAccountSelectTBL : public Singleton<LoginAccountSelectTBL>, public ITable {
    friend class Singleton<LoginAccountSelectTBL>;

public:
    static int Count() { return static_cast<int>(Inst().datas.size()); }
    // The first row with that id; miss: "[TBL] {0} : TID({1}) is not exists!".
    static const LoginAccountSelectData* GetData(int tid);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "LoginAccountSelect"); }
    void Destroy() override { datas.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<LoginAccountSelectData> datas;

private:
    LoginAccountSelectTBL() = default;
};
