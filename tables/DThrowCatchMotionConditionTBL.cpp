/*
 * Builds one record per row of the throw-receiving condition file, with its priority and condition
 * pairs, and keeps them in lst.
 */
#include "tables/DThrowCatchMotionConditionTBL.h"

#include "engine/core/Format.h"
#include "tables/MotionConditionPairs.h"
#include "tables/RowListLoader.h"

DThrowCatchMotionCondition DThrowCatchMotionCondition::Read(const TableRow& row) {
    DThrowCatchMotionCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.Priority = row.Int(2);
    data.Count = row.Int(3);
    // Priority takes column 2, which puts the count in column 3 and the first pair in column 4.
    ReadConditionPairs(row, data.Count, 4, data.ConditionType, data.ConditionParam);
    return data;
}

std::string DThrowCatchMotionConditionTBL::ToString() const {
    return engine::Format("DThrowCatchMotionConditionTBL({0})", static_cast<int>(lst.size()));
}

bool DThrowCatchMotionConditionTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lst);
}
