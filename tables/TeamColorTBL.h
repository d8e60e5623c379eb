#pragma once
// TeamColorTBL: the team colour palette (file "TeamColor": id, name, red, green, blue as floats,
// stored as read with alpha 1).
#include "common/Singleton.h"
#include "engine/core/Color.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TeamColorData {
public:
    int nColorTID = 0;
    std::string szColorName;
    engine::Color color;
};

class TeamColorTBL : public Singleton<TeamColorTBL>, public ITable {
    friend class Singleton<TeamColorTBL>;

public:
    // None without a log line for id 0; miss: "[TBL] {0} : color({1}) is not exists!".
    static const TeamColorData* GetData(int nColorTID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamColor"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamColorData> dicData;

private:
    TeamColorTBL() = default;
};
