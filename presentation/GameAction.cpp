/*
 * Passes the mechanics' callbacks on to the match: reports go to ActState, camera requests to the
 * GameCamera singleton, and bat switches to the figure of the current batter, reached through
 * gameMgr.
 */
#include "presentation/GameAction.h"

#include "app/Log.h"
#include "figure/PlayerObject.h"
#include "figure/PlayerParts.h"
#include "match/acts/ActState.h"
#include "match/game/GameManager.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "presentation/GameCamera.h"

namespace Match {

void GameAction::OnJudgeReport(Vark::Mechanism::AI_REPORT report, E_PLAYER_POSITION role,
                               Vark::Mechanism::MBaseType base) {
    ActState::OnJudgeReport(report, role, static_cast<int>(base));
}

void GameAction::OnSetCamTarget(engine::Ref<engine::Object> target) { GameCamera::Inst().SetTarget(target); }

void GameAction::OnActiveCamera(Vark::Mechanism::MCameraType type) {
    // Max stands for "no match": a type that none of the cases maps is logged and the camera keeps
    // its shot.
    CameraType camera = CameraType::Max;
    switch (type) {
    case Vark::Mechanism::MCameraType::HomeRun_Base1: camera = CameraType::HomeRun_base1; break;
    case Vark::Mechanism::MCameraType::HomeRun_Base2: camera = CameraType::HomeRun_base2; break;
    case Vark::Mechanism::MCameraType::HomeRun_Base3: camera = CameraType::HomeRun_base3; break;
    case Vark::Mechanism::MCameraType::HomeRun_Score1: camera = CameraType::HomeRun_Score1; break;
    }
    if (camera == CameraType::Max) {
        Vark::Log::Error("[GameAction]", "ActiveCamera type convert failed! : {0}", static_cast<int>(type));
        return;
    }
    GameCamera::Inst().ActiveCamera(camera, false);
}

void GameAction::SetupThrowToInfieldCam(float time) { GameCamera::Inst().SetupThrowToInfieldCam(time); }

void GameAction::ShowBat(bool mainHand) {
    // Each link from the match to the figure's parts may be null, and the first null one ends the
    // call without a change.
    Team* attack = gameMgr ? gameMgr->attackTeam() : nullptr;
    std::shared_ptr<Player> batter = attack ? attack->curBatter() : nullptr;
    PlayerParts* parts = batter && batter->playerObject ? batter->playerObject->playerParts() : nullptr;
    if (!parts) return;
    // For a left-handed batter the main hand passes true and the other hand false; for a
    // right-handed one it is the reverse.
    parts->BatActive(mainHand ? batter->isLeftHand : !batter->isLeftHand);
}

} // namespace Match
