#pragma once
// PitchUseRate: how often a pitcher throws each of his pitch slots in a match; PitchHitRate: a rate
// per pitch slot.
#include "tables/PlayerPitchStat.h"

#include <vector>

class PitchUseRateData {
public:
    PitchType type = PitchType::Max;
    int pitchTID = 0;
    int count = 0;
};

class PitchUseRate {
public:
    // A new slot entry with count 0; a slot already listed keeps its id and count.
    void AddPitchType(PitchType type, int pitchTID);
    // Nothing for a slot without an entry.
    void AddPitchCount(PitchType type);
    int GetPitchUseCount(PitchType type) const;
    int GetAllPitchCount() const;
    // The slot's share of all pitches in percent; 0 when the slot has none.
    float GetPitchUseRate(PitchType type) const;

    std::vector<PitchUseRateData> pitchData;
};

namespace Match {
class Player;
}

// The pitch use of one match pitcher: a slot entry for each pitch of his attributes.
class PlayerPitchUseRate : public PitchUseRate {
public:
    PlayerPitchUseRate() = default;
    explicit PlayerPitchUseRate(const Match::Player& player);
};

class PitchHitRateData {
public:
    PitchType type = PitchType::Max;
    float rate = 0.0f;
};

class PitchHitRate {
public:
    void AddPitchType(PitchType type);
    // Nothing for a slot without an entry.
    void SetHitRate(PitchType type, float rate);
    // -1 for a slot without an entry.
    float GetPitchHitRate(PitchType type) const;

    std::vector<PitchHitRateData> pitchData;
};
