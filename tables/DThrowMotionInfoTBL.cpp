/*
 * Fills dic with throwing motions read from ten fixed columns, stored under their parameter value.
 */
#include "tables/DThrowMotionInfoTBL.h"

#include "engine/core/Format.h"
#include "tables/RowMapLoader.h"

DThrowMotionInfo DThrowMotionInfo::Read(const TableRow& row) {
    DThrowMotionInfo data;
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    // From here the column order differs from the field order of the class, so match fields by
    // column number, not by declaration.
    data.BeforeDelay = row.Float(4);
    data.RotateType = row.Int(5);
    data.RotateStartDelay = row.Float(6);
    data.RotateTime = row.Float(7);
    // Both flags are true for exactly 1.
    data.IsAttachBall = row.Int(8) == 1;
    data.IsGloveThrow = row.Int(9) == 1;
    return data;
}

std::string DThrowMotionInfoTBL::ToString() const {
    return engine::Format("DThrowMotionInfoTBL({0})", static_cast<int>(dic.Size()));
}

bool DThrowMotionInfoTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowMap(path, file, dic, &DThrowMotionInfo::ParameterValue);
}
