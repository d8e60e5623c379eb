// The game manager's ties to the play mechanics hub.
#include "match/GameManager.h"

#include "ball/BallManager.h"
#include "match/ActState.h"
#include "match/Instance.h"
#include "mechanism/Instance.h"
#include "net/MatchProtocol.h"

namespace Match {

BallManager* GameManager::MechanismBall() { return nullptr; }

void GameManager::InstallMechanismHooks() {
    // The callback captures nothing and reports through a static function, so it holds no pointer
    // to this manager. Without a ball manager nothing is installed.
    if (ballMgr) ballMgr->SetReportCallBack([](ObjectReportType report) { ActState::OnBallReport(report); });
}

void GameManager::UpdateMechanism() {}

void GameManager::RaiseBatterWait() {}

void GameManager::RaiseResetEvents() {}

void GameManager::ApplyDefenseFormation() {
    if (gameAct && gameAct->shift) gameAct->shift->OnDefenseFormation();
}

// The catcher's lead and the pitch information are redone before the two completion messages go
// out. The halves are independent: without a pitching act the messages are still sent.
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
