#pragma once
// Match::ModuleUI: the base of the match scene's counterparts of the play modules.
#include "match/game/GameStateType.h"
#include "match/modules/PlayModuleType.h"

#include <functional>
#include <memory>

namespace Match {

class ModuleUI {
public:
    virtual ~ModuleUI() = default;

    virtual PlayModuleType GetModuleType() = 0;
    virtual bool Initialize() = 0;
    virtual void Destroy() = 0;
    virtual void OnEnter(GameStateType state) = 0;
    virtual void OnUpdate(GameStateType state) = 0;
    virtual void OnExit(GameStateType state) = 0;
    virtual void OnModuleChanged(PlayModuleType module) = 0;
};

// The match scene's factory of module UIs: a new one for the type, or none.
using dgOnGetModuleUI = std::function<std::unique_ptr<ModuleUI>(PlayModuleType)>;

} // namespace Match
