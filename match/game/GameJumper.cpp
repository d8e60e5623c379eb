/*
 * Turns a tap during a direction into the next match state, once that state's skip delay has run
 * out. Update counts the delay and passes the tap to OnSkip, which picks a table by play module
 * and hands a changed state to GameManager::SetGameState. A table method returns the state it was
 * given when the manager should not move; anything done instead, such as sending a status to the
 * server, happens inside that method. The manager and the protocol are looked up in
 * Match::Instance at each use, and either may be null.
 */
#include "match/game/GameJumper.h"

#include "engine/core/Input.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "match/modules/GameModule.h"
#include "net/MatchProtocol.h"
#include "presentation/GameDirection.h"
#include "tables/IngameDirectionInfoTBL.h"

using Match::GameStateType;

Match::GameManager* GameJumper::gameMgr() const { return Match::Instance::gameMgr; }

Match::MatchProtocol* GameJumper::matchProtocol() const { return Match::Instance::matchProtocol; }

void GameJumper::Initialize() {
    delayTime = 0;
    delayTimer.SetActive(true);
    isSkip = false;
}

// States outside this list get 0, meaning no wait of their own. TeamIntro has a fixed 3 seconds;
// the others read the direction table.
float GameJumper::GetSkipDelayTime(GameStateType state) {
    auto delay = [](IngameDirectionInfo info) { return IngameDirectionInfoTBL::GetSkipDelayTime(info); };
    switch (state) {
    case GameStateType::StadiumIntro: return delay(IngameDirectionInfo::Direction_StadiumInfo_Time);
    case GameStateType::TeamIntro: return 3.0f;
    case GameStateType::PitcherAdmission: return delay(IngameDirectionInfo::Direction_PitcherAdmission_Time);
    case GameStateType::BatterAdmission: return delay(IngameDirectionInfo::Direction_BatterAdmission_Time);
    case GameStateType::HomeRun: return delay(IngameDirectionInfo::Direction_Homerun_Time);
    case GameStateType::Score: return delay(IngameDirectionInfo::Direction_Score_Time);
    case GameStateType::ChangeInning: return delay(IngameDirectionInfo::Direction_ChangeInning_Time);
    case GameStateType::ChangePlayer: return delay(IngameDirectionInfo::Direction_ChangePlayer_Time);
    case GameStateType::Pause: return delay(IngameDirectionInfo::Direction_Pause_Time);
    case GameStateType::GameEnd: return delay(IngameDirectionInfo::Direction_GameEnd_Time);
    case GameStateType::GameExit: return delay(IngameDirectionInfo::Direction_GameExit_Time);
    default: return 0.0f;
    }
}

// A zero delay leaves the timer alone, yet delayTime still becomes 0, so a countdown left from the
// previous state ends on the next Update instead of holding back the tap.
void GameJumper::SetSkipDelayTime(GameStateType state) {
    delayTime = GetSkipDelayTime(state);
    if (delayTime > 0) delayTimer.SetActive(true);
}

void GameJumper::Update() {
    if (delayTimer.Active()) {
        delayTimer.AddDeltaTime();
        // The comparison is strict: with a delay of 3.0, a reading of exactly 3.0 still waits. The
        // frame that ends the delay also returns, so a tap is first read one frame later.
        if (delayTimer.Time() > delayTime) delayTimer.active = false;
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) OnSkip();
}

bool GameJumper::OnSkip() {
    isSkip = true;
    Match::GameManager* gm = gameMgr();
    if (!gm || !gm->gameModule) return true;
    const GameStateType state = gm->GetGameState();
    GameStateType next = state;
    switch (gm->gameModule->moduleType()) {
    case Match::PlayModuleType::SinglePlay:
    case Match::PlayModuleType::SingleView: next = OnSingleSkip(state); break;
    case Match::PlayModuleType::NetPlay:
    case Match::PlayModuleType::NetView: next = OnNetworkSkip(state); break;
    case Match::PlayModuleType::Basic_AI: next = OnBasicSkip(state); break;
    default: return true;
    }
    // SetGameState clears isSkip, so the mark outlives the tap only where the state stays, for
    // example after a network report.
    if (next != state) gm->SetGameState(next, false);
    return true;
}

GameStateType GameJumper::OnSingleSkip(GameStateType state) {
    switch (state) {
    case GameStateType::StadiumIntro:
    case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
    case GameStateType::PitcherAdmission: return GameStateType::BatterAdmission;
    case GameStateType::BatterAdmission:
    case GameStateType::ChangePlayer: return GameStateType::PlayerCompare;
    case GameStateType::HomeRun: return GameStateType::Score;
    case GameStateType::ChangeInning: return GameStateType::ChangeInningEnd;
    default: return state;
    }
}

GameStateType GameJumper::OnBasicSkip(GameStateType state) const {
    switch (state) {
    case GameStateType::StadiumIntro:
    case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
    case GameStateType::PitcherAdmission: return GameStateType::BatterAdmission;
    case GameStateType::BatterAdmission:
    case GameStateType::ChangePlayer: return GameStateType::PlayerCompare;
    // While another direction is queued, a tap plays it and the state stays HomeRun. Only a tap
    // with nothing queued goes on to Score, whereas OnSingleSkip goes there at once.
    case GameStateType::HomeRun: {
        Match::GameManager* gm = gameMgr();
        Match::GameDirection* direction = gm ? gm->gameDirection.get() : nullptr;
        if (direction && direction->nextDirectionType != IngameDirectionType::None) {
            direction->PlayDirection(direction->nextDirectionType, false, E_PLAYER_POSITION::TOTAL, true);
            return state;
        }
        return GameStateType::Score;
    }
    default: return state;
    }
}

// PitcherAdmission both reports and advances. PlayerCompare, HomeRun and ChangePlayer only report
// and keep their state. Without a protocol the reports are dropped, but the returned states are
// the same.
GameStateType GameJumper::OnNetworkSkip(GameStateType state) const {
    Match::MatchProtocol* protocol = matchProtocol();
    auto send = [protocol](Match::MatchStatus status) {
        if (protocol) protocol->OnSend_N_MATCH_STATUS(status);
    };
    switch (state) {
    case GameStateType::StadiumIntro:
    case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
    case GameStateType::PitcherAdmission:
        send(Match::MatchStatus::IntroComplete);
        return GameStateType::BatterAdmission;
    case GameStateType::BatterAdmission: return GameStateType::PlayerCompare;
    case GameStateType::PlayerCompare: send(Match::MatchStatus::BatterAdmissionComplete); return state;
    case GameStateType::HomeRun: send(Match::MatchStatus::InPlayEnd); return state;
    case GameStateType::ChangeInning: return GameStateType::ChangeInningEnd;
    case GameStateType::ChangePlayer: send(Match::MatchStatus::ChangePlayerComplete); return state;
    default: return state;
    }
}
