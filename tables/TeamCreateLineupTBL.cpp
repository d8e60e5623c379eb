/*
 * Keeps lineup rows as plain numbers at load and turns them into cards when a lineup is first
 * asked for. LoadData puts an empty entry in dicData and the rows in unbuilt, both under the team
 * id. The readers and AddPlayerData then pass through Built, which moves a team's rows from the
 * second map into cards in the first. The player table must be loaded before this one, since rows
 * whose card it lacks are dropped.
 */
#include "tables/TeamCreateLineupTBL.h"

#include "engine/core/Log.h"
#include "model/PlayerFactory.h"
#include "tables/PlayerTBL.h"
#include "tables/TableLoad.h"
#include "tables/TeamListTBL.h"

std::vector<std::shared_ptr<PlayerBase>>* TeamCreateLineupTBL::GetData(int teamGroupTID) {
    const TeamListData* team = nullptr;
    for (const auto& [id, data] : TeamListTBL::GetDicData(false))
        if (data->teamGroupTID == teamGroupTID) {
            // The first match in the list wins, so a club with several seasons gets the lineup of
            // the one listed first.
            team = data.get();
            break;
        }
    if (!team) return nullptr;
    TeamCreateLineupTBL& table = Inst();
    if (TeamCreateLineupData* lineup = table.dicData.Find(team->teamTID)) return &table.Built(*lineup).lstPlayerTIDs;
    engine::Log::Error(engine::Format("[TBL] {0} : team.id({1}) is not exists!", table.ToString(), teamGroupTID));
    return nullptr;
}

const engine::OrderedMap<int, TeamCreateLineupData>& TeamCreateLineupTBL::GetDicData() {
    TeamCreateLineupTBL& table = Inst();
    // Built changes the entries and erases from unbuilt only, so the map being walked keeps its
    // keys.
    for (auto& [teamTID, lineup] : table.dicData) table.Built(lineup);
    return table.dicData;
}

void TeamCreateLineupTBL::AddPlayerData(int teamTID, std::shared_ptr<PlayerBase> card) {
    // Waiting rows are built before the append; otherwise they would be added behind the new card
    // on the next read.
    Built(Lineup(teamTID)).lstPlayerTIDs.push_back(std::move(card));
}

TeamCreateLineupData& TeamCreateLineupTBL::Lineup(int teamTID) {
    if (TeamCreateLineupData* lineup = dicData.Find(teamTID)) return *lineup;
    TeamCreateLineupData created;
    created.teamTID = teamTID;
    dicData.Add(teamTID, std::move(created));
    return *dicData.Find(teamTID);
}

TeamCreateLineupData& TeamCreateLineupTBL::Built(TeamCreateLineupData& lineup) {
    std::vector<LineupRow>* rows = unbuilt.Find(lineup.teamTID);
    // No waiting rows means the lineup was built earlier or never had rows, so it is returned as
    // it stands.
    if (!rows) return lineup;
    for (const LineupRow& row : *rows) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(row.cardTID);
        if (!card) continue;
        card->SetPosition(static_cast<PlayerPosition>(row.position));
        card->SetIndex(row.index);
        lineup.lstPlayerTIDs.push_back(std::move(card));
    }
    // Erased only after the loop, because rows points into this map. Without the erase, the next
    // read would append the same cards again.
    unbuilt.Erase(lineup.teamTID);
    return lineup;
}

std::string TeamCreateLineupTBL::ToString() const {
    return engine::Format("TeamCreateLineupTBL({0})", static_cast<int>(dicData.Size()));
}

void TeamCreateLineupTBL::Destroy() {
    dicData.Clear();
    unbuilt.Clear();
}

bool TeamCreateLineupTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        const int teamTID = row.Int(0);
        const LineupRow lineup{row.Int(1), row.Byte(2), row.Byte(3)};
        // A card id without a player row builds no card (the player table logs it): the row is
        // left out rather than adding an empty slot.
        if (!PlayerTBL::GetData(lineup.cardTID)) return;
        // Reached only for a row that is kept, so a team whose rows are all left out has no entry
        // and GetData reports it as missing.
        Lineup(teamTID);
        unbuilt[teamTID].push_back(lineup);
    });
}
