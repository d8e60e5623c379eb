#pragma once
// The records of the forced-outcome switch: a forced hit, pitch, run, defence and per-card stat
// and position overrides. Each resets to its initial values.
#include "engine/core/Vector3.h"
#include "match/live/PitchRelease.h"
#include "model/StatUnit.h"
#include "tables/PlayerStat.h"

#include <map>
#include <vector>

namespace Match {

class ForceData {
public:
    virtual ~ForceData() = default;
    virtual void Reset() = 0;
};

class HitForceData : public ForceData {
public:
    void Reset() override { *this = HitForceData(); }

    engine::Vector3 hitPosition = engine::Vector3(0.0f, 0.0f, 1.0f);
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    bool isForceHit = false;
    bool isHitMiss = false;
};

class PitchForceData : public ForceData {
public:
    void Reset() override { *this = PitchForceData(); }

    PitchRelease pitchRelease = PitchRelease::Max;
    int pitchType = 0;
    engine::Vector3 pitchPosition;
    bool isForceRelease = false;
    bool isForcePitch = false;
    bool isHitByPitch = false;
    bool isBalls = false;
};

class RunForceData : public ForceData {
public:
    void Reset() override {}

    float StealDelayTime = 0.0f;
};

class DefenseForceData : public ForceData {
public:
    void Reset() override {}
};

class StatForceData : public ForceData {
public:
    // Card ids below 1 are ignored.
    void SetStat(int cardTID, PlayerStat stat, int value, bool bAway);
    // 0 when the side has no unit for the card.
    int GetStat(int cardTID, PlayerStat stat, bool bAway) const;
    // Kept only when the card has no positions yet; ids below 1 are ignored.
    void SetPosition(int cardTID, bool bAway, const std::vector<int>& position);
    // -1 when the card has no positions or the index is outside them.
    int GetPosition(int cardTID, int position, bool bAway) const;
    void Reset() override;

    bool isHomeAdjust = false;
    bool isAwayAdjust = false;
    std::map<int, StatUnit> awayStatData;
    std::map<int, StatUnit> homeStatData;
    std::map<int, std::vector<int>> awayPosition;
    std::map<int, std::vector<int>> homePosition;
    bool isStart = false;
};

} // namespace Match
