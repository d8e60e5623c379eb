/*
 * Loads the mission rewards into a list and finds one by a scan from the front, so among equal ids
 * the earliest row wins.
 */
#include "tables/MissionGamePlayRewardTBL.h"

#include "tables/TableLoad.h"

const MissionGamePlayRewardData* MissionGamePlayRewardTBL::GetData(int tID) {
    for (const MissionGamePlayRewardData& data : Inst().lstData)
        if (data.tID == tID) return &data;
    return nullptr;
}

bool MissionGamePlayRewardTBL::LoadData(const std::string& path, const std::string& file) {
    return TableLoad::EachRow(path, file, [this](const TableRow& row) {
        MissionGamePlayRewardData data;
        data.tID = row.Int(0);
        data.itemTID = row.Int(1);
        data.itemCount = row.Int(2);
        // Built from the two fields above, so they must be filled first.
        data.item = ItemUnitEx(data.itemTID, data.itemCount);
        lstData.push_back(std::move(data));
    });
}
