/*
 * Turns table rows into catch conditions and keeps them as a list for the tables that share this
 * shape.
 */
#include "tables/DHitCatchConditionTable.h"

#include "engine/core/Format.h"
#include "tables/MotionConditionPairs.h"
#include "tables/RowListLoader.h"

DHitCatchCondition DHitCatchCondition::Read(const TableRow& row) {
    DHitCatchCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.Count = row.Int(2);
    // The pairs begin at column 3, so a Count of 2 takes up columns 3 to 6.
    ReadConditionPairs(row, data.Count, 3, data.ConditionType, data.ConditionParam);
    return data;
}

std::string DHitCatchConditionTable::ToString() const {
    return engine::Format("{0}({1})", fileName_, static_cast<int>(lst.size()));
}

bool DHitCatchConditionTable::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lst);
}
