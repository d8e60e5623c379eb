#pragma once
// Match::HitInfo: the values of the current contact, held by the live state.
#include "engine/core/Vector3.h"

#include <string>

namespace Match {

class HitInfo {
public:
    // Both flags false, every number 0.
    void Reset() { *this = HitInfo(); }
    // "{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}, {8}": active, contact point (three decimals), LH, LR,
    // force, slice flag, slice angle, slice point, timing.
    std::string ToString() const;

    bool active = false;
    bool hitSlice = false;
    engine::Vector3 hitPos;
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    float sliceAngle = 0.0f;
    float slicePoint = 0.0f;
    float hitTiming = 0.0f;
};

} // namespace Match
