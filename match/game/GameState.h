#pragma once
// Match::GameState: the current and the requested state of a match. A request is applied at the
// end of the physics step, or at once when forced.
#include "match/game/GameStateType.h"

namespace Match {

class GameManager;

class GameState {
public:
    static constexpr const char* TAG = "[GameState]";

    explicit GameState(GameManager* manager = nullptr) : gameMgr(manager) {}

    void SetState(GameStateType type, bool force);
    // Applies a pending request: exit steps, the module swaps of a turn or inning end, enter steps.
    void OnNextState();
    // The module UI's update; called every rendered frame.
    void Update();
    // The module's update, then the pending request; called every physics step.
    void FixedUpdate();

    GameStateType state = GameStateType::None;
    GameStateType nextState = GameStateType::None;
    // The match that owns this state.
    GameManager* gameMgr = nullptr;
};

} // namespace Match
