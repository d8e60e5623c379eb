#pragma once
// TeamDivisionTBL: the division rows (file "TeamDivision": division, team id).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TeamDivisionData {
public:
    int teamDivision = 0;
    int teamTID = 0;
};

class TeamDivisionTBL : public Singleton<TeamDivisionTBL>, public ITable {
    friend class Singleton<TeamDivisionTBL>;

public:
    // None without a log line for an id below 1; miss: "[TBL] {0} : team({1}) is not exists!".
    static const TeamDivisionData* GetData(int teamDivision);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamDivision"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamDivisionData> dicData;

private:
    TeamDivisionTBL() = default;
};
