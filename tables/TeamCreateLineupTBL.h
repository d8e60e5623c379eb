#pragma once
// TeamCreateLineupTBL: the default lineup offered when a user picks a club (file
// "TeamCreateLineup": team id, card id, order index, field position), built into cards at load.
// The lists and cards are the table's own, shared by every reader.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <memory>
#include <string>
#include <vector>

class PlayerBase;

class TeamCreateLineupData {
public:
    int teamTID = 0;
    std::vector<std::shared_ptr<PlayerBase>> lstPlayerTIDs;
};

class TeamCreateLineupTBL : public Singleton<TeamCreateLineupTBL>, public ITable {
    friend class Singleton<TeamCreateLineupTBL>;

public:
    // The lineup of the club's first season in the team list; none without a log line when the
    // club has no team, else miss: "[TBL] {0} : team.id({1}) is not exists!" with the club id.
    static std::vector<std::shared_ptr<PlayerBase>>* GetData(int teamGroupTID);
    static int Count() { return static_cast<int>(Inst().dicData.Size()); }
    void AddPlayerData(int teamTID, std::shared_ptr<PlayerBase> card);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamCreateLineup"); }
    void Destroy() override { dicData.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, TeamCreateLineupData> dicData;

private:
    TeamCreateLineupTBL() = default;
};
