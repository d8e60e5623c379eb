/*
 * Turns a fielder about the vertical axis over a span of time. ReserveRotate only stores the
 * request; Update waits for the start time, converts the stored point into a direction and begins
 * from the facing he has then. After that each Update blends toward the final rotation, passing
 * through a middle one for throws when the turn has an angle.
 */
#include "mechanism/fielding/defender/DActRotation.h"

#include "mechanism/fielding/CalculateUtility.h"

#include <algorithm>
#include <cmath>

namespace Vark::Mechanism {

using engine::Quaternion;
using engine::Vector3;

namespace {

float Fraction(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Height is dropped so that a target above or below him does not tilt the body.
Vector3 Flat(Vector3 v) { return Vector3(v.x, 0.0f, v.z).Normalized(); }

} // namespace

// fTime is a duration here. fTargetTime holds it until the turn begins, when SetRotate replaces it
// with the absolute end time.
void DActRotation::ReserveRotate(Vector3 orig, Vector3 end, float fTime, float fStart, bool bThrow, bool bThrowLeft,
                                 bool bForceOrigPos) {
    vOrig = orig;
    vEnd = end;
    StartTime = fStart;
    fTargetTime = fTime;
    Reserve = true;
    ReserveThrow = bThrow;
    ReserveThrowLeft = bThrowLeft;
    ReserveForceOrigPos = bForceOrigPos;
}

void DActRotation::SetRotate(Vector3 end, float fTime, float fStart) {
    bExistMid = false;
    qMid = Quaternion::identity;
    SetRotate(Quaternion::LookRotation(Flat(end)), fTime, fStart);
}

void DActRotation::SetRotate(Quaternion end, float fTime, float fStart) {
    // A negative duration or a missing placement leaves the turn unstarted.
    if (fTime < 0.0f || !targetPlacement) return;
    Start = true;
    qStart = Quaternion::LookRotation(targetPlacement->Forward());
    qEnd = end;
    fTargetTime = fTime + fStart;
    StartTime = fStart;
    targetPlacement->SetRotation(qStart);
}

void DActRotation::SetRotateThrow(Vector3 end, float fTime, float fStart, bool LeftHand) {
    const Vector3 f = Flat(end);
    const Vector3 forward = targetPlacement ? targetPlacement->Forward() : Vector3(0.0f, 0.0f, 1.0f);
    const Quaternion start = Quaternion::LookRotation(forward);
    const Quaternion finish = Quaternion::LookRotation(f);
    const float a = CalculateUtility::GetAngleXZ(forward, f);
    // The middle rotation fixes which way round the body goes, which a direct blend would not. For
    // a right-hander side is true at -90 but false at 90 and -150; for a left-hander it is true at
    // -90 and 150 but false at 90.
    if (!std::isnan(a) && a != 0.0f) {
        bExistMid = true;
        bool side = false;
        if (LeftHand)
            side = (a >= -180.0f && a <= 0.0f) || (a > 120.0f && a < 180.0f);
        else
            side = !((a >= 0.0f && a <= 180.0f) || (a > -180.0f && a < -120.0f));
        qMid = Quaternion::LookRotation(CalculateUtility::CalcMidRotPosition(start, finish, side));
    }
    SetRotate(start, finish, fTime, fStart);
}

void DActRotation::SetRotate(Quaternion start, Quaternion end, float fTime, float fStart) {
    if (fTime < 0.0f || !targetPlacement) return;
    qStart = start;
    qEnd = end;
    Start = true;
    fTargetTime = fTime + fStart;
    StartTime = fStart;
    targetPlacement->SetRotation(qStart);
}

void DActRotation::Update(float time) {
    if (End) return;
    CurTime = time;
    // A start time of zero or less means begin at once.
    if (StartTime > 0.0f && time < StartTime) return;
    if (Reserve) {
        // The target is a point, so it needs an origin to become a direction. The current position
        // is preferred, as he may have moved since the request, unless the stored origin is
        // forced.
        Vector3 origin = vOrig;
        if (!ReserveForceOrigPos && GetPos) origin = GetPos();
        vEnd = vEnd - origin;
        if (ReserveThrow)
            SetRotateThrow(vEnd, fTargetTime, StartTime, ReserveThrowLeft);
        else
            SetRotate(vEnd, fTargetTime, StartTime);
        Reserve = false;
    }
    if (!Start || !targetPlacement) return;
    float a = (CurTime - StartTime) / (fTargetTime - StartTime);
    // A zero-length turn begun at once divides 0 by 0: it counts as done, so the fielder faces
    // the target instead of taking a NaN rotation.
    if (std::isnan(a)) a = 1.0f;
    Quaternion rotation;
    if (!bExistMid)
        rotation = Quaternion::Lerp(qStart, qEnd, Fraction(a));
    else if (a > 0.5f)
        rotation = Quaternion::Lerp(qMid, qEnd, Fraction((a - 0.5f) * 2.0f));
    else
        rotation = Quaternion::Lerp(qStart, qMid, Fraction(a * 2.0f));
    targetPlacement->SetRotation(rotation);
    // Finishes exactly on the final rotation, then stops writing so that other acts can turn him.
    if (CurTime > fTargetTime) {
        targetPlacement->SetRotation(qEnd);
        Start = false;
    }
}

void DActRotation::ReCalcCurTime(float CurTimeShift) {
    StartTime -= CurTimeShift;
    fTargetTime -= CurTimeShift;
}

void DActRotation::ReCalcRotate() {
    if (!Start || End) return;
    vEnd = vEnd - vOrig;
    if (ReserveThrow)
        SetRotateThrow(vEnd, fTargetTime, CurTime, ReserveThrowLeft);
    else
        SetRotate(vEnd, fTargetTime, CurTime);
}

} // namespace Vark::Mechanism
