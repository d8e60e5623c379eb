#pragma once
// TeamCreateLineupTBL: the default lineup offered when a user picks a club (file
// "TeamCreateLineup": team id, card id, order index, field position). The load checks each card
// id against the player table and keeps the row; a lineup's cards are built from the player card
// tables on the first read of that lineup, in file order. From then on the lists and cards are
// the table's own, shared by every reader.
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
    // Every lineup by team id, in file order, with all its cards.
    static const engine::OrderedMap<int, TeamCreateLineupData>& GetDicData();
    static int Count() { return static_cast<int>(Inst().dicData.Size()); }
    // Appends to the team's lineup, after the cards of its rows.
    void AddPlayerData(int teamTID, std::shared_ptr<PlayerBase> card);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "TeamCreateLineup"); }
    void Destroy() override;
    bool LoadData(const std::string& path, const std::string& file);

private:
    // A loaded row, its card built on the first read of its lineup.
    struct LineupRow {
        int cardTID;
        int index;
        int position;
    };

    TeamCreateLineupTBL() = default;
    // The team's entry, created empty on its first row.
    TeamCreateLineupData& Lineup(int teamTID);
    // The lineup with the cards of its waiting rows built.
    TeamCreateLineupData& Built(TeamCreateLineupData& lineup);

    // Every team with a lineup is there from the load on.
    engine::OrderedMap<int, TeamCreateLineupData> dicData;
    // By team id: the rows of lineups not read yet, in file order.
    engine::OrderedMap<int, std::vector<LineupRow>> unbuilt;
};
