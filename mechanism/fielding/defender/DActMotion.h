#pragma once
// The numbers the act builders hand the fielder's animator: "RunType" runs and "RunStopType"
// stops. The animator controller keys its states on them, so they are fixed values.
namespace Vark::Mechanism::DActMotion {

// "RunType": the fast run straight ahead (DEFENSE_RUN_TYPE::Fast + Front), the fast run, the jog.
constexpr int RunFastStraight = 33;
constexpr int RunFast = 30;
constexpr int RunSlow = 10;

// "RunStopType" of the catch approach.
constexpr int StopGroundArrive = 3001;  // on a ground ball's point, to wait for it
constexpr int StopFenceForeHand = 11;   // off the fence, the ball to come on the glove side
constexpr int StopFenceBackHand = 12;   // off the fence, the ball to come on the other side

// "RunStopType" under a fly ball, by the side the ball comes down on: after a run in, or when
// the fielder only turns where he stands.
struct FlyStop {
    int running;
    int standing;
};
constexpr FlyStop FlyStopFront{1001, 1101};
constexpr FlyStop FlyStopForeHand{1002, 1102};
constexpr FlyStop FlyStopBackHand{1003, 1103};
constexpr FlyStop FlyStopBack{1004, 1104};
constexpr FlyStop FlyStopBackForeHand{1005, 1105};
constexpr FlyStop FlyStopBackBackHand{1006, 1106};
constexpr FlyStop FlyStopFrontForeHand{1007, 1107};
constexpr FlyStop FlyStopFrontBackHand{1008, 1108};

// "RunStopType" of the formation behaviours.
constexpr int StopDash = 0;         // a dash toward the ball ends
constexpr int StopHustleMiss = 1;   // a hustle that does not end in a catch
constexpr int StopApproachFront = 101;  // on a base to cover, by the side the ball comes from
constexpr int StopApproachBack = 102;
constexpr int StopApproachForeHand = 103;
constexpr int StopApproachBackHand = 104;

} // namespace Vark::Mechanism::DActMotion
