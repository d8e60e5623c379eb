/*
 * Eases camera values, positions, aim points and rotations along an S curve in fixed steps, and
 * turns or zooms a camera toward a target in LateUpdate. A tween's Set stores both endpoints and
 * restarts the clock through Begin; its FixedUpdate then asks Advance for the eased parameter,
 * applies it and calls EndWhenDone last. A duration of zero is the idle state the tweens share, so
 * a finished one stays put until the next Set.
 */
#include "presentation/CameraTweens.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "match/live/GameInfo.h"
#include "match/game/Instance.h"
#include "presentation/PresentationTime.h"

#include <cmath>

namespace Match {

namespace {
constexpr float kPi = 3.14159265358979f;
} // namespace

// The raw curve slightly overshoots both ends (about -0.002 at u = 0 and 1.002 at u = 1), so the
// clamp makes them exactly 0 and 1. In between, u = 0.25 gives about 0.17 and u = 0.5 gives 0.5.
float CameraEase(float u) { return engine::Math::Clamp01(0.5f + 0.5f * std::atan(kPi * u - kPi / 2)); }

bool CameraPaused() {
    const GameInfo* info = Instance::gameInfo();
    return info && info->pause;
}

bool SmoothTween::Advance(float& e) {
    // Returning before the clock moves freezes a tween during a pause, delay included; the
    // duration test also guards the division below.
    if (CameraPaused() || duration <= 0) return false;
    playbackTime += engine::Time::FixedDeltaTime();
    if (delay > playbackTime) return false;
    e = CameraEase((playbackTime - delay) / duration);
    return true;
}

void SmoothTween::EndWhenDone() {
    // Must run after the value is applied: the step that gets here has e = 1, so the target is
    // written exactly before Stop clears the timing.
    if (duration <= playbackTime - delay) Stop();
}

void SmoothCameraValue::Awake() { _myCamera = GetComponent<engine::Camera>(); }

void SmoothCameraValue::Start(float fOrig, float fTarget, float fDelay, float fDuration) {
    if (!_myCamera) return;
    orig = fOrig;
    target = fTarget;
    Begin(fDelay, fDuration);
}

void SmoothCameraValue::FixedUpdate() {
    float e = 0;
    if (!_myCamera || !Advance(e)) return;
    PresentationTime::Scope timed;
    (*_myCamera).*field = orig + (target - orig) * e;
    EndWhenDone();
}

void SmoothFov::Set(float fOrig, float fTarget, float fDelay, float fDuration) {
    // The camera is read for a negative fOrig before Start makes its own check, so it is tested
    // here too.
    if (!_myCamera) return;
    Start(fOrig < 0 ? _myCamera->fieldOfView : fOrig, fTarget, fDelay, fDuration);
}

void SmoothMove::Awake() { _myTransform = transform(); }

void SmoothMove::Set(engine::Vector3 vTarget, float fDelay, float fDuration) {
    if (!_myTransform) _myTransform = transform();
    // The start is taken now, not when the delay ends; movement during the delay is undone at the
    // first eased step.
    orig = _myTransform ? _myTransform->position() : engine::Vector3();
    target = vTarget;
    Begin(fDelay, fDuration);
}

void SmoothMove::FixedUpdate() {
    float e = 0;
    if (!Advance(e)) return;
    PresentationTime::Scope timed;
    if (_myTransform) _myTransform->SetPosition(engine::Vector3::Lerp(orig, target, e));
    EndWhenDone();
}

void SmoothPositionLook::Awake() { _myTransform = transform(); }

void SmoothPositionLook::Set(engine::Vector3 vOrig, engine::Vector3 vTarget, float fDelay, float fDuration) {
    if (!_myTransform) return;
    orig = vOrig;
    target = vTarget;
    Begin(fDelay, fDuration);
}

void SmoothPositionLook::FixedUpdate() {
    float e = 0;
    if (!_myTransform || !Advance(e)) return;
    PresentationTime::Scope timed;
    // The aimed-at point is interpolated, not the rotation, so the turning speed depends on how
    // near that point is.
    _myTransform->LookAt(engine::Vector3::Lerp(orig, target, e));
    EndWhenDone();
}

void SmoothRotate::Awake() { _myTransform = transform(); }

void SmoothRotate::Set(engine::Quaternion qOrig, engine::Quaternion qTarget, float fDelay, float fDuration) {
    if (!_myTransform) return;
    orig = qOrig;
    target = qTarget;
    Begin(fDelay, fDuration);
}

void SmoothRotate::FixedUpdate() {
    float e = 0;
    if (!_myTransform || !Advance(e)) return;
    PresentationTime::Scope timed;
    _myTransform->SetRotation(engine::Quaternion::Lerp(orig, target, e));
    EndWhenDone();
}

void SmoothFollower::Awake() { _myTransform = transform(); }

void SmoothFollower::SetTarget(const engine::Ref<engine::Object>& targetObj) {
    target = targetObj ? targetObj->transform() : engine::Ref<engine::Transform>();
}

void SmoothLookAt::LateUpdate() {
    if (CameraPaused() || !target || !_myTransform) return;
    PresentationTime::Scope timed;
    const engine::Vector3 aim = target->position() + offset;
    if (!smooth) {
        _myTransform->LookAt(aim);
        return;
    }
    const engine::Vector3 forward = aim - _myTransform->position();
    // With the camera exactly on the aim point there is no direction to look in, so the rotation
    // is kept.
    if (forward.SqrMagnitude() <= 0) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(forward);
    // Closes a fraction of the remaining angle: damping 3 at 60 frames a second gives 0.05 a
    // frame.
    _myTransform->SetRotation(engine::Quaternion::Slerp(_myTransform->rotation(), look, engine::Time::DeltaTime() * damping));
}

void SmoothZoomIn::LateUpdate() {
    if (!target || !_myTransform) return;
    PresentationTime::Scope timed;
    engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!camera) return;
    engine::Vector3 d = target->position() - _myTransform->position();
    // Height is left out, so a ball rising straight up does not change the zoom; 25 m away gives
    // 30 degrees.
    const float h = std::sqrt(d.x * d.x + d.z * d.z);
    camera->fieldOfView = engine::Math::Lerp(50.0f, 10.0f, h / 50.0f);
}

} // namespace Match
