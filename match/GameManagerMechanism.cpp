// The game manager's ties to the play mechanics hub.
#include "match/GameManager.h"

#include "mechanism/Instance.h"

namespace Match {

BallManager* GameManager::MechanismBall() { return nullptr; }
void GameManager::InstallMechanismHooks() {}
void GameManager::UpdateMechanism() {}
void GameManager::RaiseBatterWait() {}
void GameManager::RaiseResetEvents() {}
void GameManager::ApplyDefenseFormation() {}
void GameManager::ResendPrepareToThrow() {}

} // namespace Match
