#pragma once
// Vark::Mechanism::DActHeadLook: the fielder's head follows the ball over a span of time.
#include "engine/anim/HeadLook.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/defender/DAct.h"

namespace Vark::Mechanism {

class DActHeadLook : public DAct {
public:
    DActHeadLook() : DAct(D_ACT_TYPE::HeadLook) {}

    void Setup(engine::Ref<engine::HeadLook> lookComponent, float start, float end, float weight);
    // Ends and switches the head look off.
    void SetEnd();
    void Update(float fTime, engine::Vector3 TargetPos);
    engine::Vector3 CalcTargetPos(engine::Vector3 targetPos) const { return targetPos; }

    float StartTime = 0.0f;
    float EndTime = 0.0f;
    float Weight = 0.0f;
    float CurWeight = 0.0f;
    engine::Ref<engine::HeadLook> LookComponent;
};

} // namespace Vark::Mechanism
