/*
 * Samples the ball's future path in half-second steps and compares the fielder's run with t alone,
 * while the ball is read at t + delay, so the delay adds no running time.
 */
#include "mechanism/fielding/DLoseBallCatchFunc.h"

#include "ball/BallPhysics.h"
#include "mechanism/fielding/DPlayer.h"

namespace Vark::Mechanism {

float DLoseBallCatchFunc::CalcLoseBallCatchTime(const DPlayer* player, const BallPhysics& ball, float delay) {
    if (!player) return 10.0f + delay;
    for (int step = 0; step < 18; ++step) {
        const float t = 1.0f + 0.5f * static_cast<float>(step);
        const float d = engine::Vector3::Distance(player->GetFootStepPos(), ball.GetPosition(t + delay));
        if (d / player->Safe_Speed_By_Dist(d) < t) return t + delay;
    }
    return 10.0f + delay;
}

} // namespace Vark::Mechanism
