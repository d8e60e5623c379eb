#include "tables/TeamCreateLineupTBL.h"

#include "engine/core/Log.h"
#include "model/PlayerFactory.h"
#include "tables/TableLoad.h"
#include "tables/TeamListTBL.h"

std::vector<std::shared_ptr<PlayerBase>>* TeamCreateLineupTBL::GetData(int teamGroupTID) {
    const TeamListData* team = nullptr;
    for (const auto& [id, data] : TeamListTBL::GetDicData(false))
        if (data->teamGroupTID == teamGroupTID) {
            team = data.get();
            break;
        }
    if (!team) return nullptr;
    TeamCreateLineupTBL& table = Inst();
    if (TeamCreateLineupData* lineup = table.dicData.Find(team->teamTID)) return &lineup->lstPlayerTIDs;
    engine::Log::Error(engine::Format("[TBL] {0} : team.id({1}) is not exists!", table.ToString(), teamGroupTID));
    return nullptr;
}

void TeamCreateLineupTBL::AddPlayerData(int teamTID, std::shared_ptr<PlayerBase> card) {
    TeamCreateLineupData* lineup = dicData.Find(teamTID);
    if (!lineup) {
        TeamCreateLineupData created;
        created.teamTID = teamTID;
        dicData.Add(teamTID, std::move(created));
        lineup = dicData.Find(teamTID);
    }
    lineup->lstPlayerTIDs.push_back(std::move(card));
}

std::string TeamCreateLineupTBL::ToString() const {
    return engine::Format("TeamCreateLineupTBL({0})", static_cast<int>(dicData.Size()));
}

bool TeamCreateLineupTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        int teamTID = row.Int(0);
        int cardTID = row.Int(1);
        int index = row.Byte(2);
        int position = row.Byte(3);
        // A card id without a player row builds no card (the player table logs it): the row is
        // left out rather than adding an empty slot.
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
        if (!card) return;
        card->SetPosition(static_cast<PlayerPosition>(position));
        card->SetIndex(index);
        AddPlayerData(teamTID, std::move(card));
    });
}
