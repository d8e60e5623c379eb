/*
 * Lets a tap cut a match direction short once its delay has passed. SetSkipDelayTime arms the skip
 * for one state, Update counts the time and watches for the tap, and GetSkipState supplies the
 * target. The armed state, the delay and the isSkip latch are shared between them, so each new
 * direction has to be armed again.
 */
#include "ball/GameJumper.h"

#include "engine/core/Input.h"
#include "match/Instance.h"
#include "tables/IngameDirectionInfoTBL.h"

using Match::GameStateType;

void GameJumper::Initialize() {
    timer.SetActive(true);
    isSkip = false;
}

GameStateType GameJumper::GetSkipState(GameStateType state) {
    switch (state) {
    case GameStateType::StadiumIntro:
    case GameStateType::TeamIntro: return GameStateType::PitcherAdmission;
    case GameStateType::PitcherAdmission: return GameStateType::BatterAdmission;
    case GameStateType::BatterAdmission:
    case GameStateType::ChangePlayer: return GameStateType::PlayerCompare;
    case GameStateType::HomeRun: return GameStateType::Score;
    case GameStateType::ChangeInning: return GameStateType::ChangeInningEnd;
    default: return GameStateType::None;
    }
}

void GameJumper::SetSkipDelayTime(GameStateType state) {
    float delay = 0;
    switch (state) {
    case GameStateType::StadiumIntro:
        delay = IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_StadiumInfo_Time);
        break;
    // This delay is fixed in code, while the other skippable states read theirs from the table.
    case GameStateType::TeamIntro: delay = 3.0f; break;
    case GameStateType::PitcherAdmission:
        delay = IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_PitcherAdmission_Time);
        break;
    case GameStateType::BatterAdmission:
        delay = IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_BatterAdmission_Time);
        break;
    case GameStateType::HomeRun:
        delay = IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_Homerun_Time);
        break;
    case GameStateType::ChangeInning:
        delay = IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_ChangeInning_Time);
        break;
    case GameStateType::ChangePlayer:
        delay = IngameDirectionInfoTBL::GetSkipDelayTime(IngameDirectionInfo::Direction_ChangePlayer_Time);
        break;
    default: break;
    }
    skipDelayTime = delay;
    // A delay of zero disarms the skip: None makes Update return before it looks at the input.
    skipFrom = delay > 0 ? state : GameStateType::None;
    isSkip = false;
    if (delay > 0) timer.SetActive(true);
}

void GameJumper::Update() {
    if (!timer.Active()) return;
    timer.AddDeltaTime();
    // With a delay of 2, a tap at 1.5 is dropped rather than remembered; one at 2.0 or later
    // counts.
    if (skipFrom == GameStateType::None || isSkip || timer.Time() < skipDelayTime) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    Match::GameManager* gm = Match::Instance::gameMgr;
    // The match may have moved on by itself since arming, and a late tap must not pull it to the
    // old state's successor.
    if (!gm || gm->GetGameState() != skipFrom) return;
    GameStateType to = GetSkipState(skipFrom);
    if (to == GameStateType::None) return;
    // Latched before the state change, so that if the change re-arms through SetSkipDelayTime, the
    // cleared flag is not overwritten.
    isSkip = true;
    gm->SetGameState(to, false);
}
