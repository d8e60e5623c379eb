#pragma once
// SliceBattedBallTBL: the constants that make a batted ball slice (base angle, ratios by launch
// angle, pull or push angle and exit speed, and where in the flight the slice starts), file
// "SliceBattedBall": the first line, cell n for SliceBattedBallData n.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

// clang-format off
ENGINE_ENUM(SliceBattedBallData,
    (SLICE_BALL_BASE_ANGLE, 0),
    (BATTING_LH_ANGLE_MAX, 1),
    (BATTING_LH_ANGLE_BASE, 2),
    (BATTING_LH_ANGLE_MIN, 3),
    (BATTING_LH_ANGLE_MAX_RATIO, 4),
    (BATTING_LH_ANGLE_BASE_RATIO, 5),
    (BATTING_LH_ANGLE_MIN_RATIO, 6),
    (BATTING_PULL_ANGLE, 7),
    (BATTING_LR_ANGLE_BASE, 8),
    (BATTING_PUSH_ANGLE, 9),
    (BATTING_PULL_ANGLE_RATIO, 10),
    (BATTING_LR_ANGLE_BASE_RATIO, 11),
    (BATTING_PUSH_ANGLE_RATIO, 12),
    (BATTING_SPEED_MAX, 13),
    (BATTING_SPEED_BASE, 14),
    (BATTING_SPEED_MIN, 15),
    (BATTING_SPEED_MAX_RATIO, 16),
    (BATTING_SPEED_BASE_RATIO, 17),
    (BATTING_SPEED_MIN_RATIO, 18),
    (BATTING_ANGLE_POINT1_MAX_SPEED, 19),
    (BATTING_ANGLE_POINT1_MIN_SPEED, 20),
    (BATTING_ANGLE_POINT1_RATIO, 21),
    (BATTING_ANGLE_POINT2_MAX_SPEED, 22),
    (BATTING_ANGLE_POINT2_MIN_SPEED, 23),
    (BATTING_ANGLE_POINT2_RATIO, 24),
    (BATTING_ANGLE_POINT3_MAX_SPEED, 25),
    (BATTING_ANGLE_POINT3_MIN_SPEED, 26),
    (BATTING_ANGLE_POINT3_RATIO, 27),
    (Max, 28))
// clang-format on

class SliceBattedBallTBL
    : public Singleton<SliceBattedBallTBL>,
      public FixedVectorTable<SliceBattedBallData, float, static_cast<int>(SliceBattedBallData::Max)> {
    friend class Singleton<SliceBattedBallTBL>;

public:
    static float GetData(int type) { return Inst().Find(type); }
    static float GetData(SliceBattedBallData type) { return GetData(static_cast<int>(type)); }

private:
    SliceBattedBallTBL() : FixedVectorTable("SliceBattedBallTBL", "SliceBattedBall", FixedVectorLayout::FirstLine) {}
};
