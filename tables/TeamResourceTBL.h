#pragma once
// TeamResourceTBL: the emblem image names of each season team (file "TeamResource").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TeamResourceData {
public:
    int teamTID = 0;
    int teamGroupTID = 0;
    std::string emblem_32;
    std::string emblem_64;
    std::string emblem_256;
    std::string emblem_256_P;
};

class TeamResourceTBL : public Singleton<TeamResourceTBL>, public ITable {
    friend class Singleton<TeamResourceTBL>;

public:
    // Miss: "[TBL] {0} : team.id({1}) is not exists!".
    static const TeamResourceData* GetData(int teamTID);
    // The first row of the club in file order; none without a log line.
    static const TeamResourceData* GetDataByTeamGroupTID(int teamGroupTID);
    static int Count() { return static_cast<int>(Inst().dicData.Size()); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamResource"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamResourceData> dicData;

private:
    TeamResourceTBL() = default;
};
