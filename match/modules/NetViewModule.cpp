#include "match/modules/NetViewModule.h"

#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "net/MatchProtocol.h"
#include "tables/IngameCommonTBL.h"

namespace Match {

bool NetViewModule::isMainClient() const { return gameInfo() && gameInfo()->mainClient; }

bool NetViewModule::Initialize(GameManager* gameManager) {
    NetPlayModule::Initialize(gameManager);
    if (ReportStart(MatchPlayerStatus::View)) return true;
    for (Team* team : {gameMgr->awayTeam.get(), gameMgr->homeTeam.get()})
        if (team) team->controlType = ControlType::AI;
    return true;
}

// A watcher stays a watcher; only the countdown restarts.
bool NetViewModule::UpdateWatchConversion() {
    touchTime = 0.0f;
    return false;
}

// ---- steps the watching client runs only as the main client ----

void NetViewModule::OnUpdatePitcherAdmission() {
    if (isMainClient()) NetPlayModule::OnUpdatePitcherAdmission();
}
void NetViewModule::OnUpdateThrowEnd() {
    if (isMainClient()) NetPlayModule::OnUpdateThrowEnd();
}
void NetViewModule::OnUpdateTurnEnd() {
    if (isMainClient()) NetPlayModule::OnUpdateTurnEnd();
}
// The other watcher ends the play only for its settled line, at the time of the play the main
// client ends it: it waits for the server's next phase, which comes a few frames later here.
void NetViewModule::OnUpdateControl() {
    if (isMainClient()) NetPlayModule::OnUpdateControl();
    else if (IsControlOver(IsFieldingOver(true))) NotePlayEnd();
}
void NetViewModule::OnUpdateHomeRun() {
    if (isMainClient()) NetPlayModule::OnUpdateHomeRun();
    else if (IsPlayTimeOver(GameStateType::HomeRun)) NotePlayEnd();
}
void NetViewModule::OnUpdateScore() {
    if (isMainClient()) NetPlayModule::OnUpdateScore();
}
void NetViewModule::OnUpdateChangeInningEnd() {
    if (isMainClient()) NetPlayModule::OnUpdateChangeInningEnd();
}
void NetViewModule::OnUpdateChangePlayer() {
    if (isMainClient()) NetPlayModule::OnUpdateChangePlayer();
}

void NetViewModule::OnUpdateReady2Hit() {
    if (!isMainClient()) return;
    timer.SetActive(false);
    if (gameAct() && gameAct()->pitching) {
        gameAct()->pitching->CatcherLead();
        gameAct()->pitching->OnPitchInfo();
    }
    SetGameState(GameStateType::ThrowWait);
}

void NetViewModule::OnUpdatePause() {
    GameInfo* info = gameInfo();
    if (!info) return;
    info->changePlayerTime = IngameCommonTBL::GetData(IngameCommonData::VsUser_SubstituteTime) - timer.Time();
    if (!isMainClient()) return;
    const Team* away = gameMgr->awayTeam.get();
    if (MatchProtocol* protocol = matchProtocol()) protocol->OnSend_N_MATCH_PAUSE(false, away && away->isMyTeam(), false);
}

} // namespace Match
