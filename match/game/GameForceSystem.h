#pragma once
// Match::GameForceSystem: a switch with records that, while it is on, override the outcome of the
// next pitch, swing or hit. Every match creates one switched off.
#include "match/game/GameForceData.h"

#include <memory>

namespace Match {

class GameForceSystem {
public:
    GameForceSystem();

    void Start() { isActive = true; }
    void End() { isActive = false; }
    // Off, and the hit, pitch, run and defence records reset; the stat record stays.
    void Reset();

    std::unique_ptr<HitForceData> hitForce;
    std::unique_ptr<PitchForceData> pitchForce;
    std::unique_ptr<RunForceData> runForce;
    std::unique_ptr<DefenseForceData> defenseForce;
    std::unique_ptr<StatForceData> statForce;
    bool isActive = false;
};

} // namespace Match
