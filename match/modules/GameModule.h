#pragma once
// Match::GameModule: holds the current play module and swaps it, at once or when the turn or
// the inning ends.
#include "match/game/GameStateType.h"
#include "match/modules/Module.h"
#include "match/modules/PlayModuleType.h"

#include <memory>

namespace Match {

class GameManager;

class GameModule {
public:
    explicit GameModule(GameManager* manager = nullptr) : gameMgr(manager) {}

    // Always true; without force the swap waits for the end of the turn or the inning change.
    bool Change(PlayModuleType type, bool force, GameStateType state);
    // Installs the pending module when it differs from the current one.
    void OnChange();
    // The pending inning module becomes the pending module when it differs from the current one.
    void OnChangeInning();
    // A new module of the type; none, with an error log, for a type without class.
    static std::unique_ptr<Module> Create(PlayModuleType type);
    void SetNextModule(PlayModuleType type) { nextModuleType = type; }
    void SetNextInningModule(PlayModuleType type) { nextInningModuleType = type; }

    void Enter(GameStateType state);
    void Update(GameStateType state);
    void Exit(GameStateType state);

    // Max when there is no module.
    PlayModuleType moduleType() const;

    // The match that owns this module.
    GameManager* gameMgr = nullptr;
    std::unique_ptr<Module> curModule;
    PlayModuleType nextModuleType = PlayModuleType::None;
    PlayModuleType nextInningModuleType = PlayModuleType::None;
};

} // namespace Match
