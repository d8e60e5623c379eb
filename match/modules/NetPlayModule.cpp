/*
 * Drives one client's side of a network match. A typical update waits until the state's time is
 * over, stops the timer and sends a status, leaving the state itself unchanged until the server's
 * next event. BatterAdmission, the action limit and Control also move to another state locally.
 * Where a play ends, NotePlayEnd comes before the report to the server. The protocol pointer can
 * be null, so each send is behind a check and the rest of the step runs without it. NetViewModule
 * reuses these steps and narrows who may run them.
 */
#include "match/modules/NetPlayModule.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "match/acts/GameAct.h"
#include "match/game/GameInterface.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "match/live/GameSituation.h"
#include "match/team/Team.h"
#include "net/MatchProtocol.h"
#include "presentation/GameCamera.h"
#include "tables/GameSpeedTBL.h"
#include "tables/IngameCommonTBL.h"

namespace Match {

namespace {

float Limit(IngameCommonData kind) { return IngameCommonTBL::GetData(kind); }

} // namespace

MatchProtocol* NetPlayModule::matchProtocol() const { return Instance::matchProtocol; }

bool NetPlayModule::IsComputedHere(const Team* team) { return team && (team->isControl() || team->isAI()); }

// When ReportStart finds a match that has not begun, the control types stay as they are. In a
// running match the user's side is set to Player, which also takes it back after a time as a
// watcher. NetViewModule::Initialize runs this first and then sets both teams to AI.
bool NetPlayModule::Initialize(GameManager* gameManager) {
    BasePlayModule::Initialize(gameManager);
    if (ReportStart(MatchPlayerStatus::Play)) return true;
    Team* attack = attackTeam();
    // If the attacking team is not the user's, the defending one is taken without a check of its
    // own.
    Team* user = attack && attack->isMyTeam() ? attack : defenseTeam();
    if (user) user->controlType = ControlType::Player;
    return true;
}

// MatchStatus::Max marks a match that has not begun: Loading is then sent in place of the caller's
// status. Missing game info counts as a match in progress.
bool NetPlayModule::ReportStart(MatchPlayerStatus inProgress) {
    MatchProtocol* protocol = matchProtocol();
    if (gameInfo() && gameInfo()->matchStatus == MatchStatus::Max) {
        if (protocol) protocol->OnSend_N_PLAYER_STATUS(MatchPlayerStatus::Loading);
        if (gameCamera()) gameCamera()->ActiveCamera(CameraType::GameStart_Wait_01, false);
        return true;
    }
    if (protocol) protocol->OnSend_N_PLAYER_STATUS(inProgress);
    return false;
}

void NetPlayModule::ReportStatus(MatchStatus status) {
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_STATUS(status);
}

void NetPlayModule::ReportSituations() {
    // The entries must be sent before the log is emptied by the next step, or they would be lost.
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_SITUATION();
    if (gameMgr && gameMgr->sendSituation) gameMgr->sendSituation->Initialize();
}

// ---- frame ----

float NetPlayModule::CalcTimeScale(GameStateType state) {
    // Three states have a speed of their own and the rest share the defense speed; Hit and
    // Control, for instance, both take the default branch.
    switch (state) {
    case GameStateType::Ready2Hit:
    case GameStateType::ThrowWait: return GameSpeedTBL::GetData(GameSpeedType::Versus_Speed);
    case GameStateType::Throw: return GameSpeedTBL::GetData(GameSpeedType::Versus_Throw_Speed);
    default: return GameSpeedTBL::GetData(GameSpeedType::Versus_Defense_Speed);
    }
}

void NetPlayModule::OnEnter(GameStateType state) {
    BasePlayModule::OnEnter(state);
    // The triple-speed setting does not apply to network matches.
    engine::Time::SetTimeScale(CalcTimeScale(state));
}

void NetPlayModule::OnUpdate(GameStateType state) {
    BasePlayModule::OnUpdate(state);
    // Must stay the last step: it may replace this module, and no member may be touched after
    // that.
    UpdateWatchConversion();
}

// The total is compared before this frame is added, and reaching the limit exactly is not enough.
// With a limit of 60 and frames of 0.5 seconds, call 121 sees 60.0 and adds, and call 122 sees
// 60.5 and converts. A touch sets the total to zero first, so that frame can't convert.
bool NetPlayModule::UpdateWatchConversion() {
    if (engine::Input::TouchCount() > 0) touchTime = 0.0f;
    if (touchTime > Limit(IngameCommonData::VsUser_WatchGame_ConversionTime)) {
        // Cleared before ChangeModule, because this object may no longer exist when that call
        // returns.
        touchTime = 0.0f;
        gameMgr->ChangeModule(PlayModuleType::NetView, true);
        return true;
    }
    // Unscaled time keeps the wait the same length in every state, whatever scale OnEnter has set.
    touchTime += engine::Time::UnscaledDeltaTime();
    return false;
}

// ---- opening states ----

void NetPlayModule::OnUpdatePitcherAdmission() {
    if (!IsPlayTimeOver(GameStateType::PitcherAdmission)) return;
    timer.SetActive(false);
    ReportStatus(MatchStatus::IntroComplete);
}

void NetPlayModule::OnEnterBatterAdmission() {
    BasePlayModule::OnEnterBatterAdmission();
    if (gameInfo()) gameInfo()->ResetHoldCount();
}

void NetPlayModule::OnUpdateBatterAdmission() {
    if (!IsPlayTimeOver(GameStateType::BatterAdmission)) return;
    timer.SetActive(false);
    // Moves on without telling the server, which hears of this state only when PlayerCompare ends
    // and sends BatterAdmissionComplete for both.
    SetGameState(GameStateType::PlayerCompare);
}

void NetPlayModule::OnUpdatePlayerCompare() {
    if (!IsPlayTimeOver(GameStateType::PlayerCompare)) return;
    timer.SetActive(false);
    ReportStatus(MatchStatus::BatterAdmissionComplete);
}

// ---- the pitch ----

void NetPlayModule::OnEnterReady2Hit() {
    BasePlayModule::OnEnterReady2Hit();
    // Starts the countdown at its full value, so nothing left from the previous pitch is seen
    // before the first update.
    if (gameInfo()) gameInfo()->pitchAndStealTime = Limit(IngameCommonData::VsUser_ActionLimitTime);
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_SWITCH_DEFFORM();
}

void NetPlayModule::OnUpdateReady2Hit() { UpdateActionLimit("OnPitch"); }

void NetPlayModule::OnEnterThrowRelease() {
    BasePlayModule::OnEnterThrowRelease();
    if (gameInfo()) gameInfo()->pitchAndStealTime = Limit(IngameCommonData::VsUser_ActionLimitTime);
}

void NetPlayModule::OnUpdateThrowRelease() { UpdateActionLimit("OnPitchRelease"); }

// Shared by Ready2Hit and ThrowRelease, which differ only in the callback key. During a pause, or
// without game info, it returns before the countdown is touched, so the last value stays.
void NetPlayModule::UpdateActionLimit(const char* uiKey) {
    GameInfo* info = gameInfo();
    if (!info || info->pause) return;
    const float limit = Limit(IngameCommonData::VsUser_ActionLimitTime);
    // Not clamped: with a limit of 10, a timer at 4 gives 6, and a timer at 10.2 gives -0.2 on the
    // frame the limit expires.
    info->pitchAndStealTime = limit - timer.Time();
    if (info->isPitchStart || !timer.Active() || timer.Time() <= limit) return;
    // Stopping the timer also makes the Active check above return on later frames, so the expiry
    // is handled once.
    timer.SetActive(false);
    if (!IsUserDefense()) {
        // A user who isn't defending has no pitch to throw; ThrowWait reports the batter's side
        // ready instead.
        SetGameState(GameStateType::ThrowWait);
        return;
    }
    if (gameAct() && gameAct()->pitching) gameAct()->pitching->CatcherLead();
    if (gameInterface()) gameInterface()->ExeDelegate(uiKey, {});
}

// Each side computed here reports its own readiness. A client that plays the attack for its user
// and the defense for the computer sends both messages; against another user's client it sends
// just one.
void NetPlayModule::OnUpdateThrowWait() {
    timer.SetActive(false);
    MatchProtocol* protocol = matchProtocol();
    Team* defense = defenseTeam();
    if (IsComputedHere(defense)) {
        // Only a computer pitcher has its pitch made here, and before the completion message goes
        // out.
        if (defense->isAI() && gameAct() && gameAct()->pitching) {
            gameAct()->pitching->CatcherLead();
            gameAct()->pitching->OnPitchInfo();
        }
        if (protocol) protocol->OnSend_N_MATCH_PREPARE2THROW_PITCHER_COMPLETE();
    }
    if (IsComputedHere(attackTeam()) && protocol) protocol->OnSend_N_MATCH_PREPARE2THROW_BATTER_COMPLETE();
}

void NetPlayModule::OnEnterHit() {
    BasePlayModule::OnEnterHit();
    if (IsUserAttack())
        if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_HIT();
}

void NetPlayModule::OnEnterThrowEnd() {
    BasePlayModule::OnEnterThrowEnd();
    // Noted on both clients, ahead of the check that lets only the attack's client mark and send
    // the throw's end.
    NotePlayEnd();
    if (!IsComputedHere(attackTeam())) return;
    if (gameInfo()) gameInfo()->SetAttackThrowEnd(true);
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_THROWEND();
}

void NetPlayModule::OnUpdateThrowEnd() {
    GameInfo* info = gameInfo();
    // A steal still running holds the phase open, unless the third out has made it pointless: with
    // two outs this waits, with three it goes on to the time check.
    if (info && info->isSteal() && info->outCount < 3) return;
    if (!IsPlayTimeOver(GameStateType::ThrowEnd)) return;
    timer.SetActive(false);
    ReportStatus(MatchStatus::InPlayEnd);
}

// ---- end of the plate appearance ----

void NetPlayModule::OnEnterTurnEnd() {
    BasePlayModule::OnEnterTurnEnd();
    NotePlayEnd();
    ReportSituations();
}

void NetPlayModule::OnUpdateTurnEnd() {
    if (!IsPlayTimeOver(GameStateType::TurnEnd)) return;
    timer.SetActive(false);
    // The pattern goes out ahead of TurnEndComplete, so it is sent before the server is told that
    // the turn is over.
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PLAYPATTERN(gameMgr->userPlayPattern.get());
    ReportStatus(MatchStatus::TurnEndComplete);
}

// Control is handed back on leaving TurnEnd, so a side does not change hands in the middle of a
// play.
void NetPlayModule::OnExitTurnEnd() {
    BasePlayModule::OnExitTurnEnd();
    GameInfo* info = gameInfo();
    if (!info) return;
    // A side whose user is back goes to its own client again.
    for (Team* team : {defenseTeam(), attackTeam()}) {
        if (!team || !team->isAI() || team->matchPlayerState != MatchPlayerStatus::Play) continue;
        // This client computed the side as the main client, so giving it back ends that role as
        // well.
        info->SetMainClient(false);
        team->controlType = ControlType::Player;
    }
}

// The state's time counts from the last call with the fielding unfinished. If fielding ends at
// second 5 and the state lasts 1 second, the result turns true at about second 6; a false in
// between starts the second again.
bool NetPlayModule::IsControlOver(bool fieldingOver) {
    if (!fieldingOver) {
        timer.SetTime(0.0f);
        return false;
    }
    return IsPlayTimeOver(GameStateType::Control);
}

void NetPlayModule::NotePlayEnd() {
    if (MatchProtocol* protocol = matchProtocol()) protocol->NoteSyncPlayEnd();
}

// The client that reports the play's end waits for the fielders' play too where it only replays
// it, so its play ends at the same time of the play as the computing client's.
void NetPlayModule::OnUpdateControl() {
    if (!IsControlOver(IsEnabledTurnEnd(true))) return;
    // The line is settled first, then reported, and only then does the state change; leaving
    // Control here keeps this update from running again.
    NotePlayEnd();
    ReportStatus(MatchStatus::InPlayEnd);
    SetGameState(GameStateType::ControlEnd);
}

void NetPlayModule::OnUpdateHomeRun() {
    if (!IsPlayTimeOver(GameStateType::HomeRun)) return;
    timer.SetActive(false);
    NotePlayEnd();
    ReportStatus(MatchStatus::InPlayEnd);
}

void NetPlayModule::OnUpdateScore() {
    if (!IsPlayTimeOver(GameStateType::Score)) return;
    timer.SetActive(false);
    ReportStatus(MatchStatus::ScoreComplete);
}

void NetPlayModule::OnUpdateChangeInningEnd() {
    // There is no time to wait for in this state, so the first update already reports it.
    timer.SetActive(false);
    ReportStatus(MatchStatus::ChangeInningComplete);
}

void NetPlayModule::OnEnterChangePlayer() {
    BasePlayModule::OnEnterChangePlayer();
    ReportSituations();
}

void NetPlayModule::OnUpdateChangePlayer() {
    if (!IsPlayTimeOver(GameStateType::ChangePlayer)) return;
    timer.SetActive(false);
    ReportStatus(MatchStatus::ChangePlayerComplete);
}

void NetPlayModule::OnUpdatePause() {
    GameInfo* info = gameInfo();
    if (!info) return;
    const float limit = Limit(IngameCommonData::VsUser_SubstituteTime);
    info->changePlayerTime = limit - timer.Time();
    if (timer.Time() <= limit) return;
    timer.SetActive(false);
    // The countdown runs on both clients, but only the one whose pause it is asks the server to
    // end it.
    if (!info->isMyPause) return;
    const Team* away = gameMgr->awayTeam.get();
    // The second argument tells whether the user's team is the away side; a missing away team
    // counts as no.
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PAUSE(false, away && away->isMyTeam(), false);
}

} // namespace Match
