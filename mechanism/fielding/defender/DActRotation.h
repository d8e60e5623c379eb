#pragma once
// Vark::Mechanism::DActRotation: turns the fielder toward a point over a duration; a throwing
// turn passes through a middle rotation on the throwing-arm side.
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/defender/DAct.h"
#include "mechanism/fielding/defender/DActDelegates.h"

#include <limits>

namespace Vark::Mechanism {

class DActRotation : public DAct {
public:
    DActRotation() : DAct(D_ACT_TYPE::Rotation) {}

    void SetTarget(engine::Ref<engine::Transform> placement) { targetPlacement = placement; }
    // Stores the turn; its rotations are worked out when it begins. fTime is the length.
    void ReserveRotate(engine::Vector3 orig, engine::Vector3 end, float fTime, float fStart, bool bThrow, bool bThrowLeft,
                       bool bForceOrigPos);
    // A plain turn to face the direction end.
    void SetRotate(engine::Vector3 end, float fTime, float fStart);
    void SetRotate(engine::Quaternion end, float fTime, float fStart);
    // A throwing turn to face the direction end.
    void SetRotateThrow(engine::Vector3 end, float fTime, float fStart, bool LeftHand);
    void SetRotate(engine::Quaternion start, engine::Quaternion end, float fTime, float fStart);
    void Update(float time);
    // Start and end earlier by CurTime.
    void ReCalcCurTime(float CurTime);
    // A turn under way sets itself up again from now with its remaining length.
    void ReCalcRotate();

    GetPositionDelegate GetPos;
    bool Reserve = false;
    bool ReserveThrow = false;
    bool ReserveThrowLeft = false;
    bool ReserveForceOrigPos = false;
    engine::Vector3 vOrig;
    // The target point; the direction target - origin once the turn has begun.
    engine::Vector3 vEnd;
    float CurTime = 0.0f;
    engine::Ref<engine::Transform> targetPlacement;
    // The length while reserved; the end time once begun.
    float fTargetTime = std::numeric_limits<float>::max();
    engine::Quaternion qStart = engine::Quaternion::identity;
    engine::Quaternion qEnd = engine::Quaternion::identity;
    bool bExistMid = false;
    engine::Quaternion qMid = engine::Quaternion::identity;
    // 0 or below starts at once.
    float StartTime = -1.0f;
};

} // namespace Vark::Mechanism
