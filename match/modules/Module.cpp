/*
 * Gives play modules empty state steps, a time scale of 1 and one shared match pointer.
 */
#include "match/modules/Module.h"

namespace Match {

bool Module::Initialize(GameManager* gm) {
    gameMgr = gm;
    return true;
}

float Module::CalcTimeScale(GameStateType) { return 1.0f; }
void Module::OnEnter(GameStateType) {}
void Module::OnUpdate(GameStateType) {}
void Module::OnExit(GameStateType) {}

} // namespace Match
