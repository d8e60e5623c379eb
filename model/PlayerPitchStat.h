#pragma once
// PlayerPitchStat: one pitch slot of a card, a pitch type id and its six values.
#include "engine/core/Enum.h"

#include <array>

ENGINE_ENUM(PitchStatType, (Control, 0), (Stuff, 1), (Movement, 2), (Velocity_Min, 3), (Velocity_Avg, 4),
            (Velocity_Max, 5))

class PlayerPitchStat {
public:
    // An id of 0 or below is an empty slot.
    bool isValid() const { return pitchTID > 0; }

    int pitchTID = 0;
    std::array<int, 6> stats{};
};
