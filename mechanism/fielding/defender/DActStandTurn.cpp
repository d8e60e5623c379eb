/*
 * Times a standing fielder's looks at the ball. Once the start time has passed, Update hands each
 * step to CalcStandTurn, which measures the angle to the target and fires the animator's turn if
 * it is wide enough. RecheckTime spaces the looks out.
 */
#include "mechanism/fielding/defender/DActStandTurn.h"

#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayerFunc.h"

#include <cmath>
#include <limits>

namespace Vark::Mechanism {

using engine::Vector3;

void DActStandTurn::Setup(float fTime, engine::Ref<engine::Transform> placement) {
    Start = false;
    End = false;
    StartTime = fTime;
    RecheckTime = std::numeric_limits<float>::lowest();
    targetPlacement = placement;
}

bool DActStandTurn::Update(float fTime, Vector3 TargetPos, bool bLeftHand) {
    if (End || !(fTime > StartTime)) return false;
    Start = true;
    return CalcStandTurn(TargetPos, bLeftHand, fTime);
}

bool DActStandTurn::CalcStandTurn(Vector3 TargetPos, bool bLeftHand, float CurTime) {
    if (!targetPlacement || CurTime < RecheckTime) return false;
    RecheckTime = CurTime + DDefine::Stand_Turn_Recheck_Time;
    const Vector3 at = targetPlacement->position();
    float angle = 0.0f;
    DPlayerFunc::CalcDirection(targetPlacement->Forward(), bLeftHand, TargetPos - Vector3(at.x, 0.0f, at.z), angle);
    // A comparison with NaN is false, so without its own test a NaN angle would trigger a turn.
    if (std::isnan(angle) || std::fabs(angle) < DDefine::Stand_Turn_Minimum_Angle) return false;
    if (SetTrigger) SetTrigger("Turn");
    if (SetParameter) SetParameter("TurnAngle", angle);
    // Replaces the wait set above.
    RecheckTime = CurTime + DDefine::Stand_Turn_Restart_Time;
    return true;
}

} // namespace Vark::Mechanism
