#pragma once
// Match::PitchingData: one pitch of the current plate appearance: its result and where it crossed.
#include "engine/core/Vector2.h"
#include "match/live/HitResult.h"

namespace Match {

class PitchingData {
public:
    PitchingData() = default;

    HitResult result = HitResult::None;
    engine::Vector2 pitchPos;
};

} // namespace Match
