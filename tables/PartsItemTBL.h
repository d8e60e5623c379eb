#pragma once
// PartsItemTBL: every appearance part by part id (file "PartsItem": id, name, kind, skin value,
// resource tag).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PartsItemData {
public:
    int TID = 0;
    std::string name;
    int type = 0; // a partsType
    int racevalue = 0;
    std::string resource;
};

class PartsItemTBL : public Singleton<PartsItemTBL>, public ITable {
    friend class Singleton<PartsItemTBL>;

public:
    // Miss: "[TBL] {0} : partsitem({1}) is not exists!".
    static const PartsItemData* GetData(int tid);
    static const engine::OrderedMap<int, PartsItemData>& GetDicData() { return Inst().dicData; }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PartsItem"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PartsItemData> dicData;

private:
    PartsItemTBL() = default;
};
