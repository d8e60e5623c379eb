#pragma once
// Vark::Mechanism::DDefine: fixed constants of the fielders.
namespace Vark::Mechanism {

class DDefine {
public:
    DDefine() = delete;

    // Seconds a fielder needs at the base before he can tag a runner.
    static constexpr float Default_Tag_Ready_Time = 0.45f;
    static constexpr float Ball_Bounce_Correction_Max = 0.95f;
    static constexpr float Ground_Bound_Angle_Correction_X = 1.25f;
    static constexpr float Ground_Bound_Angle_Correction_Y = 0.8f;
    // Metres from home plate to the mound.
    static constexpr float Mound_Dist = 18.8f;
    // Degrees either side of a fielder's facing that count as a tag in front of him.
    static constexpr float Tag_Front_Catch_Angle = 15.0f;
    // Metres from home plate beyond which an infielder does not back up.
    static constexpr float Infielder_Backup_Max_Dist = 40.0f;
    // Metres after which a fielder runs at top speed.
    static constexpr float Full_Speed_Reach_Dist = 10.0f;
    // Metres beyond a move's end checked for open field.
    static constexpr float Out_Side_Check_Range = 0.5f;
    // Time scale above which timed animation steps are skipped.
    static constexpr float Too_Fast_Timescale_Standard = 2.0f;
};

} // namespace Vark::Mechanism

using Vark::Mechanism::DDefine;
