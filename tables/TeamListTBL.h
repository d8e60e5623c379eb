#pragma once
// TeamListTBL: one row per club and season (file "TeamList"; team id = season year x 100 + club
// id), with its club and emblem rows by id; and per club the row of its latest season.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <memory>
#include <string>

class TeamGroupData;
class TeamResourceData;

class TeamListData {
public:
    int teamTID = 0;
    int teamGroupTID = 0;
    int foundationYear = 0;
    int championshipCount = 0;
    int teamUniform = 0;
    int teamGround = 0;
    int stadiumName = 0;
    int stadiumLocation = 0;
    // The club's and emblem's rows as their tables hold them now, or none: looked up by id on
    // each call, so a reload of either table (or a failed reload of this one) leaves none stale.
    const TeamGroupData* teamGroupData() const;
    const TeamResourceData* teamResourceData() const;
};

class TeamListTBL : public Singleton<TeamListTBL>, public ITable {
    friend class Singleton<TeamListTBL>;

public:
    using Rows = engine::OrderedMap<int, std::shared_ptr<const TeamListData>>;

    // Miss: "[TBL] {0} : team.id({1}) is not exists!".
    static const TeamListData* GetData(int teamTID);
    // The club's latest season; miss: "[TBL] {0} : team.no({1}) is not exists!".
    static const TeamListData* GetDataByTeamGroupTID(int teamGroupTID);
    // The first season in file order of the club in that year; miss:
    // "[TBL] {0} : team.no({1} team.yaer{2}) is not exists!".
    static const TeamListData* GetDataByYear(int teamGroupTID, int year);
    // The latest season of each club when the flag is set, else every team.
    static const Rows& GetDicData(bool byTeamGroup) { return byTeamGroup ? Inst().dicTeamGroupTID : Inst().dicData; }
    static int Count() { return static_cast<int>(Inst().dicData.Size()); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamList"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

    Rows dicData;
    Rows dicTeamGroupTID;

private:
    TeamListTBL() = default;
};
