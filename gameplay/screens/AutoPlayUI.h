#pragma once
// Vark::Orv3::GamePlay::AutoPlayUI: the automatic-play panel of a match against the computer,
// shown from each batter's admission while the simulator plays; one second after each simulated
// turn it asks for the next batter, the inning change or the match's end.
#include "engine/core/Routine.h"
#include "match/game/IGameStateUI.h"
#include "match/simulator/SimulationTurnResult.h"
#include "ui/UICanvasGroup.h"

namespace Match {
class GameInfo;
class GameManager;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class AutoPlayUI : public engine::Cloneable<AutoPlayUI, UICanvasGroup>, public Match::IGameStateUI {
public:
    static constexpr float kNextStateDelay = 1.0f;

    bool isActive() const override { return UIBase::isActive(); }
    bool isActive() override { return UIBase::isActive(); }
    // Its object active, the panel hidden.
    void Init() override;
    // Wait: the simulator plays while the user's side fields. TurnEnd: the next state a second
    // later. BatterAdmission: shown.
    void OnEnter(Match::GameStateType state) override;
    void OnUpdate(Match::GameStateType) override {}
    void OnExit(Match::GameStateType) override {}

    // The state a simulated turn leads to.
    static Match::GameStateType NextState(SimulationTurnResult result);
    engine::Routine SetGameState(Match::GameStateType next);

    SimulationTurnResult turnResult() const;
};

} // namespace Vark::Orv3::GamePlay
