#pragma once
// Vark::Orv3::GamePlay::BasicMode::InningChange_AI: the inning change before a half the user's side fields
// (the top half's end when the user's side is away); the simulator plays it.
#include "match/game/IGameStateUI.h"

namespace Vark::Orv3::GamePlay::BasicMode {

class InningChange_AI : public Match::IGameStateUI {
public:
    bool isActive() override { return isShown; }
    void OnEnter(Match::GameStateType type) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override { isShown = false; }

    void OnConfirm();

    bool isShown = false;
};

} // namespace Vark::Orv3::GamePlay::BasicMode
