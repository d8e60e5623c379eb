/*
 * Carries a match through simulated turns without input from the user. Entering Wait sets the
 * shared simulating flag from the side that fields, and every state entered after that either
 * hides the panel or acts on the flag. When a turn ends, a routine waits and then requests the
 * state that follows from the simulator's result.
 */
#include "gameplay/screens/AutoPlayUI.h"

#include "gameplay/screens/ScreenUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"

namespace Vark::Orv3::GamePlay {

using Match::GameStateType;

void AutoPlayUI::Init() {
    UICanvasGroup::Init();
    gameObject()->SetActive(true);
    Hide();
}

SimulationTurnResult AutoPlayUI::turnResult() const {
    Match::GameInfo* info = screens::LiveInfo();
    return info ? info->simulatorTurnResult : SimulationTurnResult::_NONE;
}

GameStateType AutoPlayUI::NextState(SimulationTurnResult result) {
    switch (result) {
    case SimulationTurnResult::_GAME_END: return GameStateType::GameEnd;
    case SimulationTurnResult::_INNING_CHANGE: return GameStateType::ChangeInning;
    default: return GameStateType::Ready2Hit;
    }
}

void AutoPlayUI::OnEnter(GameStateType state) {
    if (state == GameStateType::Wait) {
        Match::Team* fielding = Match::Instance::defenseTeam();
        screens::SetSimulating(fielding && fielding->isMyTeam());
    }
    if (!screens::IsSimulating()) {
        Hide();
        return;
    }
    if (state == GameStateType::TurnEnd) {
        if (auto* events = Vark::Mechanism::Instance::EVENT_MANAGER.get())
            events->OnEvent_Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::TurnEnd, -1);
        // The result is read now, not after the delay, so the request belongs to the turn that
        // just ended.
        engine::StartRoutine(engine::Ref<engine::Component>(this), SetGameState(NextState(turnResult())));
        return;
    }
    if (state == GameStateType::BatterAdmission) Show();
}

engine::Routine AutoPlayUI::SetGameState(GameStateType next) {
    co_await engine::Seconds(kNextStateDelay);
    // Between batters the panel stays up.
    if (next == GameStateType::GameEnd || next == GameStateType::ChangeInning) Hide();
    screens::Request(next);
}

} // namespace Vark::Orv3::GamePlay
