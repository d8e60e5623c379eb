/*
 * Takes a height offset for the fielder on entry and lowers his body by it in each IK step. With
 * newSetup, and outside a rewind, the offset is his mound height less the floor height found by a
 * ray, and the timer restarts so that Modify can ease it in. Otherwise the stored mound offset is
 * used as it is. The bounce-back phase, if on, replaces the eased value and also reports it to the
 * fielder.
 */
#include "mechanism/behaviours/fielder/PlayerDefenderFeetCalibrate.h"

#include "ball/BallPhysicsUtil.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "mechanism/Actor.h"

#include <algorithm>
#include <cmath>

namespace Vark::Mechanism {

namespace {

constexpr float kRayHeight = 20.0f;
constexpr float kRayLength = 200.0f;

// The floor height under (x, z): the hit on the floor or the mound, at least 0.0001; 0 without one.
float FloorHeight(engine::Vector3 at) {
    const uint32_t mask = static_cast<uint32_t>(BallPhysicsUtil::MakeLayer(ObjectLayer::Floor, ObjectLayer::Floor_Mound));
    // The ray starts at height 20 and points down, so it reaches to -180 whatever the height of
    // the position passed in.
    auto hit = engine::Physics::Raycast(engine::Vector3(at.x, kRayHeight, at.z), engine::Vector3(0, -1, 0), kRayLength,
                                        mask);
    return hit ? std::max(hit->point.y, 0.0001f) : 0.0f;
}

} // namespace

void PlayerDefenderFeetCalibrate::ReadFields(const nlohmann::json& fields) {
    ReadField(fields, "newSetup", newSetup);
    ReadField(fields, "DurationTime", DurationTime);
    ReadField(fields, "bounceBackOption", bounceBackOption);
    ReadField(fields, "bounceBackStartTime", bounceBackStartTime);
    ReadField(fields, "bounceBackTime", bounceBackTime);
}

void PlayerDefenderFeetCalibrate::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                                               int) {
    DPlayer* fielder = dPlayer();
    if (!fielder) return;
    if (_actor->IKStateMachineHash != stateInfo.shortNameHash) _actor->IKStateMachineHash = stateInfo.shortNameHash;
    if (!newSetup || animator.GetBool("PRewind")) {
        yDiff = fielder->GetMoundCheckYModify();
        return;
    }
    if (fielder->GetMoundCheckYModify() == 0.0f) {
        yDiff = 0;
        return;
    }
    engine::Ref<engine::Transform> own = animator.transform();
    if (!own) return;
    // A mound offset of 0.25 over a floor at 0.1 leaves yDiff at 0.15.
    yDiff = fielder->GetMoundCheckYModify() - FloorHeight(own->position());
    fTime = 0;
    // PlayerPitcherStateThrow reports its own height only while this exception is set, so clearing
    // it keeps that state from replacing the value set next.
    fielder->SetMoundCheckException(false);
    fielder->SetMoundCheckHeightModify(yDiff);
}

// Follows 1 - cos over a quarter turn, slow at first: with yDiff 0.2 and DurationTime 0.2, fTime
// 0.1 gives 0.2 * (1 - cos 45°), about 0.059, and fTime 0.2 gives the full 0.2. Past that time the
// full offset stays.
float PlayerDefenderFeetCalibrate::Modify() const {
    float fMod = yDiff;
    if (newSetup && DurationTime > 0 && fTime <= DurationTime)
        fMod = yDiff * (1.0f - std::cos(engine::Math::Deg2Rad * 90.0f * fTime / DurationTime));
    return fMod;
}

void PlayerDefenderFeetCalibrate::OnStateIK(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    DPlayer* fielder = dPlayer();
    if (!fielder) return;
    fTime += engine::Time::DeltaTime();
    float fMod = Modify();
    if (bounceBackOption) {
        const float end = bounceBackStartTime + bounceBackTime;
        // With bounceBackTime 0 this range is empty, so the division below is not reached.
        if (fTime > bounceBackStartTime && fTime <= end) {
            // A straight line from yDiff down to 0: halfway through, a yDiff of 0.2 gives 0.1.
            fMod = yDiff + (0.0f - yDiff) * ((fTime - bounceBackStartTime) / bounceBackTime);
            fielder->SetMoundCheckHeightModify(fMod);
        } else if (fTime > end) {
            fMod = 0;
            fielder->SetMoundCheckHeightModify(0);
        }
    }
    engine::Vector3 body = animator.bodyPosition();
    body.y -= fMod;
    animator.SetBodyPosition(body);
}

} // namespace Vark::Mechanism
