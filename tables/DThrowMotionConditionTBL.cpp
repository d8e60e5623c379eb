/*
 * Builds one throw condition per row, with its result, two-step variant and condition pairs, and
 * keeps them in lst.
 */
#include "tables/DThrowMotionConditionTBL.h"

#include "engine/core/Format.h"
#include "tables/MotionConditionPairs.h"
#include "tables/RowListLoader.h"

DThrowCondition DThrowCondition::Read(const TableRow& row) {
    DThrowCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.DoubleStepID = row.Int(2);
    data.Count = row.Int(3);
    // DoubleStepID sits before the count, so the pairs begin at column 4.
    ReadConditionPairs(row, data.Count, 4, data.ConditionType, data.ConditionParam);
    return data;
}

std::string DThrowMotionConditionTBL::ToString() const {
    return engine::Format("DThrowMotionCondition({0})", static_cast<int>(lst.size()));
}

bool DThrowMotionConditionTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lst);
}
