#pragma once
// Vark::Mechanism::DLoseBallCatchFunc: when a fielder can pick up a loose ball.
class BallPhysics;

namespace Vark::Mechanism {

class DPlayer;

class DLoseBallCatchFunc {
public:
    DLoseBallCatchFunc() = delete;

    // Pick-up time on the ball path's clock: the first half second from 1.0 to 9.5 s at which he
    // reaches the ball at safe speed, plus the delay; 10 s plus the delay when none.
    static float CalcLoseBallCatchTime(const DPlayer* player, const BallPhysics& ball, float delay);
};

} // namespace Vark::Mechanism
