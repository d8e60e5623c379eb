#pragma once
// CommonMessageTBL: the notification message rows, keyed by notification kind
// (column 1, a GameNotiType value), not by TID. File "CommonMessage": TID, messageType,
// titleStringTID, descStringTID, iconName, moveSceneTID.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <unordered_map>

class CommonMessageData {
public:
    int TID = 0;
    int messageType = 0;
    int titleStringTID = 0;
    int descStringTID = 0;
    std::string iconName;
    int moveSceneTID = 0;
};

class CommonMessageTBL : public Singleton<CommonMessageTBL>, public ITable {
    friend class Singleton<CommonMessageTBL>;

public:
    // The row of a notification kind; none after "[TBL] {0} : CommonMessage({1}) is not exists!".
    static const CommonMessageData* GetData(int messageType);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommonMessage"); }
    void Destroy() override { datas.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::unordered_map<int, CommonMessageData> datas;

private:
    CommonMessageTBL() = default;
};
