#pragma once
// PlayerPitchStat: one pitch slot of a card, a pitch type id and its six values.
#include "engine/core/Enum.h"

#include <array>

ENGINE_ENUM(PitchStatType, (Control, 0), (Stuff, 1), (Movement, 2), (Velocity_Min, 3), (Velocity_Avg, 4),
            (Velocity_Max, 5), (Max, 6))

// The five pitch slots of a card; Max is no slot.
ENGINE_ENUM(PitchType, (Pitch01, 0), (Pitch02, 1), (Pitch03, 2), (Pitch04, 3), (Pitch05, 4), (Max, 5))

class PlayerPitchStat {
public:
    // An id of 0 or below is an empty slot.
    bool isValid() const { return pitchTID > 0; }

    int control() const { return stats[0]; }
    int stuff() const { return stats[1]; }
    int movement() const { return stats[2]; }
    int velocityMin() const { return stats[3]; }
    int velocityAvg() const { return stats[4]; }
    int velocityMax() const { return stats[5]; }

    // (control + stuff + movement) / 3 truncated; a sum of 0 or below is returned as it is, and an
    // empty slot averages 0.
    int average() const;
    // The six values to 0; the id stays.
    void Reset() { stats.fill(0); }
    PlayerPitchStat Clone() const { return *this; }

    int pitchTID = 0;
    std::array<int, 6> stats{};
};
