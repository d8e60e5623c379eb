/*
 * Loads the ranking-point achievements and looks them up by a player's points, either the highest
 * one reached or all of them. Find depends on the rows being in ascending order, while FindAll
 * tests each row by itself. Both return pointers into the shared list, valid only until it
 * changes.
 */
#include "tables/AchievementsTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string AchievementsData::ToString() const {
    return "[AchievementsData]\n" + engine::Format("uid : {0}, rankingPoint : {1}, itemUID : {2}, itemQt : {3}", uid,
                                                   rankingPoint, itemUID, itemQt);
}

// With rows at 100, 200 and 300 points, 250 returns the 200 row, 300 the 300 row and 50 null.
const AchievementsData* AchievementsTBL::Find(int rankingPoint) {
    const AchievementsData* reached = nullptr;
    for (const AchievementsData& data : Inst().lstData) {
        // Stops at the first row out of reach, so a cheaper row placed after a dearer one would
        // not be seen.
        if (data.rankingPoint > rankingPoint) break;
        reached = &data;
    }
    return reached;
}

std::vector<const AchievementsData*> AchievementsTBL::FindAll(int rankingPoint) {
    std::vector<const AchievementsData*> list;
    for (const AchievementsData& data : Inst().lstData)
        if (data.IsAchieved(rankingPoint)) list.push_back(&data);
    return list;
}

bool AchievementsTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            AchievementsData data;
            data.uid = row.Int(0);
            data.rankingPoint = row.Int(1);
            data.itemUID = row.Int(2);
            data.itemQt = row.Int(3);
            lstData.push_back(data);
        });
    } catch (const TableException& failure) {
        engine::Log::Exception(failure);
        // Passed on after logging, so the caller must be ready for it; rows read before the
        // failure are still in lstData.
        throw;
    }
}
