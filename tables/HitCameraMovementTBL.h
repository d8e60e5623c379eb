#pragma once
// HitCameraMovementTBL: the constants of the camera that follows a batted ball, file
// "HitCameraMovement": the first cell of line n for HitCameraMovementDataType n; lines after the
// nineteenth are ignored.
#include "common/Singleton.h"
#include "engine/core/Enum.h"
#include "tables/FixedVectorTable.h"

// clang-format off
ENGINE_ENUM(HitCameraMovementDataType,
    (Distance_Lerp_Min, 0),
    (Distance_Lerp_Max, 1),
    (Cam_Move_X_Min_Dist, 2),
    (Cam_Move_X_Max_Dist, 3),
    (Cam_Move_Y_Min_Dist, 4),
    (Cam_Move_Y_Max_Dist, 5),
    (Cam_Move_Z_Min_Dist, 6),
    (Cam_Move_Z_Max_Dist, 7),
    (Cam_Move_Time_Rate, 8),
    (Cam_Move_Time_Min, 9),
    (Cam_Move_Time_Delay, 10),
    (Cam_Follow_Time_Rate, 11),
    (Cam_Follow_Time_Min, 12),
    (Cam_Follow_Time_Delay, 13),
    (Cam_Fov_Min_Dist, 14),
    (Cam_Fov_Max_Dist, 15),
    (Cam_Fov_Time_Rate, 16),
    (Cam_Fov_Time_Min, 17),
    (Cam_Fov_Time_Delay, 18),
    (Max, 19))
// clang-format on

class HitCameraMovementTBL
    : public Singleton<HitCameraMovementTBL>,
      public FixedVectorTable<HitCameraMovementDataType, float, static_cast<int>(HitCameraMovementDataType::Max)> {
    friend class Singleton<HitCameraMovementTBL>;

public:
    static float GetData(int type) { return Inst().Find(type); }
    static float GetData(HitCameraMovementDataType type) { return GetData(static_cast<int>(type)); }

private:
    // The log name has a space before the parenthesis: "HitCameraMovementTBL (19)".
    HitCameraMovementTBL()
        : FixedVectorTable("HitCameraMovementTBL ", "HitCameraMovement", FixedVectorLayout::OneValuePerLine) {}
};
