#include "model/PitchUseRate.h"

#include <algorithm>

const PitchUseRateData* PitchUseRate::Find(PitchType type) const {
    auto it = std::find_if(pitchData.begin(), pitchData.end(), [type](const auto& data) { return data.type == type; });
    return it == pitchData.end() ? nullptr : &*it;
}

void PitchUseRate::AddPitchType(PitchType type, int pitchTID) {
    if (Find(type)) return;
    pitchData.push_back(PitchUseRateData{type, pitchTID, 0});
}

void PitchUseRate::AddPitchCount(PitchType type) {
    for (PitchUseRateData& data : pitchData)
        if (data.type == type) {
            ++data.count;
            return;
        }
}

int PitchUseRate::GetPitchUseCount(PitchType type) const {
    const PitchUseRateData* data = Find(type);
    return data ? data->count : 0;
}

int PitchUseRate::GetAllPitchCount() const {
    int total = 0;
    for (const PitchUseRateData& data : pitchData) total += data.count;
    return total;
}

float PitchUseRate::GetPitchUseRate(PitchType type) const {
    int count = GetPitchUseCount(type);
    if (count == 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(GetAllPitchCount()) * 100.0f;
}

void PitchHitRate::AddPitchType(PitchType type) {
    for (const PitchHitRateData& data : pitchData)
        if (data.type == type) return;
    pitchData.push_back(PitchHitRateData{type, 0.0f});
}

void PitchHitRate::SetHitRate(PitchType type, float rate) {
    for (PitchHitRateData& data : pitchData)
        if (data.type == type) {
            data.rate = rate;
            return;
        }
}

float PitchHitRate::GetPitchHitRate(PitchType type) const {
    for (const PitchHitRateData& data : pitchData)
        if (data.type == type) return data.rate;
    return -1.0f;
}
