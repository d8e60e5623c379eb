#include "presentation/GameAction.h"

#include "app/Log.h"
#include "match/acts/ActState.h"
#include "presentation/GameCamera.h"

namespace Match {

void GameAction::OnJudgeReport(Vark::Mechanism::AI_REPORT report, E_PLAYER_POSITION role,
                               Vark::Mechanism::MBaseType base) {
    ActState::OnJudgeReport(report, role, static_cast<int>(base));
}

void GameAction::OnSetCamTarget(engine::Ref<engine::Object> target) { GameCamera::Inst().SetTarget(target); }

void GameAction::OnActiveCamera(Vark::Mechanism::MCameraType type) {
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

} // namespace Match
