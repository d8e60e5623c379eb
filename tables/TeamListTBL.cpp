/*
 * Keeps each season's row in dicData and, per club, the newest of them in dicTeamGroupTID. Both
 * maps share ownership of the same immutable row objects, so they are filled and cleared together.
 * The lookups return raw pointers that stay valid only while a map still holds the row. Links to
 * the club and resource tables are not stored but resolved by id on demand.
 */
#include "tables/TeamListTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamResourceTBL.h"

const TeamGroupData* TeamListData::teamGroupData() const {
    // Searches the map directly rather than through TeamGroupTBL::GetData, so a missing club gives
    // null without an error line.
    return teamGroupTID < 1 ? nullptr : TeamGroupTBL::Inst().dicData.Find(teamGroupTID);
}

const TeamResourceData* TeamListData::teamResourceData() const { return TeamResourceTBL::Inst().dicData.Find(teamTID); }

const TeamListData* TeamListTBL::GetData(int teamTID) {
    const TeamListTBL& table = Inst();
    if (const auto* data = table.dicData.Find(teamTID)) return data->get();
    engine::Log::Error(engine::Format("[TBL] {0} : team.id({1}) is not exists!", table.ToString(), teamTID));
    return nullptr;
}

const TeamListData* TeamListTBL::GetDataByTeamGroupTID(int teamGroupTID) {
    const TeamListTBL& table = Inst();
    if (const auto* data = table.dicTeamGroupTID.Find(teamGroupTID)) return data->get();
    engine::Log::Error(engine::Format("[TBL] {0} : team.no({1}) is not exists!", table.ToString(), teamGroupTID));
    return nullptr;
}

const TeamListData* TeamListTBL::GetDataByYear(int teamGroupTID, int year) {
    const TeamListTBL& table = Inst();
    for (const auto& [id, data] : table.dicData)
        if (data->teamGroupTID == teamGroupTID && data->teamTID / 100 == year) return data.get();
    engine::Log::Error(
        engine::Format("[TBL] {0} : team.no({1} team.yaer{2}) is not exists!", table.ToString(), teamGroupTID, year));
    return nullptr;
}

std::string TeamListTBL::ToString() const {
    return engine::Format("TeamListTBL({0},{1})", static_cast<int>(dicData.Size()),
                          static_cast<int>(dicTeamGroupTID.Size()));
}

void TeamListTBL::Destroy() {
    dicTeamGroupTID.Clear();
    dicData.Clear();
}

bool TeamListTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        auto data = std::make_shared<TeamListData>();
        data->teamTID = row.Int(0);
        data->teamGroupTID = row.Int(1);
        data->foundationYear = row.Int(2);
        data->championshipCount = row.Int(3);
        data->teamUniform = row.Int(4);
        data->teamGround = row.Int(5);
        data->stadiumName = row.Int(6);
        data->stadiumLocation = row.Int(7);
        // Checked here for the miss lines; read by id later.
        TeamGroupTBL::GetData(data->teamGroupTID);
        // The results of both lookups are dropped, so a miss does not keep the row out.
        // TeamGroupTBL must be loaded first, or every club id from 1 up would be logged as
        // missing.
        TeamResourceTBL::GetData(data->teamTID);
        std::shared_ptr<const TeamListData> stored = data;
        TableLoad::AddUnique(dicData, data->teamTID, stored, row);
        // Per club the latest season, kept at the club's first place.
        auto* latest = dicTeamGroupTID.Find(data->teamGroupTID);
        // The year is the high part of the id, so within a club the larger id is the later season.
        // Rows 202207, 202407, 202307 leave 202407: the second replaces the first, and the third
        // is smaller and changes nothing.
        if (!latest)
            dicTeamGroupTID.Add(data->teamGroupTID, stored);
        else if ((*latest)->teamTID < data->teamTID)
            *latest = stored;
    });
}
