#pragma once
// Vark::Mechanism::DDefine: fixed constants of the fielders.
namespace Vark::Mechanism {

class DDefine {
public:
    DDefine() = delete;

    // Seconds a fielder needs at the base before he can tag a runner.
    static constexpr float Default_Tag_Ready_Time = 0.25f;
    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    static constexpr float Ground_Bound_Angle_Correction_X = 1.25f;
    static constexpr float Ground_Bound_Angle_Correction_Y = 0.8f;
};

} // namespace Vark::Mechanism

using Vark::Mechanism::DDefine;
