#include "ball/BallUtility.h"

#include "app/Log.h"
#include "ball/BallPhysics.h"
#include "mechanism/Utility.h"

#include <cmath>

namespace Vark::BallUtility {

namespace {

// The point a batted ball is judged at: where it comes down after passing the distance of first
// base, or where it rolls past it, or where it stops short of it.
engine::Vector3 JudgingPoint(const BallPhysics& ball) {
    const float d = Vark::Mechanism::Utility::GetBasePos(1).Magnitude();
    const float t = ball.GetZPosTime(d);
    if (t <= 0) return ball.GetPosition(ball.GetLiveTime());
    int idx = 0;
    if (ball.IsBounce(t, idx)) return ball.GetImpactPosition(idx);
    return ball.GetPosition(t);
}

} // namespace

bool CheckFoulBall(const BallPhysics* ball, int checkBoundIdx) {
    if (!ball) {
        Vark::Log::Error("[BALL]", "ball is't exist!");
        return false;
    }
    if (ball->GetImpactPosition(0).z < 0) return true;
    int overFence = -1;
    if (ball->IsOverFence(overFence) && overFence == 0) return false;
    const engine::Vector3 p = checkBoundIdx < 0 ? JudgingPoint(*ball) : ball->GetImpactPosition(checkBoundIdx);
    return std::fabs(p.x) >= p.z;
}

} // namespace Vark::BallUtility
