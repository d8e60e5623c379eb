/*
 * Holds the list of state panels for a play display: Open creates it, the state hooks forward to
 * it, and Clear drops it.
 */
#include "gameplay/hud/PlayDisplayUI.h"

#include "gameplay/zone/MiniMapUI.h"

void PlayDisplayUI::Open(int slots) {
    stateUIs.emplace();
    NewBases(slots);
    UIManager::Init();
}

void PlayDisplayUI::Clear() {
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    minimapUI = {};
    UIManager::Clear();
}

void PlayDisplayUI::OnEnter(Match::GameStateType state) {
    // Visibility is settled first, so the panels are entered after their display has been shown or
    // hidden.
    SetActive(state);
    if (stateUIs) stateUIs->OnEnter(state);
}

void PlayDisplayUI::OnUpdate(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void PlayDisplayUI::OnExit(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void PlayDisplayUI::OnCloned(engine::CloneContext& context) {
    UIManager::OnCloned(context);
    // A clone starts without a list and forwards nothing until its own Open.
    stateUIs.reset();
}
