#pragma once
// Match::WildPitchInfo: the current wild pitch: whether there is one, its launch angles, power and
// start point.
#include "engine/core/Vector3.h"

namespace Match {

class WildPitchInfo {
public:
    void Reset() { *this = WildPitchInfo(); }

    bool active = false;
    float lh = 0.0f;
    float lr = 0.0f;
    float power = 0.0f;
    engine::Vector3 pos;
};

} // namespace Match
