#pragma once
// DDefine: the fielding constants.
class DDefine {
public:
    DDefine() = delete;

    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    static constexpr float Ground_Bound_Angle_Correction_X = 1.25f;
    static constexpr float Ground_Bound_Angle_Correction_Y = 0.8f;
};
