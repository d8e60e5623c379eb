#pragma once
// Camera tweens and followers: five timed tweens easing one camera property from a start to an
// end value over a duration after a delay (a fixed-step S curve), a damped look-at and a zoom
// that follow a target after every frame.
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/render/Camera.h"

namespace Match {

// e(u) = 0.5 + 0.5 atan(pi u - pi/2), clamped to 0..1.
float CameraEase(float u);
// A local match exists and is paused.
bool CameraPaused();

// The timing every tween shares: idle while duration is 0.
class SmoothTween : public engine::Component {
public:
    // Ends the tween where it stands.
    void Stop() { playbackTime = delay = duration = 0; }
    bool IsRunning() const { return duration > 0; }

    bool smooth = true;
    float delay = 0;
    float duration = 0;
    float playbackTime = 0;

protected:
    void Begin(float fDelay, float fDuration) {
        delay = fDelay;
        duration = fDuration;
        playbackTime = 0;
    }
    // Advances the clock; false while waiting or idle, else the eased parameter in e.
    bool Advance(float& e);
    // After applying: the tween ends once its duration has passed.
    void EndWhenDone();
};

// Eases one field of the camera on the object from orig to target.
class SmoothCameraValue : public SmoothTween {
public:
    void Awake() override;
    void FixedUpdate() override;

    float target = 0;
    float orig = 0;
    engine::Ref<engine::Camera> _myCamera;

protected:
    explicit SmoothCameraValue(float engine::Camera::*eased) : field(eased) {}
    // Ignored without camera.
    void Start(float fOrig, float fTarget, float fDelay, float fDuration);

private:
    float engine::Camera::*field;
};

class SmoothFov : public SmoothCameraValue {
public:
    SmoothFov() : SmoothCameraValue(&engine::Camera::fieldOfView) {}
    // A negative fOrig starts from the current field of view; ignored without camera.
    void Set(float fOrig, float fTarget, float fDelay, float fDuration);
};

class SmoothNear : public SmoothCameraValue {
public:
    SmoothNear() : SmoothCameraValue(&engine::Camera::nearClipPlane) {}
    void Set(float fOrig, float fTarget, float fDelay, float fDuration) { Start(fOrig, fTarget, fDelay, fDuration); }
};

class SmoothMove : public SmoothTween {
public:
    void Awake() override;
    void FixedUpdate() override;
    // From the object's current world position.
    void Set(engine::Vector3 vTarget, float fDelay, float fDuration);

    engine::Vector3 target;
    engine::Vector3 orig;
    engine::Ref<engine::Transform> _myTransform;
};

class SmoothPositionLook : public SmoothTween {
public:
    void Awake() override;
    void FixedUpdate() override;
    void Set(engine::Vector3 vOrig, engine::Vector3 vTarget, float fDelay, float fDuration);

    engine::Vector3 target;
    engine::Vector3 orig;
    engine::Ref<engine::Transform> _myTransform;
};

class SmoothRotate : public SmoothTween {
public:
    void Awake() override;
    void FixedUpdate() override;
    void Set(engine::Quaternion qOrig, engine::Quaternion qTarget, float fDelay, float fDuration);

    engine::Quaternion target;
    engine::Quaternion orig;
    engine::Ref<engine::Transform> _myTransform;
};

// What the followers share: the followed object's placement, an offset and a damping.
class SmoothFollower : public engine::Component {
public:
    void Awake() override;
    // None clears.
    void SetTarget(const engine::Ref<engine::Object>& targetObj);
    void SetOffset(engine::Vector3 offsetPos) { offset = offsetPos; }
    void SetDamping(float value) { damping = value; }

    int camNo = 0;
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    bool smooth = true;
    float damping = 3;
    engine::Ref<engine::Transform> _myTransform;
};

// Keeps its object turned toward the target plus offset, by damping x frame time a frame.
class SmoothLookAt : public SmoothFollower {
public:
    void LateUpdate() override;
};

// Zooms its camera by the horizontal distance to the target: 50 degrees beside it, 10 at 50 m.
class SmoothZoomIn : public SmoothFollower {
public:
    void LateUpdate() override;
};

} // namespace Match
