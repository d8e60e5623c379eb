/*
 * Keeps the local match's intro, result and bar panels in slots and forwards state calls to those
 * that follow the state, through a list that lives from Init to Clear.
 */
#include "gameplay/scene/GamePlayUI.h"

namespace Vark::Orv3::GamePlay {

void GamePlayUI::Init() {
    // Has to precede the LoadUI calls: RegisterFollower returns early without a list, and the
    // panels would never hear of a state.
    stateUIs.emplace();
    NewBases(static_cast<int>(MatchUI::Max));
    UIManager::Init();
    // Plain panels until the intro, result and bar screens exist.
    stadiumInfoUI = LoadUI<UIBase>(static_cast<int>(MatchUI::StadiumIntro), "StadiumIntroUI", false);
    teamInfoUI = LoadUI<UIBase>(static_cast<int>(MatchUI::TeamIntro), "TeamIntroUI", false);
    resultUI = LoadUI<UIBase>(static_cast<int>(MatchUI::GameResult), "MatchResultUI", false);
    topUI = LoadUI<UIBase>(static_cast<int>(MatchUI::Top), "GameTopUI", false);
    bottomUI = LoadUI<UIBase>(static_cast<int>(MatchUI::Bottom), "GameBottomUI", true);
}

void GamePlayUI::Clear() {
    stadiumInfoUI = teamInfoUI = resultUI = topUI = bottomUI = {};
    if (stateUIs) stateUIs->Clear();
    stateUIs.reset();
    UIManager::Clear();
}

void GamePlayUI::OnEnter(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnEnter(state);
}

void GamePlayUI::OnUpdate(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnUpdate(state);
}

void GamePlayUI::OnExit(Match::GameStateType state) {
    if (stateUIs) stateUIs->OnExit(state);
}

void GamePlayUI::RegisterFollower(const engine::Ref<engine::Object>& object) {
    if (!stateUIs || !object) return;
    // Searches the whole object, since the follower may be a different component from the panel in
    // the slot; the first match ends the search.
    for (const engine::Ref<engine::Component>& component : object->GetComponents<engine::Component>()) {
        if (auto* follower = dynamic_cast<Match::IGameStateUI*>(component.Get())) {
            stateUIs->Add(follower);
            return;
        }
    }
}

void GamePlayUI::OnCloned(engine::CloneContext& context) {
    UICanvasGroupManager::OnCloned(context);
    // The list refers to the original's panels, so a copy waits for its own Init.
    stateUIs.reset();
}

} // namespace Vark::Orv3::GamePlay
