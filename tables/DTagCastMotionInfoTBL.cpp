/*
 * Fills dic with tagging motions read from four fixed columns, stored under their motion parameter
 * value.
 */
#include "tables/DTagCastMotionInfoTBL.h"

#include "engine/core/Format.h"
#include "tables/RowMapLoader.h"

DTagCastMotionInfo DTagCastMotionInfo::Read(const TableRow& row) {
    DTagCastMotionInfo data;
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    return data;
}

std::string DTagCastMotionInfoTBL::ToString() const {
    return engine::Format("DTagCastMotionInfoTBL({0})", static_cast<int>(dic.Size()));
}

bool DTagCastMotionInfoTBL::LoadData(const std::string& path, const std::string& file) {
    // The member pointer picks the field that serves as key, so Read has to set ParameterValue.
    return LoadRowMap(path, file, dic, &DTagCastMotionInfo::ParameterValue);
}
