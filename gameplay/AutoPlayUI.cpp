/*
 * Hands the match on after a simulated turn. Entering Wait turns the simulator on or off by
 * whether the user's side defends; in TurnEnd the updates add up frame time and then request one
 * state, chosen from the turn result that BasicPlayModule stored in the shared GameInfo.
 */
#include "gameplay/AutoPlayUI.h"

#include "engine/core/Time.h"
#include "gameplay/PanelUtil.h"

namespace Vark::Orv3::GamePlay::BasicMode {

using Match::GameStateType;

bool AutoPlayUI::isActive() {
    Match::GameInfo* info = PanelGameInfo();
    return info && info->isSimulator;
}

void AutoPlayUI::OnEnter(GameStateType type) {
    Match::GameInfo* info = PanelGameInfo();
    if (!info) return;
    if (type == GameStateType::Wait) {
        info->isSimulator = IsUserDefending();
        isShown = true;
    }
    if (type == GameStateType::TurnEnd) {
        turnEndTime = 0;
        requested = false;
    }
}

void AutoPlayUI::OnUpdate(GameStateType type) {
    if (type != GameStateType::TurnEnd || requested) return;
    turnEndTime += engine::Time::DeltaTime();
    if (turnEndTime < kTurnEndDelay) return;
    // Set before the request, so later frames of the same TurnEnd return early; the next entry to
    // TurnEnd clears it.
    requested = true;
    Match::GameInfo* info = PanelGameInfo();
    if (!info) return;
    switch (info->simulatorTurnResult) {
    case SimulationTurnResult::_GAME_END:
        isShown = false;
        RequestState(GameStateType::GameEnd);
        break;
    case SimulationTurnResult::_INNING_CHANGE:
        isShown = false;
        RequestState(GameStateType::ChangeInning);
        break;
    default: RequestState(GameStateType::Ready2Hit); break;
    }
}

void AutoPlayUI::OnExit(GameStateType) {}

} // namespace Vark::Orv3::GamePlay::BasicMode
