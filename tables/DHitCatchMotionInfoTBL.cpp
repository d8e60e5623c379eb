/*
 * Turns each 17-column row into a catch motion record and stores the records in a map by motion
 * parameter value, the number that catch condition rows refer to.
 */
#include "tables/DHitCatchMotionInfoTBL.h"

#include "engine/core/Format.h"
#include "tables/RowMapLoader.h"

DHitCatchMotionInfo DHitCatchMotionInfo::Read(const TableRow& row) {
    DHitCatchMotionInfo data;
    // Columns are read by fixed position, 0 to 16, so a column inserted in the file shifts the
    // indexes after it.
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    data.CommonEndMotionTime = row.Float(4);
    data.HasEndMotion = row.Int(5);
    data.MoveType = row.Int(6);
    data.RunMotion = row.Int(7);
    data.RotateType = row.Int(8);
    data.CatchEndType = row.Int(9);
    data.ActStartPosAdjustX = row.Float(10);
    data.ActStartPosAdjustZ = row.Float(11);
    data.CatchPosAdjustX = row.Float(12);
    data.CatchPosAdjustZ = row.Float(13);
    data.ActStartAdjustDist = row.Float(14);
    data.DelayRotateType = row.Int(15);
    data.SecondMoveTime = row.Float(16);
    return data;
}

std::string DHitCatchMotionInfoTBL::ToString() const {
    return engine::Format("DHitCatchMotionInfoTBL({0})", static_cast<int>(dic.Size()));
}

bool DHitCatchMotionInfoTBL::LoadData(const std::string& path, const std::string& file) {
    // The member pointer tells the loader which field of a record is its key.
    return LoadRowMap(path, file, dic, &DHitCatchMotionInfo::ParameterValue);
}
