#pragma once
// Match::GameModuleUI: holds the current module UI and the match scene's factory of them.
#include "match/modules/ModuleUI.h"

#include <memory>

namespace Match {

class GameModuleUI {
public:
    // True when a new module UI was installed.
    bool Change(PlayModuleType type, bool force, GameStateType state);
    // The factory's module UI for the type; none without factory.
    std::unique_ptr<ModuleUI> Create(PlayModuleType type);

    void Enter(GameStateType state);
    void Update(GameStateType state);
    void Exit(GameStateType state);

    dgOnGetModuleUI onGetModuleUI;
    std::unique_ptr<ModuleUI> curModuleUI;
};

} // namespace Match
