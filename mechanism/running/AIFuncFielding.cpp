#include "mechanism/running/AIFunc.h"

#include "engine/core/Vector3.h"
#include "mechanism/DPlayer.h"
#include "mechanism/Instance.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DefenseManager.h"

namespace Vark::Mechanism {

HITBALL_CATCH_TYPE AIFunc::Decide_Hit_Catch_Type() {
    using T = DEFENSE_HIT_CATCH_TYPE;
    using H = HITBALL_CATCH_TYPE;
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const DHitCatchManager* hit = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    if (!hit || !hit->SetupDone || !hit->CatchPlayer()) return H::HomeRun;
    int kind = static_cast<int>(hit->CatchType());
    if (kind > 100 && kind <= 108) kind -= 100;
    const bool infielder = Utility::IsInFielder(hit->CatchPlayerRole());
    const engine::Vector3 pos = hit->CatchPos();
    const bool longFromHome = pos.Magnitude() > DDefine::Long_Hit_Dist_From_Base2;
    const bool longFromSecond =
        engine::Vector3::Distance(pos, Utility::GetBasePos(MBaseType::Base2)) > DDefine::Long_Hit_Dist_From_Base2;
    switch (static_cast<T>(kind)) {
    case T::Fly_Easy:
        return infielder ? H::EasyInfieldFly : longFromHome ? H::EasyOutfieldFly_Long : H::EasyOutfieldFly_Short;
    case T::Fly_Tough:
    case T::Fly_Dynamic: return infielder ? H::HardInfieldFly : H::HardOutfieldFly;
    case T::Fly_Linedrive: return infielder ? H::InfieldLineDrive : H::EasyOutfieldFly_Short;
    case T::Ground_Easy:
    case T::Ground_Linedrive:
        return infielder ? H::EasyInfieldGround : longFromSecond ? H::OutfieldHit_Long : H::OutfieldHit_Short;
    case T::Ground_Tough:
    case T::Ground_Dynamic:
        return infielder ? H::HardInfieldGround : longFromSecond ? H::OutfieldHit_Long : H::OutfieldHit_Short;
    default: return H::None;
    }
}

float AIFunc::GetRunStartRotateDelay(E_PLAYER_POSITION role, int runType) {
    if (role == E_PLAYER_POSITION::ePP_P && runType != 31 && runType != 32) return DDefine::Pitcher_Run_Rotate_Delay;
    return DDefine::Run_Rotate_Delay;
}

float AIFunc::GetRunStartRotateDuration(int runType) {
    if (runType == 31 || runType == 32) return DDefine::Fast_Run_Rotate_Duration;
    if (runType >= 131 && runType <= 134) return DDefine::Pitcher_Run_Rotate_Duration;
    return DDefine::Run_Rotate_Duration;
}

} // namespace Vark::Mechanism
