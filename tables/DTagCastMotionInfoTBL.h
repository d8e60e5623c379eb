/*
 * Holds the tagging motions in one shared table and answers lookups by parameter value. Initialize
 * fills dic through LoadData, GetData searches it, and Destroy empties it, so lookups find records
 * only between those two calls.
 */
#pragma once
// DTagCastMotionInfoTBL: the tagging motions, keyed by motion parameter value, file
// "DTagCastMotionInfo": value, motion name, motion time, delay time.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TableRow;

class DTagCastMotionInfo {
public:
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0.0f;
    float DelayTime = 0.0f;

    static DTagCastMotionInfo Read(const TableRow& row);
};

class DTagCastMotionInfoTBL : public Singleton<DTagCastMotionInfoTBL>, public ITable {
    friend class Singleton<DTagCastMotionInfoTBL>;

public:
    // Null when no row has that value, so test the result. The record stays in dic; do not keep
    // the pointer across Destroy.
    static const DTagCastMotionInfo* GetData(int parameterValue) { return Inst().dic.Find(parameterValue); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DTagCastMotionInfo"); }
    void Destroy() override { dic.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, DTagCastMotionInfo> dic;

private:
    DTagCastMotionInfoTBL() = default;
};
