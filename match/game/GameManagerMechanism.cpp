// The game manager's ties to the play mechanics hub.
#include "match/game/GameManager.h"

#include "ball/BallManager.h"
#include "match/HubEvent.h"
#include "match/acts/ActState.h"
#include "match/game/Instance.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/types/DEFENSE_EVENT_TYPE.h"
#include "mechanism/types/OFFENSE_EVENT_TYPE.h"
#include "net/MatchProtocol.h"
#include "presentation/GameAction.h"

namespace Match {

using Vark::Mechanism::DEFENSE_EVENT_TYPE;
using Vark::Mechanism::OFFENSE_EVENT_TYPE;

BallManager* GameManager::MechanismBall() { return Vark::Mechanism::Instance::BALL_MANAGER.get(); }

// ballMgr has to be set before this runs, otherwise the ball's reports stay unconnected. Without a
// callback manager no GameAction is built.
void GameManager::InstallMechanismHooks() {
    if (Vark::Mechanism::CallBackManager* callbacks = Vark::Mechanism::Instance::CALLBACK_MANAGER.get()) {
        gameAction = std::make_unique<GameAction>(this);
        callbacks->SetAction(gameAction.get());
        callbacks->SetSender(Instance::matchProtocol);
    }
    if (ballMgr) ballMgr->SetReportCallBack([](ObjectReportType report) { ActState::OnBallReport(report); });
}

void GameManager::ReleaseMechanismHooks() {
    Vark::Mechanism::CallBackManager* callbacks = Vark::Mechanism::Instance::CALLBACK_MANAGER.get();
    // The receiver is detached only while it is still this match's own, so one installed since by
    // another owner stays in place. Detaching comes before the reset, because the hub would
    // otherwise keep a pointer to a destroyed object.
    if (callbacks && gameAction && callbacks->GetAction() == gameAction.get()) callbacks->SetAction(nullptr);
    gameAction.reset();
}

// Defence is raised before offence, and the actors step only after both events have been raised.
void GameManager::UpdateMechanism() {
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Update);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::Update);
    Vark::Mechanism::Instance::UpdateActor();
}

void GameManager::RaiseBatterWait() {
    HubEvent::Offense(OFFENSE_EVENT_TYPE::BatterWait);
}

void GameManager::RaiseResetEvents() {
    HubEvent::Defense(DEFENSE_EVENT_TYPE::Reset);
    HubEvent::Offense(OFFENSE_EVENT_TYPE::Reset);
}

void GameManager::ApplyDefenseFormation() {
    if (gameAct && gameAct->shift) gameAct->shift->OnDefenseFormation();
}

// The pitching steps run first and the two completion messages follow, pitcher before batter.
// Without a pitching act the messages are still sent; without a protocol only the local steps run.
void GameManager::ResendPrepareToThrow() {
    if (gameAct && gameAct->pitching) {
        gameAct->pitching->CatcherLead();
        gameAct->pitching->OnPitchInfo();
    }
    if (MatchProtocol* protocol = matchProtocol()) {
        protocol->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
        protocol->OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
    }
}

} // namespace Match
