#pragma once
// Match::PitchInfo: the values of the current pitch, held by the live state.
#include "engine/core/Vector2.h"
#include "match/live/CarelessPitchType.h"
#include "match/live/PitchRelease.h"

#include <string>

namespace Match {

class PitchInfo {
public:
    // Pitch 0, both aim points at the strike-zone centre, start point zero, numbers 0, release and
    // careless pitch Max.
    void Reset();
    // "{0}, {1}, {2}, {3}, {4}, {5}, {6}, {7}": pitch, aim and marker (three decimals), release,
    // careless pitch, speed ratio, reach time, movement.
    std::string ToString() const;

    int pitchTID = 0;
    engine::Vector2 pitchPos;
    engine::Vector2 indicatorPos;
    engine::Vector2 indicatorStartPos;
    PitchRelease pitchRelease = PitchRelease::Max;
    CarelessPitchType carelessPitch = CarelessPitchType::Max;
    float ballSpeedRatio = 0.0f;
    float ballReachTime = 0.0f;
    float ballMovement = 0.0f;
};

} // namespace Match
