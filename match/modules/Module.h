#pragma once
// Match::Module: the base of every play module. What a module does in each state is its own; the
// state machine calls the enter, update and exit steps.
#include "match/game/GameStateType.h"
#include "match/modules/PlayModuleType.h"

namespace Match {

class GameManager;

class Module {
public:
    virtual ~Module() = default;

    // Stores the match shared by every module.
    virtual bool Initialize(GameManager* gm);
    virtual void Destroy() {}
    virtual PlayModuleType GetModuleType() { return PlayModuleType::Max; }
    // The engine time scale this module wants while in the state.
    virtual float CalcTimeScale(GameStateType state);
    virtual void OnEnter(GameStateType state);
    virtual void OnUpdate(GameStateType state);
    virtual void OnExit(GameStateType state);

    // The running match; not owned.
    static inline GameManager* gameMgr = nullptr;
};

} // namespace Match
