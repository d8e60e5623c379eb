/*
 * Runs a local match as a chain of states: each update waits for its time or condition, stops the
 * timer where it used one and picks the next state itself, since no server does so. A play leaves
 * ThrowEnd or Control through Score if a runner came in, else straight to TurnEnd, and TurnEnd
 * chooses between game end, inning change, next batter and next pitch. OnEnterScore books the runs
 * in between. SingleViewModule builds on this class and replaces the start of the pitch.
 */
#include "match/modules/SinglePlayModule.h"

#include "match/HubEvent.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/records/GameRecorder.h"
#include "match/team/Team.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "net/GameKeeper.h"
#include "presentation/GameCamera.h"
#include "tables/GameSpeedTBL.h"

namespace Match {

namespace {

using Vark::Mechanism::AIFunc;
using Vark::Mechanism::RunnerCountType;

} // namespace

bool SinglePlayModule::Initialize(GameManager* gameManager) {
    BasePlayModule::Initialize(gameManager);
    for (Team* team : {gameManager->awayTeam.get(), gameManager->homeTeam.get()}) {
        if (!team) continue;
        // A team without team info is played by the computer, as is one that isn't the user's.
        team->controlType = team->teamInfo && team->teamInfo->myTeam ? ControlType::Player : ControlType::AI;
    }
    // Only a match that has no state yet starts with the intro; a module set up in the middle of a
    // match goes on from the current state.
    if (curState() == GameStateType::None) SetGameState(GameStateType::StadiumIntro);
    if (GameCamera* camera = gameCamera()) {
        camera->SetLock(false);
        camera->ActiveCamera(CameraType::SingleAIPlayCamera, false, engine::Ref<engine::Object>());
    }
    enableStealCam = true;
    if (gameInfo()->playStyle == PlayStyle::All) GameKeeper::OnSend_INGAME_PLAYTYPE();
    return true;
}

float SinglePlayModule::CalcTimeScale(GameStateType state) {
    switch (state) {
    case GameStateType::Ready2Hit:
    case GameStateType::ThrowWait: return GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Speed);
    case GameStateType::Throw: return GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Throw_Speed);
    default: return GameSpeedTBL::GetData(GameSpeedType::ManualPlay_Defense_Speed);
    }
}

void SinglePlayModule::OnUpdateTeamIntro() {
    if (!IsPlayTimeOver(GameStateType::TeamIntro)) return;
    timer.SetActive(false);
    SetGameState(GameStateType::PitcherAdmission);
}

void SinglePlayModule::OnEnterBatterAdmission() { BasePlayModule::OnEnterBatterAdmission(); }

void SinglePlayModule::OnUpdateBatterAdmission() {
    if (!IsPlayTimeOver(GameStateType::BatterAdmission)) return;
    timer.SetActive(false);
    SetGameState(GameStateType::PlayerCompare);
}

void SinglePlayModule::OnUpdateReady2Hit() {
    BasePlayModule::OnUpdateReady2Hit();
    Team* defense = defenseTeam();
    Team* attack = attackTeam();
    GameAct* act = gameAct();
    // Goes on only if the user isn't controlling the defense, the attack is the computer's and a
    // pitch above 99999 has been picked. Until then the state stays and the test is repeated on
    // the next update, so a batting user is never rushed by this path.
    if (!defense || defense->isControl() || !attack || !attack->isAI() || act->pitching->pitchTID <= 99999) return;
    // Nobody presses a button here: the catcher's pitch becomes the pitch.
    act->pitching->OnPitchInfo();
    SetGameState(GameStateType::ThrowWait);
}

void SinglePlayModule::OnUpdateThrowRelease() {
    Team* defense = defenseTeam();
    // A user who is defending stays in this state until something else moves it on; any other
    // defense passes straight through.
    if (defense && (defense->isAI() || !defense->isMyTeam())) SetGameState(GameStateType::ThrowWait, true);
}

void SinglePlayModule::OnUpdateThrowWait() {
    GameAct* act = gameAct();
    act->steal->OnStealRunner();
    act->hold->OnHoldBase();
    // Asked only after the steal and hold steps above have run, so the answer can reflect what
    // they decided on this update.
    if (act->hold->OnActive()) SetGameState(GameStateType::Hold, true);
    else SetGameState(GameStateType::ThrowStart);
}

void SinglePlayModule::OnEnterThrowStart() { BasePlayModule::OnEnterThrowStart(); }

void SinglePlayModule::OnEnterThrow() {
    BasePlayModule::OnEnterThrow();
    gameInfo()->SetAttackThrowEnd(true);
}

