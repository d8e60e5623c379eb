// The match server's events of a network match, applied to the running match.
#include "app/Log.h"
#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "net/MatchProtocol.h"

namespace Match {

namespace {

constexpr const char* kTag = "[MatchProtocol]";

// The state a phase starts; None for a phase that only reports progress.
GameStateType StateOfPhase(MatchStatus status) {
    switch (status) {
    case MatchStatus::Wait: return GameStateType::Wait;
    case MatchStatus::Intro: return GameStateType::StadiumIntro;
    case MatchStatus::BatterAdmission: return GameStateType::BatterAdmission;
    case MatchStatus::Prepare2Throw: return GameStateType::Ready2Hit;
    case MatchStatus::Throw: return GameStateType::ThrowStart;
    case MatchStatus::ThrowEnd: return GameStateType::ThrowEnd;
    case MatchStatus::InPlay: return GameStateType::Control;
    case MatchStatus::TurnEnd: return GameStateType::TurnEnd;
    case MatchStatus::Score: return GameStateType::Score;
    case MatchStatus::Pause: return GameStateType::Pause;
    case MatchStatus::ChangeInning: return GameStateType::ChangeInning;
    case MatchStatus::End: return GameStateType::GameEnd;
    default: return GameStateType::None;
    }
}

Team* TeamOfSide(GameManager* gm, int side) {
    if (!gm) return nullptr;
    if (side == static_cast<int>(FieldType::Away)) return gm->awayTeam.get();
    if (side == static_cast<int>(FieldType::Home)) return gm->homeTeam.get();
    return nullptr;
}

} // namespace

void MatchProtocol::OnRecv_N_MATCH_STATUS(int status) {
    if (status < 0 || status >= static_cast<int>(MatchStatus::Max)) {
        Vark::Log::Error(kTag, "N_MATCH_STATUS : invalid status {0}", status);
        return;
    }
    if (!gameMgr || !gameMgr->gameInfo) return;
    const auto phase = static_cast<MatchStatus>(status);
    gameMgr->gameInfo->matchStatus = phase;
    const GameStateType state = StateOfPhase(phase);
    if (state != GameStateType::None) gameMgr->SetGameState(state, true);
}

void MatchProtocol::OnRecv_N_PLAYER_STATUS(int side, int status, bool mainClient) {
    Team* team = TeamOfSide(gameMgr, side);
    if (!team || status < 0 || status >= static_cast<int>(MatchPlayerStatus::Max)) {
        Vark::Log::Error(kTag, "N_PLAYER_STATUS : invalid side {0} or status {1}", side, status);
        return;
    }
    const auto playerStatus = static_cast<MatchPlayerStatus>(status);
    team->matchPlayerState = playerStatus;
    if (playerStatus == MatchPlayerStatus::Disconnect || playerStatus == MatchPlayerStatus::View)
        team->controlType = ControlType::AI;
    if (gameMgr->gameInfo) gameMgr->gameInfo->SetMainClient(mainClient);
}

void MatchProtocol::OnRecv_N_MATCH_PLAYER_CHANGE(int side, const std::vector<ChangeData>& lstDatas,
                                                 const std::vector<int32_t>& runnerIDs) {
    if (!TeamOfSide(gameMgr, side)) {
        Vark::Log::Error(kTag, "N_MATCH_PLAYER_CHANGE : invalid side {0}", side);
        return;
    }
    if (!gameMgr->gameAct || !gameMgr->gameAct->change) return;
    gameMgr->gameAct->change->Clear();
    gameMgr->gameAct->change->ChangePlayer(static_cast<FieldType>(side), lstDatas, runnerIDs);
    gameMgr->SetGameState(GameStateType::ChangePlayer, true);
}

} // namespace Match
