/*
 * Forwards state calls to the container's list while one exists and ignores them otherwise; a copy
 * starts without a list, so it cannot drive the original's panels.
 */
#include "gameplay/scene/ModulePlayUI.h"

namespace Vark::Orv3::GamePlay {

void ModulePlayUI::OnEnter(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnEnter(state);
}

void ModulePlayUI::OnUpdate(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnUpdate(state);
}

void ModulePlayUI::OnExit(Match::GameStateType state) {
    if (gameStateUI) gameStateUI->OnExit(state);
}

void ModulePlayUI::OnCloned(engine::CloneContext& context) {
    UICanvasGroupManager::OnCloned(context);
    gameStateUI.reset();
}

} // namespace Vark::Orv3::GamePlay
