/*
 * Aims a head-look component at a target while time lies between a start and an end. Setup rearms
 * the act, and once End is set Update does nothing until then.
 */
#include "mechanism/fielding/defender/DActHeadLook.h"

namespace Vark::Mechanism {

void DActHeadLook::Setup(engine::Ref<engine::HeadLook> lookComponent, float start, float end, float weight) {
    LookComponent = lookComponent;
    StartTime = start;
    EndTime = end;
    Weight = weight;
    CurWeight = 0.0f;
    Start = false;
    End = false;
}

void DActHeadLook::SetEnd() {
    End = true;
    if (LookComponent) LookComponent->SetEnabled(false);
}

void DActHeadLook::Update(float fTime, engine::Vector3 TargetPos) {
    if (End) return;
    if (!Start) {
        if (!(fTime > StartTime)) return;
        CurWeight = 0.0f;
        Start = true;
    }
    // Also tested in the starting step, so a step already past EndTime ends without aiming.
    if (fTime > EndTime) {
        SetEnd();
        return;
    }
    CurWeight = Weight;
    if (!LookComponent) return;
    LookComponent->weight = CurWeight;
    LookComponent->target = CalcTargetPos(TargetPos);
    LookComponent->SetEnabled(true);
}

} // namespace Vark::Mechanism
