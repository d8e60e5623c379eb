/*
 * Forwards a single-player match's state calls to the UI root, and on Destroy empties the root's
 * list before hiding its panels; without a root, each call does nothing.
 */
#include "gameplay/scene/SinglePlayModuleUI.h"

#include "gameplay/scene/GamePlaySceneUI.h"

void SinglePlayModuleUI::Destroy() {
    if (!sceneUI) return;
    if (Match::GameStateUI* list = sceneUI->gameStateUI()) list->Clear();
    sceneUI->SetActiveAll(false);
}

void SinglePlayModuleUI::OnEnter(Match::GameStateType state) {
    if (sceneUI) sceneUI->OnEnter(state);
}

void SinglePlayModuleUI::OnUpdate(Match::GameStateType state) {
    if (sceneUI) sceneUI->OnUpdate(state);
}

void SinglePlayModuleUI::OnExit(Match::GameStateType state) {
    if (sceneUI) sceneUI->OnExit(state);
}
