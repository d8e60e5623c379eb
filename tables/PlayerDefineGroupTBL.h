#pragma once
// PlayerDefineGroupTBL: card group name text ids (file "PlayerDefineGroup"). Not registered and
// without lookups of its own.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class PlayerDefineGroupData {
public:
    int tID = 0;
    int groupStringID = 0;
};

class PlayerDefineGroupTBL : public Singleton<PlayerDefineGroupTBL>, public ITable {
    friend class Singleton<PlayerDefineGroupTBL>;

public:
    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineGroup"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, PlayerDefineGroupData> dicData;

private:
    PlayerDefineGroupTBL() = default;
};
