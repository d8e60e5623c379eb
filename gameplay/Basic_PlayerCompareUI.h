#pragma once
// Vark::Orv3::GamePlay::Basic_PlayerCompareUI: the player comparison of the basic mode; a touch
// goes on to the pitch.
#include "match/game/IGameStateUI.h"

namespace Vark::Orv3::GamePlay {

class Basic_PlayerCompareUI : public Match::IGameStateUI {
public:
    bool isActive() override { return isShown; }
    void OnEnter(Match::GameStateType type) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override { isShown = false; }

    void OnTouch_Screen();

    bool isShown = false;
};

} // namespace Vark::Orv3::GamePlay
