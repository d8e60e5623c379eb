#pragma once
// Vark::Mechanism::ODefine: the offence's fixed constants (distances in metres, times in seconds,
// speeds in metres per second).
#include <cstdint>

namespace Vark::Mechanism {

struct ODefine {
    static constexpr float Hit_Expect_Distance = 43.0f;
    static constexpr float Homerun_Expect_Distance = 70.0f;
    static constexpr float GroundBall_Enable_Time = 0.4f;
    // Degrees about the vertical by which an accelerating start that goes on along a curve turns.
    static constexpr float AccelRun_CurveRotation = 15.0f;
    static constexpr float AccelRun_Default_Dist = 6.0f;
    static constexpr float AccelRun_Default_Speed = 3.5f;
    static constexpr float Change_Second_Lead_Time = 5.0f;
    static constexpr float Second_Lead_RunnerSpeed = 6.5f;
    static constexpr float Steal_Fake_RunnerSpeed = 6.8f;
    static constexpr float Tagup_Reach_Distance = 0.75f;
    static constexpr float HomeIn_Ceremony_Extra_Time = 0.5f;
    static constexpr float Batter_SafeSign_Time_difference = 0.4f;
    static constexpr float MultiCalibTime_Max = 1.5f;
    static constexpr uint8_t RUN_PACKET_CURVE_SETUP_VALUE = 100;
    static constexpr uint8_t RUN_PACKET_RESERVE_SETUP_VALUE = 50;
};

} // namespace Vark::Mechanism
