/*
 * Holds the clubs twice: dicData owns the rows by id, and lstData points at those same rows in
 * file order. LoadData fills both together and Destroy empties both. The league filters and the
 * random draw walk or index the list, while lookups by id use the map.
 */
#include "tables/TeamGroupTBL.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tables/TableLoad.h"

const TeamGroupData* TeamGroupTBL::GetData(int teamGroupNo) {
    if (teamGroupNo < 1) return nullptr;
    const TeamGroupTBL& table = Inst();
    if (const TeamGroupData* data = table.dicData.Find(teamGroupNo)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : team({1}) is not exists!", table.ToString(), teamGroupNo));
    return nullptr;
}

std::vector<const TeamGroupData*> TeamGroupTBL::GetListDataByLeagueID(int league) {
    std::vector<const TeamGroupData*> list;
    // A league without clubs gives an empty list and no log line. The pointers refer to the
    // table's own rows, so they end with Destroy.
    for (const TeamGroupData* data : Inst().lstData)
        if (data->teamLeague == league) list.push_back(data);
    return list;
}

std::vector<int> TeamGroupTBL::GetTeamGroupIDsByLeagueID(int league) {
    std::vector<int> ids;
    for (const TeamGroupData* data : GetListDataByLeagueID(league)) ids.push_back(data->teamGroupNo);
    return ids;
}

int TeamGroupTBL::GetRandomKey() {
    const TeamGroupTBL& table = Inst();
    if (table.lstData.empty()) {
        engine::Log::Error(engine::Format("[TBL] {0} : no team to draw!", table.ToString()));
        return 0;
    }
    // Relies on Range leaving out its upper bound: with 10 clubs the valid indexes are 0 to 9, and
    // 10 would read past the end.
    int index = engine::Random::Range(0, static_cast<int>(table.lstData.size()));
    return table.lstData[static_cast<size_t>(index)]->teamGroupNo;
}

std::string TeamGroupTBL::ToString() const {
    return engine::Format("TeamGroupTBL({0},{1})", static_cast<int>(dicData.Size()), 0);
}

void TeamGroupTBL::Destroy() {
    // The list goes first, so it never holds pointers to rows already cleared.
    lstData.clear();
    dicData.Clear();
}

bool TeamGroupTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TeamGroupData data;
        data.teamGroupNo = row.Int(0);
        data.teamNameFullNo = row.Int(1);
        data.teamNameShortNo = row.Int(2);
        data.teamHometownNo = row.Int(3);
        data.teamTeamNameNo = row.Int(4);
        data.teamMainColorTID = row.Int(5);
        data.teamSubColorTID = row.Int(6);
        data.teamSymbolColorTID = row.Int(7);
        data.teamLeague = row.Int(8);
        data.teamDivision = row.Int(9);
        // Stores the address of the entry inside the map, not of the local data. The map must
        // therefore keep its entries in place while further rows are added.
        lstData.push_back(&TableLoad::AddUnique(dicData, data.teamGroupNo, data, row));
    });
}
