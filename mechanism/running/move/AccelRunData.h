#pragma once
// Vark::Mechanism::AccelRunData: a straight run under constant acceleration: the speed rises from
// startSpeed to lastSpeed over AccelDistance metres.
namespace Vark::Mechanism {

class AccelRunData {
public:
    AccelRunData() = default;
    AccelRunData(float _startSpeed, float _lastSpeed, float Dist)
        : startSpeed(_startSpeed), lastSpeed(_lastSpeed), AccelDistance(Dist) {}

    // 2·D / (vs + vl); 0 when both speeds are 0.
    float GetReachTime() const;
    // Nothing for fTime 0. Otherwise the acceleration that takes vs to vl in fTime, or with
    // removeForce the speed reached after fTime kept from then on.
    void SetAccelForce(float fTime, bool removeForce);
    // Carries the speed reached after fTime over as the start speed.
    void SetStartSpeed(float fTime);
    // Seconds to cover dist from the start (not capped at lastSpeed).
    float GetTimeByDistance(float dist) const;
    // Distance covered after fTime of a leg that covers AccelDistance in totalTime.
    float GetDistanceAtTime(float fTime, float totalTime) const;

    float startSpeed = 0.0f;
    float lastSpeed = 0.0f;
    float AccelDistance = 0.0f;
    float AccelPower = 0.0f;
};

} // namespace Vark::Mechanism