void SinglePlayModule::OnUpdateThrowEnd() {
    GameInfo* info = gameInfo();
    // A running steal keeps the state open while there are fewer than three outs, even if its time
    // is over.
    if (info->isSteal() && info->outCount < 3) return;
    if (!IsPlayTimeOver(GameStateType::ThrowEnd)) return;
    timer.SetActive(false);
    // One run is enough to go through Score, which itself leads to TurnEnd; without a run that
    // state is skipped.
    const bool scored = AIFunc::GetRunnerCount(RunnerCountType::score) >= 1;
    SetGameState(scored ? GameStateType::Score : GameStateType::TurnEnd);
}

void SinglePlayModule::OnUpdateControl() {
    if (!IsEnabledTurnEnd()) {
        // Restarting the timer while the play is still open makes the state's time count from the
        // moment the play is settled.
        timer.SetTime(0.0f);
        return;
    }
    if (!IsPlayTimeOver(GameStateType::Control)) return;
    timer.SetActive(false);
    const bool scored = AIFunc::GetRunnerCount(RunnerCountType::score) >= 1;
    SetGameState(scored ? GameStateType::Score : GameStateType::TurnEnd);
}

void SinglePlayModule::OnUpdateHomeRun() {
    if (!IsPlayTimeOver(GameStateType::HomeRun)) return;
    timer.SetActive(false);
    SetGameState(GameStateType::Score);
}

// Any one of the three conditions denies the credit. One out on the play still leaves it and two
// take it away; a steal on which the ball was also hit passes.
bool SinglePlayModule::IsRunsBattedIn(const GameInfo& info, int deadOnPlay) {
    if (deadOnPlay > 1) return false;
    if (info.isWildPitch()) return false;
    if (info.isSteal() && !info.isHit()) return false;
    return true;
}

// Without a manager the answer is false. Under Basic_AI a missing attacking team counts as
// simulated, because nobody can be batting for it.
bool SinglePlayModule::IsSimulatedTurn() const {
    if (!gameMgr || gameMgr->curModuleType() != PlayModuleType::Basic_AI) return false;
    Team* attack = attackTeam();
    const bool userBatsManually = attack && attack->isMyTeam() && !gameInfo()->isSimulator;
    return !userBatsManually;
}

void SinglePlayModule::OnEnterScore() {
    BasePlayModule::OnEnterScore();
    GameInfo* info = gameInfo();
    // The simulator has already counted the runs and runs batted in of its plate appearances.
    if (IsSimulatedTurn()) return;
    const int runs = AIFunc::GetRunnerCount(RunnerCountType::score);
    if (runs <= 0) return;
    // The score takes the runs even when the batter gets no credit: two runs on a wild pitch add 2
    // to the score and nothing to his runs batted in.
    info->AddScore(runs, InningType::Max);
    const int dead = AIFunc::GetRunnerCount(RunnerCountType::dead);
    if (!IsRunsBattedIn(*info, dead)) return;
    Team* attack = attackTeam();
    // With no attacking team a null batter is passed, and the recorder ignores it.
    GameRecorder::OnRunsBattedIn(attack ? attack->curBatter() : nullptr, runs);
}

void SinglePlayModule::OnUpdateScore() {
    if (!IsPlayTimeOver(GameStateType::Score)) return;
    timer.SetActive(false);
    SetGameState(GameStateType::TurnEnd);
}

void SinglePlayModule::OnUpdateTurnEnd() {
    if (!IsPlayTimeOver(GameStateType::TurnEnd)) return;
    timer.SetActive(false);
    GameInfo* info = gameInfo();
    // Both this and the next-batter answer are read before the batting order moves, so they
    // describe the turn that has just ended.
    const bool gameEnd = info->IsGameEnd();
    HubEvent::Offense(Vark::Mechanism::OFFENSE_EVENT_TYPE::TurnEnd, gameEnd ? 1 : 0);
    const bool nextBatter = info->IsNextBatter();
    // The order advances even when the inning or the game ends here, so that the side's next
    // inning opens with the following batter. If the plate appearance isn't over, the same batter
    // stays.
    if (nextBatter) {
        if (Team* attack = attackTeam()) {
            attack->OnNextBatter();
            attack->IncBattingOrder();
        }
    }
    // The order of these tests is the priority. A strikeout for the third out advances the batter
    // and still goes to ChangeInning; a turn that meets none of them brings the same batter back
    // for another pitch.
    if (gameEnd) SetGameState(GameStateType::GameEnd);
    else if (info->outCount >= 3) SetGameState(GameStateType::ChangeInning);
    else if (nextBatter) SetGameState(GameStateType::BatterAdmission);
    else SetGameState(GameStateType::Ready2Hit);
}

void SinglePlayModule::OnEnterChangeInningEnd() { GameKeeper::OnSend_INGAME_INNING_CHANGE(); }

void SinglePlayModule::OnUpdateChangeInningEnd() {
    // Polled on each update: the inning change announced on entry holds the match here until
    // GameKeeper lifts the pause.
    if (GameKeeper::IsPauseInningChange()) return;
    timer.SetActive(false);
    SetGameState(GameStateType::BatterAdmission);
}

} // namespace Match
