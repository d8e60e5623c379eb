#pragma once
// BallPhysicsConstantsTBL: the constants of the batted ball's slowing and bounce and of the
// thrown ball's slowing, file "BallPhysicsConstants": the first cell of line n for
// BallPhysicsConstantsType n; lines after the seventh are ignored.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

// clang-format off
ENGINE_ENUM(BallPhysicsConstantsType,
    (BallSpeedDecreasePer10ThousandSec, 0),
    (BallBounce_Min_Power, 1),
    (BallBounce_Max_Power, 2),
    (BallFirstBounce_XAngle_Correction, 3),
    (BallAfterFirstBounce_XAngle_Correction, 4),
    (Bound_Curve_Steepness, 5),
    (ThrowBallSpeedDecrease, 6),
    (Max, 7))
// clang-format on

class BallPhysicsConstantsTBL
    : public Singleton<BallPhysicsConstantsTBL>,
      public FixedVectorTable<BallPhysicsConstantsType, float, static_cast<int>(BallPhysicsConstantsType::Max)> {
    friend class Singleton<BallPhysicsConstantsTBL>;

public:
    static float GetData(int type) { return Inst().Find(type); }
    static float GetData(BallPhysicsConstantsType type) { return GetData(static_cast<int>(type)); }

private:
    // The log name has a space before the parenthesis: "BallPhysicsConstants (7)".
    BallPhysicsConstantsTBL()
        : FixedVectorTable("BallPhysicsConstants ", "BallPhysicsConstants", FixedVectorLayout::OneValuePerLine) {}
};
