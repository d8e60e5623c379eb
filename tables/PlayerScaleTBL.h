#pragma once
// PlayerScaleTBL: body scale sets by id (file "PlayerScale": id, body type, description, bone
// count N, then N bones of name, position, rotation and scale; 4 + 10N cells).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class PlayerScaleDataItem {
public:
    std::string name;
    engine::Vector3 position;
    engine::Vector3 rotation;
    engine::Vector3 scale;
};

class PlayerScaleData {
public:
    int TID = 0;
    int type = 0; // a bodyType
    std::string desc;
    int dataCount = 0;
    std::vector<PlayerScaleDataItem> boneData;
};

class PlayerScaleTBL : public Singleton<PlayerScaleTBL>, public ITable {
    friend class Singleton<PlayerScaleTBL>;

public:
    // True and the set; false and none without a log line.
    static bool GetData(int tid, const PlayerScaleData*& data);
    static const engine::OrderedMap<int, PlayerScaleData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerScale"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerScaleData> dicData;

private:
    PlayerScaleTBL() = default;
};
