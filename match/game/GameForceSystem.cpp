/*
 * Creates a record of each kind at construction, which lets Reset call them without null checks as
 * long as their owners are not emptied.
 */
#include "match/game/GameForceSystem.h"

namespace Match {

GameForceSystem::GameForceSystem()
    : hitForce(std::make_unique<HitForceData>()),
      pitchForce(std::make_unique<PitchForceData>()),
      runForce(std::make_unique<RunForceData>()),
      defenseForce(std::make_unique<DefenseForceData>()),
      statForce(std::make_unique<StatForceData>()) {}

void GameForceSystem::Reset() {
    isActive = false;
    hitForce->Reset();
    pitchForce->Reset();
    runForce->Reset();
    defenseForce->Reset();
}

} // namespace Match
