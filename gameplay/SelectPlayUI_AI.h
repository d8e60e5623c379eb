#pragma once
// Vark::Orv3::GamePlay::BasicMode::SelectPlayUI_AI: the manual or automatic choice at the inning change before
// the user's batting half (the bottom half's end when the user's side is away).
#include "match/game/IGameStateUI.h"

namespace Vark::Orv3::GamePlay::BasicMode {

class SelectPlayUI_AI : public Match::IGameStateUI {
public:
    bool isActive() override { return isShown; }
    void OnEnter(Match::GameStateType type) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override { isShown = false; }

    void OnManual();
    void OnAutoPlay();

    bool isShown = false;
};

} // namespace Vark::Orv3::GamePlay::BasicMode
