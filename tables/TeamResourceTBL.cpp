/*
 * Keeps the emblem names of teams in dicData, filled row by row by LoadData. One lookup goes by
 * the table's key, the team id, and logs a miss; the other searches by club id and stays silent.
 * Both return pointers to the stored records, which Destroy clears.
 */
#include "tables/TeamResourceTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const TeamResourceData* TeamResourceTBL::GetData(int teamTID) {
    const TeamResourceTBL& table = Inst();
    if (const TeamResourceData* data = table.dicData.Find(teamTID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : team.id({1}) is not exists!", table.ToString(), teamTID));
    return nullptr;
}

// The club id is not the key, so this walks the rows until one matches. Several teams may share a
// club; with teams 11 and 12 both in club 1, the one stored first is returned.
const TeamResourceData* TeamResourceTBL::GetDataByTeamGroupTID(int teamGroupTID) {
    for (const auto& [id, data] : Inst().dicData)
        if (data.teamGroupTID == teamGroupTID) return &data;
    return nullptr;
}

std::string TeamResourceTBL::ToString() const {
    return engine::Format("TeamResourceTBL({0})", static_cast<int>(dicData.Size()));
}

bool TeamResourceTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TeamResourceData data;
        data.teamTID = row.Int(0);
        data.teamGroupTID = row.Int(1);
        data.emblem_32 = row.Text(2);
        data.emblem_64 = row.Text(3);
        data.emblem_256 = row.Text(4);
        data.emblem_256_P = row.Text(5);
        TableLoad::AddUnique(dicData, data.teamTID, std::move(data), row);
    });
}
