/*
 * Fills dic with the motions of receiving a throw, which can then be found by parameter value or
 * by position.
 */
#include "tables/DThrowCatchMotionInfoTBL.h"

#include "engine/core/Format.h"
#include "tables/RowMapLoader.h"

#include <iterator>

DThrowCatchMotionInfo DThrowCatchMotionInfo::Read(const TableRow& row) {
    DThrowCatchMotionInfo data;
    data.ParameterValue = row.Int(0);
    data.MotionName = row.Text(1);
    data.MotionTime = row.Float(2);
    data.DelayTime = row.Float(3);
    data.EndMotionTime = row.Float(4);
    // Only 1 turns a flag on; 0, 2 or a negative number reads as false.
    data.AttachToHand = row.Int(5) == 1;
    data.CatchPosAdjust = row.Int(6) == 1;
    data.XAdjust = row.Float(7);
    data.YAdjust = row.Float(8);
    data.ZAdjust = row.Float(9);
    data.AdjustCalcType = row.Int(10);
    return data;
}

const DThrowCatchMotionInfo* DThrowCatchMotionInfoTBL::GetDataByIdx(int idx) {
    const engine::OrderedMap<int, DThrowCatchMotionInfo>& dic = Inst().dic;
    // Valid positions run from 0 to Size() - 1: with 3 records, 2 gives the last one, while 3 and
    // -1 give null instead of stepping past the end.
    if (idx < 0 || idx >= static_cast<int>(dic.Size())) return nullptr;
    return &std::next(dic.begin(), idx)->second;
}

std::string DThrowCatchMotionInfoTBL::ToString() const {
    return engine::Format("DThrowCatchMotionInfoTBL({0})", static_cast<int>(dic.Size()));
}

bool DThrowCatchMotionInfoTBL::LoadData(const std::string& path, const std::string& file) {
    return LoadRowMap(path, file, dic, &DThrowCatchMotionInfo::ParameterValue);
}
