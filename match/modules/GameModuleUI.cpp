/*
 * Holds one module UI, built by the factory callback, and passes the enter, update and exit steps
 * on to it; without one they do nothing.
 */
#include "match/modules/GameModuleUI.h"

namespace Match {

bool GameModuleUI::Change(PlayModuleType type, bool force, GameStateType state) {
    if (curModuleUI) {
        // Unforced, a change can succeed only while no UI is installed; a forced one needs a
        // different type.
        if (curModuleUI->GetModuleType() == type || !force) return false;
        curModuleUI->Destroy();
        curModuleUI.reset();
    }
    // The old UI is already gone here, so a failure from this point on leaves none.
    if (!onGetModuleUI) return false;
    curModuleUI = Create(type);
    if (!curModuleUI) return false;
    // A module UI that cannot start stops the change: none stays installed.
    if (!curModuleUI->Initialize()) {
        curModuleUI.reset();
        return false;
    }
    curModuleUI->OnModuleChanged(curModuleUI->GetModuleType());
    if (force) curModuleUI->OnEnter(state);
    return true;
}

std::unique_ptr<ModuleUI> GameModuleUI::Create(PlayModuleType type) {
    return onGetModuleUI ? onGetModuleUI(type) : nullptr;
}

void GameModuleUI::Enter(GameStateType state) {
    if (curModuleUI) curModuleUI->OnEnter(state);
}

void GameModuleUI::Update(GameStateType state) {
    if (curModuleUI) curModuleUI->OnUpdate(state);
}

void GameModuleUI::Exit(GameStateType state) {
    if (curModuleUI) curModuleUI->OnExit(state);
}

} // namespace Match
