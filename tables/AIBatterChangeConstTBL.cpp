/*
 * Maps each row of the pinch-hitter table to a rule by column number, so the file's columns must
 * keep the order of the indices in Read; LoadRowList fills lstData, whose size ToString reports.
 */
#include "tables/AIBatterChangeConstTBL.h"

#include "engine/core/Format.h"
#include "tables/RowListLoader.h"

AIBatterChangeData AIBatterChangeData::Read(const TableRow& row) {
    AIBatterChangeData data;
    data.batter = row.Int(0) == 1;
    data.hitCondition = row.Int(1);
    data.statType = row.Int(2);
    data.positionMatching = row.Int(3) == 1;
    data.inning = row.Int(4);
    data.situationID = row.Int(5);
    return data;
}

std::string AIBatterChangeConstTBL::ToString() const {
    return engine::Format("AIBatterChangeConstTBL({0})", static_cast<int>(lstData.size()));
}

bool AIBatterChangeConstTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lstData);
}
