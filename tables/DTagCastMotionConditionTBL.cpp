/*
 * Builds one record per row of the tag condition file, each with its result and a variable number
 * of condition pairs, and keeps them in lst.
 */
#include "tables/DTagCastMotionConditionTBL.h"

#include "engine/core/Format.h"
#include "tables/MotionConditionPairs.h"
#include "tables/RowListLoader.h"

DTagCastMotionCondition DTagCastMotionCondition::Read(const TableRow& row) {
    DTagCastMotionCondition data;
    data.Index = row.Int(0);
    data.Result = row.Int(1);
    data.Count = row.Int(2);
    // Column 3 is the first one after the count, and Count must already be read because it tells
    // how many pairs follow.
    ReadConditionPairs(row, data.Count, 3, data.ConditionType, data.ConditionParam);
    return data;
}

std::string DTagCastMotionConditionTBL::ToString() const {
    return engine::Format("DTagCastMotionConditionTBL({0})", static_cast<int>(lst.size()));
}

bool DTagCastMotionConditionTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowList(path, file, lst);
}
