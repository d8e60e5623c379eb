#pragma once
// Vark::Orv3::GamePlay::BasicMode::AutoPlayUI: the automatic-play panel of the basic mode, active while the
// simulator resolves the plate appearances.
#include "match/game/IGameStateUI.h"

namespace Vark::Orv3::GamePlay::BasicMode {

class AutoPlayUI : public Match::IGameStateUI {
public:
    static constexpr float kTurnEndDelay = 1.0f;

    // Active while the simulator plays, shown or hidden.
    bool isActive() override;
    // Wait: the simulator plays while the user's side defends.
    void OnEnter(Match::GameStateType type) override;
    // TurnEnd: after the delay, the state the simulator's turn result leads to.
    void OnUpdate(Match::GameStateType type) override;
    void OnExit(Match::GameStateType type) override;

    bool isShown = true;
    bool requested = false;
    float turnEndTime = 0;
};

} // namespace Vark::Orv3::GamePlay::BasicMode
