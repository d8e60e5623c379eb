#pragma once
// CommonSceneTypeTBL: the text id of each page kind (file "CommonSceneType": sceneType,
// sceneStringTID).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/CommonSceneType.h"
#include "tables/ITable.h"

#include <string>

class CommonSceneTypeData {
public:
    CommonSceneType sceneType = CommonSceneType::None;
    int sceneStringTID = 0;
};

class CommonSceneTypeTBL : public Singleton<CommonSceneTypeTBL>, public ITable {
    friend class Singleton<CommonSceneTypeTBL>;

public:
    // None after "[TBL] {0} : CommonSceneType({1}) is not exists!" ({1} the member name).
    static const CommonSceneTypeData* GetData(CommonSceneType sceneType);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommonSceneType"); }
    void Destroy() override { datas.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<CommonSceneType, CommonSceneTypeData> datas;

private:
    CommonSceneTypeTBL() = default;
};
