/*
 * Holds one pending state request and carries it out as exit, swap and enter steps on the play
 * module and its UI. The module is driven from the physics step and the UI from the rendered
 * frame, but both change state together in OnNextState. Either may be absent, and its steps are
 * then left out.
 */
#include "match/game/GameState.h"

#include "app/Log.h"
#include "match/game/GameManager.h"
#include "match/modules/GameModule.h"
#include "match/modules/GameModuleUI.h"

namespace Match {

void GameState::SetState(GameStateType type, bool force) {
    // A second request before the first is applied replaces it, so the last one wins.
    if (nextState != GameStateType::None) Vark::Log::Warning(TAG, "Already Change GameState : {0}", nextState);
    nextState = type;
    if (force) OnNextState();
}

void GameState::OnNextState() {
    if (nextState == GameStateType::None) return;
    GameModule* module = gameMgr ? gameMgr->gameModule.get() : nullptr;
    GameModuleUI* moduleUI = gameMgr ? gameMgr->gameModuleUI.get() : nullptr;

    // Asking for the current state runs the enter steps again without any exit step.
    if (nextState == state) {
        Vark::Log::Warning(TAG, "Same GameState : {0}", state);
        nextState = GameStateType::None;
    } else {
        GameStateType newState = nextState;
        if (module) module->Exit(state);
        if (moduleUI) moduleUI->Exit(state);
        if (newState == GameStateType::ChangeInning && module) module->OnChangeInning();
        bool moduleUIEntered = false;
        if (state == GameStateType::TurnEnd && module) {
            module->OnChange();
            // A module UI installed here has been entered into the new state already.
            if (moduleUI) moduleUIEntered = moduleUI->Change(module->nextModuleType, true, newState);
        }
        state = newState;
        // The request is cleared before the enter steps, so a new one made while entering is kept
        // for the next pass.
        nextState = GameStateType::None;
        if (module) module->Enter(state);
        if (moduleUI && !moduleUIEntered) moduleUI->Enter(state);
        return;
    }
    if (module) module->Enter(state);
    if (moduleUI) moduleUI->Enter(state);
}

void GameState::Update() {
    if (gameMgr && gameMgr->gameModuleUI) gameMgr->gameModuleUI->Update(state);
}

void GameState::FixedUpdate() {
    if (gameMgr && gameMgr->gameModule) gameMgr->gameModule->Update(state);
    OnNextState();
}

} // namespace Match
