/*
 * Holds the throwing motions in one shared table and answers lookups by parameter value.
 * Initialize must load dic before GetData can find a record, and Destroy drops them all.
 */
#pragma once
// DThrowMotionInfoTBL: the throwing motions, keyed by motion parameter value, file
// "DThrowMotionInfo" (10 columns; BeforeDelay comes fifth in the file).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TableRow;

class DThrowMotionInfo {
public:
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0.0f;
    float DelayTime = 0.0f;
    int RotateType = 0;
    float RotateStartDelay = 0.0f;
    float RotateTime = 0.0f;
    // Declared after the rotation fields but read from column 4, ahead of them; reordering the
    // fields does not change what Read stores.
    float BeforeDelay = 0.0f;
    bool IsAttachBall = false;
    bool IsGloveThrow = false;

    static DThrowMotionInfo Read(const TableRow& row);
};

class DThrowMotionInfoTBL : public Singleton<DThrowMotionInfoTBL>, public ITable {
    friend class Singleton<DThrowMotionInfoTBL>;

public:
    // Null for a value without a row. The result points at the stored record, so fetch it again
    // after a reload.
    static const DThrowMotionInfo* GetData(int parameterValue) { return Inst().dic.Find(parameterValue); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DThrowMotionInfo"); }
    void Destroy() override { dic.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, DThrowMotionInfo> dic;

private:
    DThrowMotionInfoTBL() = default;
};
