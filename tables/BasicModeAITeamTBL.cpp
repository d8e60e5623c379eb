/*
 * Reads the computer teams' players into lstData and filters them by tier and team on request.
 * FindAll scans the whole list on each call and gives an empty vector when nothing matches. Its
 * pointers lead into lstData, so they hold only until that vector is cleared or grows. LoadData
 * appends, so loading again without Destroy repeats the rows.
 */
#include "tables/BasicModeAITeamTBL.h"

#include "engine/core/Log.h"
#include "tables/TableLoad.h"

std::string BasicModeAITeamData::ToString() const {
    return "[BasicModeAITeamData]\n" + engine::Format("userTierGrade : {0}, ", userTierGrade) +
           engine::Format("userTierLevel : {0}, ", userTierLevel) + engine::Format("teamTID : {0}, ", teamTID) +
           engine::Format("playerTID : {0}, ", playerTID) +
           engine::Format("battingOrderWithDH : {0}, ", battingOrderWithDH) +
           engine::Format("positionWithDH : {0}, ", positionWithDH) +
           engine::Format("battingOrderWithoutDH : {0}, ", battingOrderWithoutDH) +
           engine::Format("positionWithoutDH : {0}, ", positionWithoutDH) +
           engine::Format("playerGrade : {0}", playerGrade);
}

std::vector<const BasicModeAITeamData*> BasicModeAITeamTBL::FindAll(int userTierGrade, int userTierLevel,
                                                                    int teamTID) const {
    std::vector<const BasicModeAITeamData*> list;
    for (const BasicModeAITeamData& data : lstData)
        if (data.userTierGrade == userTierGrade && data.userTierLevel == userTierLevel && data.teamTID == teamTID)
            list.push_back(&data);
    return list;
}

bool BasicModeAITeamTBL::LoadData(const std::string& path, const std::string& file) {
    try {
        return TableLoad::EachRow(path, file, [this](const TableRow& row) {
            BasicModeAITeamData data;
            data.userTierGrade = row.Int(0);
            data.userTierLevel = row.Int(1);
            data.teamTID = row.Int(2);
            data.playerTID = row.Int(3);
            data.battingOrderWithDH = row.Int(4);
            data.positionWithDH = row.Int(5);
            data.battingOrderWithoutDH = row.Int(6);
            data.positionWithoutDH = row.Int(7);
            data.playerGrade = row.Int(8);
            lstData.push_back(data);
        });
    } catch (const TableException& failure) {
        // The bare throw passes on the same exception object, so the caller still has to handle
        // the failure after it is logged. Rows stored before the bad one stay in lstData.
        engine::Log::Exception(failure);
        throw;
    }
}
