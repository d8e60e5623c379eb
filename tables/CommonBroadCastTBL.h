#pragma once
// CommonBroadCastTBL: the text of each announcement type (file "CommonBroadCast": TID, type,
// four columns not read, text id). The first row of a type wins; later ones are dropped.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class CommonBroadCastData {
public:
    int TID = 0;
    int broadCastType = 0;
    // Text id of the announcement's line.
    int stringNo = 0;
};

class CommonBroadCastTBL : public Singleton<CommonBroadCastTBL>, public ITable {
    friend class Singleton<CommonBroadCastTBL>;

public:
    // The row of the type; none after "[TBL] {0} : CommonBroadCast({1}) is not exists!".
    static const CommonBroadCastData* GetData(int broadCastType);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommonBroadCast"); }
    void Destroy() override { datas.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, CommonBroadCastData> datas;

private:
    CommonBroadCastTBL() = default;
};
