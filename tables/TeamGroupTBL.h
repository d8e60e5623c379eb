#pragma once
// TeamGroupTBL: the clubs (team groups, ids below 100) with their name texts, colours, league
// (1 Ost, 2 Yvo) and division (1 to 3), by id and in file order (file "TeamGroup").
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class TeamGroupData {
public:
    int teamGroupNo = 0;
    int teamNameFullNo = 0;
    int teamNameShortNo = 0;
    int teamHometownNo = 0;
    int teamTeamNameNo = 0;
    int teamMainColorTID = 0;
    int teamSubColorTID = 0;
    int teamSymbolColorTID = 0;
    int teamLeague = 0;
    int teamDivision = 0;
};

class TeamGroupTBL : public Singleton<TeamGroupTBL>, public ITable {
    friend class Singleton<TeamGroupTBL>;

public:
    // None without a log line for an id below 1; miss: "[TBL] {0} : team({1}) is not exists!".
    static const TeamGroupData* GetData(int teamGroupNo);
    static const engine::OrderedMap<int, TeamGroupData>& GetData() { return Inst().dicData; }
    static const std::vector<const TeamGroupData*>& GetListData() { return Inst().lstData; }
    static std::vector<const TeamGroupData*> GetListDataByLeagueID(int league);
    static std::vector<int> GetTeamGroupIDsByLeagueID(int league);
    // A group id drawn uniformly with the engine's random source; 0 (after an error line) when
    // the table holds no group.
    static int GetRandomKey();

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamGroup"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamGroupData> dicData;
    std::vector<const TeamGroupData*> lstData;

private:
    TeamGroupTBL() { lstData.reserve(36); }
};
