/*
 * Searches short lists of slot entries by pitch type for counts and rates. A slot has to be added
 * before a count or rate can land on it. PlayerPitchUseRate does that up front from a match
 * player's attributes.
 */
#include "model/PitchUseRate.h"

#include "match/team/Player.h"

#include <algorithm>

namespace {

// The entry of the slot; none without one.
template <class List>
auto* FindType(List& list, PitchType type) {
    // A linear search is enough for a handful of slots, and the adders' check before push_back
    // keeps each type to one entry.
    auto it = std::find_if(list.begin(), list.end(), [type](const auto& data) { return data.type == type; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

void PitchUseRate::AddPitchType(PitchType type, int pitchTID) {
    if (!FindType(pitchData, type)) pitchData.push_back(PitchUseRateData{type, pitchTID, 0});
}

void PitchUseRate::AddPitchCount(PitchType type) {
    if (PitchUseRateData* data = FindType(pitchData, type)) ++data->count;
}

int PitchUseRate::GetPitchUseCount(PitchType type) const {
    const PitchUseRateData* data = FindType(pitchData, type);
    return data ? data->count : 0;
}

int PitchUseRate::GetAllPitchCount() const {
    int total = 0;
    for (const PitchUseRateData& data : pitchData) total += data.count;
    return total;
}

float PitchUseRate::GetPitchUseRate(PitchType type) const {
    int count = GetPitchUseCount(type);
    // Leaving here also keeps an empty list from dividing by zero. Counts of 3 and 1 give 75 and
    // 25.
    if (count == 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(GetAllPitchCount()) * 100.0f;
}

void PitchHitRate::AddPitchType(PitchType type) {
    if (!FindType(pitchData, type)) pitchData.push_back(PitchHitRateData{type, 0.0f});
}

void PitchHitRate::SetHitRate(PitchType type, float rate) {
    if (PitchHitRateData* data = FindType(pitchData, type)) data->rate = rate;
}

float PitchHitRate::GetPitchHitRate(PitchType type) const {
    const PitchHitRateData* data = FindType(pitchData, type);
    return data ? data->rate : -1.0f;
}

PlayerPitchUseRate::PlayerPitchUseRate(const Match::Player& player) {
    if (!player.playerAttribute) return;
    for (int slot = 0; slot < 5; ++slot) {
        const PlayerPitchStat* pitch = player.playerAttribute->GetPitch(static_cast<PitchType>(slot));
        // A slot without a pitch id gets no entry, so later AddPitchCount calls for it change
        // nothing.
        if (pitch && pitch->pitchTID > 0) AddPitchType(static_cast<PitchType>(slot), pitch->pitchTID);
    }
}
