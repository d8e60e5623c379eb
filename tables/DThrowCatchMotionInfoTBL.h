#pragma once
// DThrowCatchMotionInfoTBL: the motions of receiving a throw, keyed by motion parameter value,
// file "DThrowCatchMotionInfo" (11 columns).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TableRow;

class DThrowCatchMotionInfo {
public:
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0.0f;
    float DelayTime = 0.0f;
    float EndMotionTime = 0.0f;
    bool AttachToHand = false;
    bool CatchPosAdjust = false;
    float XAdjust = 0.0f;
    float YAdjust = 0.0f;
    float ZAdjust = 0.0f;
    int AdjustCalcType = 0;

    static DThrowCatchMotionInfo Read(const TableRow& row);
};

class DThrowCatchMotionInfoTBL : public Singleton<DThrowCatchMotionInfoTBL>, public ITable {
    friend class Singleton<DThrowCatchMotionInfoTBL>;

public:
    static const DThrowCatchMotionInfo* GetData(int parameterValue) { return Inst().dic.Find(parameterValue); }
    // The record at position idx (from 0) in file order; none outside the rows.
    static const DThrowCatchMotionInfo* GetDataByIdx(int idx);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DThrowCatchMotionInfo"); }
    void Destroy() override { dic.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, DThrowCatchMotionInfo> dic;

private:
    DThrowCatchMotionInfoTBL() = default;
};
