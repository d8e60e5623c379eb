#pragma once
// BallData: one pitch trajectory: the spline control points of the fastest (SPMax) and the
// slowest (SPMin) version of the pitch, which ball flight blends by a speed ratio from 0 (SPMin)
// to 1 (SPMax), the times at the zero position, the speed range (km/h) and the throw-speed
// factor. Shared read-only by every user.
#include "engine/core/Vector3.h"

#include <string>
#include <vector>

class BallData {
public:
    int TID = 0;
    std::string dataName;
    int count = 0;
    std::vector<engine::Vector3> SPMax;
    std::vector<engine::Vector3> SPMin;
    // Time at the zero position for the speed ratio 1.
    float inTime = 0.0f;
    // Time at the zero position for the speed ratio 0.
    float outTime = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float throwSpeedRatio = 0.0f;

    // outTime + (inTime - outTime) x ratio, the ratio clamped to [0, 1].
    float GetZeroPosTime(float ratio) const;
};
