#pragma once
// DHitCatchMotionInfoTBL: the motions of catching a batted ball, keyed by motion parameter
// value, file "DHitCatchMotionInfo" (17 columns).
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/ITable.h"

#include <string>

class TableRow;

class DHitCatchMotionInfo {
public:
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0.0f;
    float DelayTime = 0.0f;
    float CommonEndMotionTime = 0.0f;
    int HasEndMotion = 0;
    int MoveType = 0;
    int RunMotion = 0;
    int RotateType = 0;
    int CatchEndType = 0;
    // Offsets of the act start point from the catch point, metres; x mirrored for a left-handed
    // fielder.
    float ActStartPosAdjustX = 0.0f;
    float ActStartPosAdjustZ = 0.0f;
    float CatchPosAdjustX = 0.0f;
    float CatchPosAdjustZ = 0.0f;
    float ActStartAdjustDist = 0.0f;
    int DelayRotateType = 0;
    float SecondMoveTime = 0.0f;

    static DHitCatchMotionInfo Read(const TableRow& row);
};

class DHitCatchMotionInfoTBL : public Singleton<DHitCatchMotionInfoTBL>, public ITable {
    friend class Singleton<DHitCatchMotionInfoTBL>;

public:
    // None (no log) for a value without a record.
    static const DHitCatchMotionInfo* GetData(int parameterValue) { return Inst().dic.Find(parameterValue); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "DHitCatchMotionInfo"); }
    void Destroy() override { dic.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<int, DHitCatchMotionInfo> dic;

private:
    DHitCatchMotionInfoTBL() = default;
};
