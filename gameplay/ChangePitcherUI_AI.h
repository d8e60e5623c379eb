#pragma once
// Vark::Orv3::GamePlay::BasicMode::ChangePitcherUI_AI: the pitcher-change offer at the end of an inning
// change while the user's side defends.
#include "match/game/IGameStateUI.h"

namespace Vark::Orv3::GamePlay::BasicMode {

class ChangePitcherUI_AI : public Match::IGameStateUI {
public:
    bool isActive() override { return isShown; }
    void OnEnter(Match::GameStateType type) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // Declined: hidden, and on to the batter's admission.
    void OnNoThanks();

    bool isShown = false;
};

} // namespace Vark::Orv3::GamePlay::BasicMode
