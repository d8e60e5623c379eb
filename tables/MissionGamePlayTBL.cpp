/*
 * Keeps each mission once, in a map by id, and beside it a list of pointers to the same rows in
 * load order. GetData goes through the map and GetListByInning walks the list, so both hand out
 * the same objects.
 */
#include "tables/MissionGamePlayTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

const MissionGamePlayData* MissionGamePlayTBL::GetData(int tID) {
    const MissionGamePlayTBL& table = Inst();
    if (const MissionGamePlayData* data = table.dicData.Find(tID)) return data;
    engine::Log::Error(engine::Format("[TBL] {0} : id({1}) is not exists!", table.ToString(), tID));
    return nullptr;
}

// An inning without missions gives an empty list and no log line.
std::vector<const MissionGamePlayData*> MissionGamePlayTBL::GetListByInning(int inning) {
    std::vector<const MissionGamePlayData*> list;
    for (const MissionGamePlayData* data : Inst().lstData)
        if (data->inning == inning) list.push_back(data);
    return list;
}

std::string MissionGamePlayTBL::ToString() const {
    return engine::Format("MissionGamePlayTBL({0})", static_cast<int>(dicData.Size()));
}

void MissionGamePlayTBL::Destroy() {
    // The pointers go before the rows they point to.
    lstData.clear();
    dicData.Clear();
}

bool MissionGamePlayTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        MissionGamePlayData data;
        data.tID = row.Int(0);
        data.modeType = row.Int(1);
        data.inning = row.Int(2);
        data.group = row.Int(3);
        data.difficulty = row.Int(4);
        data.desc = row.Int(5);
        data.type = row.Int(6);
        data.count = row.Int(7);
        data.givePercent = row.Int(8);
        data.rewardTID = row.Int(9);
        // The list takes the address of the row kept in the map, not of the local copy, and so
        // relies on the map leaving its rows in place as more are added.
        lstData.push_back(&TableLoad::AddUnique(dicData, data.tID, data, row));
    });
}
