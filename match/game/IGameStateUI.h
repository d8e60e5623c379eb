#pragma once
// Match::IGameStateUI: a panel of the match scene that follows the state steps.
#include "match/game/GameStateType.h"

namespace Match {

class IGameStateUI {
public:
    virtual ~IGameStateUI() = default;

    virtual bool isActive() = 0;
    virtual void OnEnter(GameStateType type) = 0;
    virtual void OnUpdate(GameStateType type) = 0;
    virtual void OnExit(GameStateType type) = 0;
};

} // namespace Match
