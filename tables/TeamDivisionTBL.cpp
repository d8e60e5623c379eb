/*
 * Loads the division rows into dicData and looks them up by division through the singleton,
 * logging a miss for ids from 1 up.
 */
#include "tables/TeamDivisionTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const TeamDivisionData* TeamDivisionTBL::GetData(int teamDivision) {
    if (teamDivision < 1) return nullptr;
    const TeamDivisionTBL& table = Inst();
    if (const TeamDivisionData* data = table.dicData.Find(teamDivision)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : team({1}) is not exists!", table.ToString(), teamDivision));
    return nullptr;
}

std::string TeamDivisionTBL::ToString() const {
    return engine::Format("TeamDivisionTBL({0})", static_cast<int>(dicData.Size()));
}

bool TeamDivisionTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        TeamDivisionData data;
        data.teamDivision = row.Int(0);
        data.teamTID = row.Int(1);
        // The key is the division, not the team: rows (1, 7) and (2, 7) give two entries naming
        // the same team.
        TableLoad::AddUnique(dicData, data.teamDivision, data, row);
    });
}
