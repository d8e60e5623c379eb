#pragma once
// ServerAlertStringTBL: the alert text of each server result code, one language
// (file "ServerAlertString": TID, value, type; type is stored and not used).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <unordered_map>

class ServerAlertStringData {
public:
    int TID = 0;
    std::string value;
    int type = 0;
};

class ServerAlertStringTBL : public Singleton<ServerAlertStringTBL>, public ITable {
    friend class Singleton<ServerAlertStringTBL>;

public:
    // The alert text; empty after "[TBL] {0} : ServerAlertString({1}) is not exists!" when missing.
    static std::string GetString(int errCode);
    static const ServerAlertStringData* GetData(int errCode);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "ServerAlertString"); }
    void Destroy() override { dicData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::unordered_map<int, ServerAlertStringData> dicData;

private:
    ServerAlertStringTBL() = default;
};
