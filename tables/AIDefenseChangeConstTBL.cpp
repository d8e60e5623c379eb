/*
 * Maps rows to defensive rules by column number. This layout has no batter flag or hit condition,
 * so its indices differ from the pinch-hitter table's: the inning is column 3 here, not 4.
 */
#include "tables/AIDefenseChangeConstTBL.h"

#include "engine/core/Format.h"
#include "tables/RowListLoader.h"

AIDefenseChangeData AIDefenseChangeData::Read(const TableRow& row) {
    AIDefenseChangeData data;
    data.position = row.Int(0);
    data.statType = row.Int(1);
    data.positionMatching = row.Int(2) == 1;
    data.inning = row.Int(3);
    data.situationID = row.Int(4);
    return data;
}

std::string AIDefenseChangeConstTBL::ToString() const {
    return engine::Format("AIDefenseChangeConstTBL({0})", static_cast<int>(lstData.size()));
}

bool AIDefenseChangeConstTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lstData);
}
