/*
 * Maps each line of the pinch-runner file to an AIRunnerChangeData by column number and hands the
 * list to the shared row loader.
 */
#include "tables/AIRunnerChangeConstTBL.h"

#include "engine/core/Format.h"
#include "tables/RowListLoader.h"

AIRunnerChangeData AIRunnerChangeData::Read(const TableRow& row) {
    AIRunnerChangeData data;
    data.runnerBase = row.Int(0);
    data.statType = row.Int(1);
    // Only 1 turns the flag on; 0, -1 or any other number reads as false.
    data.positionMatching = row.Int(2) == 1;
    data.inning = row.Int(3);
    data.situationID = row.Int(4);
    return data;
}

std::string AIRunnerChangeConstTBL::ToString() const {
    return engine::Format("AIRunnerChangeConstTBL({0})", static_cast<int>(lstData.size()));
}

bool AIRunnerChangeConstTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lstData);
}
