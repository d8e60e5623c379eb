/*
 * Turns the single-player match into one that plays itself, by giving both teams to the computer
 * and starting each pitch on the first Ready2Hit update; the states it doesn't override run as in
 * SinglePlayModule.
 */
#include "match/modules/SingleViewModule.h"

#include "match/acts/GameAct.h"
#include "match/game/GameManager.h"
#include "match/live/GameInfo.h"
#include "match/team/Team.h"
#include "net/GameKeeper.h"
#include "presentation/GameCamera.h"
#include "tables/GameSpeedTBL.h"

namespace Match {

bool SingleViewModule::Initialize(GameManager* gameManager) {
    // Has to come before the loop, because it sets the user's team to Player.
    SinglePlayModule::Initialize(gameManager);
    for (Team* team : {gameManager->awayTeam.get(), gameManager->homeTeam.get()}) {
        if (team) team->controlType = ControlType::AI;
    }
    if (curState() == GameStateType::None) SetGameState(GameStateType::StadiumIntro);
    if (GameCamera* camera = gameCamera()) camera->SetLock(false);
    if (gameInfo()->playStyle == PlayStyle::All) GameKeeper::OnSend_INGAME_PLAYTYPE();
    return true;
}

float SingleViewModule::CalcTimeScale(GameStateType state) {
    switch (state) {
    case GameStateType::Ready2Hit:
    case GameStateType::ThrowWait: return GameSpeedTBL::GetData(GameSpeedType::AutoPlay_Speed);
    case GameStateType::Throw: return GameSpeedTBL::GetData(GameSpeedType::AutoPlay_Throw_Speed);
    default: return GameSpeedTBL::GetData(GameSpeedType::AutoPlay_Defense_Speed);
    }
}

void SingleViewModule::OnEnterReady2Hit() {
    BasePlayModule::OnEnterReady2Hit();
    GameCamera* camera = gameCamera();
    // CameraType::Max means that no view camera has been chosen, so there is none to bring back.
    if (camera && camera->curViewCamera != CameraType::Max) camera->ActiveViewCamera();
}

void SingleViewModule::OnUpdateReady2Hit() {
    // Unlike the parent's version, this waits neither for a controlling user nor for a picked
    // pitch.
    gameAct()->pitching->OnPitchInfo();
    SetGameState(GameStateType::ThrowWait);
}

} // namespace Match
