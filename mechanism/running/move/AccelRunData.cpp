/*
 * Solves the equations of constant acceleration; until SetAccelForce fills AccelPower,
 * SetStartSpeed and GetTimeByDistance treat the speed as constant.
 */
#include "mechanism/running/move/AccelRunData.h"

#include <cmath>

namespace Vark::Mechanism {

float AccelRunData::GetReachTime() const {
    const float sum = startSpeed + lastSpeed;
    return sum > 0.0f ? 2.0f * AccelDistance / sum : 0.0f;
}

void AccelRunData::SetAccelForce(float fTime, bool removeForce) {
    if (fTime == 0.0f) return;
    if (!removeForce) {
        AccelPower = (lastSpeed - startSpeed) / fTime;
        return;
    }
    const float speed = startSpeed + AccelPower * fTime;
    AccelPower = 0.0f;
    startSpeed = lastSpeed = speed;
}

void AccelRunData::SetStartSpeed(float fTime) { startSpeed += AccelPower * fTime; }

float AccelRunData::GetTimeByDistance(float dist) const {
    if (AccelPower == 0.0f) return startSpeed > 0.0f ? dist / startSpeed : 0.0f;
    // Positive root of dist = v·t + a·t²/2: speed 2, acceleration 2 and dist 3 give (4 - 2) / 2 =
    // 1.
    return (std::sqrt(2.0f * dist * AccelPower + startSpeed * startSpeed) - startSpeed) / AccelPower;
}

float AccelRunData::GetDistanceAtTime(float fTime, float totalTime) const {
    if (totalTime == 0.0f) return 0.0f;
    const float r = fTime / totalTime;
    // At fTime equal to totalTime the startSpeed terms cancel, leaving exactly AccelDistance.
    return r * (startSpeed * totalTime + (AccelDistance - startSpeed * totalTime) * r);
}

} // namespace Vark::Mechanism
