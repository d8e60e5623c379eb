#pragma once
// Vark::Orv3::GamePlay::ModuleUIBase: a module UI that passes its state steps on to its panels.
#include "match/game/GameStateUI.h"
#include "match/modules/ModuleUI.h"

namespace Vark::Orv3::GamePlay {

class ModuleUIBase : public Match::ModuleUI {
public:
    bool Initialize() override { return true; }
    void Destroy() override { panels.Clear(); }
    void OnEnter(Match::GameStateType state) override { panels.OnEnter(state); }
    void OnUpdate(Match::GameStateType state) override { panels.OnUpdate(state); }
    void OnExit(Match::GameStateType state) override { panels.OnExit(state); }
    void OnModuleChanged(Match::PlayModuleType module) override { changedTo = module; }

    Match::GameStateUI panels;
    Match::PlayModuleType changedTo = Match::PlayModuleType::Max;
};

} // namespace Vark::Orv3::GamePlay
