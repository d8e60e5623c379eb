#pragma once
// Match::GameCamera: the one match camera; it outlives a match and is bound again to the scene's
// "BatterCamera" at every match. It shows numbered shots from the camera table through its
// setter, runs the shot's action camera every fixed step, shakes, eases its look after an error
// and keeps the user's view, batter and pitcher choices.
#include "common/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "presentation/ACamera.h"
#include "presentation/CameraSetter.h"
#include "presentation/CameraTweens.h"
#include "presentation/DepthOfFieldSetter.h"
#include "tables/CameraType.h"

#include <functional>
#include <map>
#include <memory>

namespace Match {

class GameCamera : public Singleton<GameCamera> {
    friend class Singleton<GameCamera>;

public:
    static constexpr const char* kCameraObjectName = "BatterCamera";
    static constexpr const char* kFocusVolumeName = "DepthOfField";
    static constexpr float shaKeCycletime = 0.15f;
    static constexpr float shake_intensity = 20.0f;

    // The match scene's camera object: a camera with its depth-of-field volume as a child.
    static engine::Ref<engine::Object> CreateCameraObject();

    // Per match: binds the camera object, builds the shots, the focus setter and the action
    // cameras, restores the user's view and batter choices.
    void Initialize();
    // The per-step work: shot time, action camera, eased look, shake.
    void FixedUpdate();
    // Drops the camera object, the target and the shots.
    void Destroy();
    void ReloadCameraData();

    // Shows the shot unless locked or already shown (not even for another target or mirror).
    void ActiveCamera(CameraType type, bool mirror, engine::Ref<engine::Object> target = {});
    void ActiveViewCamera();
    CameraType NextViewCamera();
    void ActiveBatterCamera(bool mirror);
    CameraType NextBatterCamera(bool mirror);
    // Only the pitcher views 25..28 are taken.
    void SetPitcherCamera(CameraType type, bool mirror);
    void ActivePitcherCamera_Classic(bool mirror, CameraType ForceCameraType = CameraType::None);
    void ActivePitcherCamera(bool mirror, int batterFirstBall = 0, int state = 0);
    CameraType NextPitcherCamera(bool mirror);
    void SetDefaultPitcherCamera() { curPitcherCamera = CameraType::Pitcher_View_01; }
    void ActivePitcherZoomCamera(bool left, bool bZoomInMove);
    // To the ball-trace shot unless the current shot follows the ball.
    void CheckDefenderCamera(bool overrun);
    // Widens a field of view below 13 degrees to 13 over t seconds.
    void SetupThrowToInfieldCam(float t);

    void SetTarget(engine::Ref<engine::Object> go);
    void SetLookAt(engine::Vector3 point);
    void SetLookAt(const engine::Ref<engine::Object>& go);
    void SetSmoothLookAt(const engine::Ref<engine::Object>& go);
    void Shake();
    void SetLock(bool bLock) { isLock = bLock; }
    void SetAfterError(bool afterError);

    void AddACamera(CameraActionType type, std::unique_ptr<ACamera> aCam, bool force);
    ACamera* CurACamera() const;

    engine::Vector3 TargetPos() const;
    // The shot's name flag, off while a batted ball flies.
    bool IsActiveName() const;
    // The tween components, added to the camera object when missing.
    engine::Ref<SmoothLookAt> camLookAt();
    engine::Ref<SmoothMove> camMove();
    engine::Ref<SmoothPositionLook> camPosLook();
    engine::Ref<SmoothFov> camSmoothFov();
    engine::Ref<SmoothNear> camSmoothNear();

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> cameraObject;
    engine::Ref<engine::Object> goTarget;
    CameraActionType actionType = CameraActionType::None;
    CameraType cameraType = CameraType::None;
    std::unique_ptr<CameraSetter> cameraSetter;
    engine::Ref<DepthOfFieldSetter> dofSetter;
    bool isActiveCatcherArm = false;
    bool isLock = false;
    float shakeTime = 0;
    float originFov = 0;
    float curCamTime = 0;
    bool isAfterError = false;
    engine::Vector3 targetAfterError;
    CameraType curViewCamera = CameraType::AutoPlayCamera_01;
    CameraType curBatterCamera = CameraType::Batter_View_01;
    CameraType curPitcherCamera = CameraType::Pitcher_View_01;
    int curViewCameraNO = 0;

    // Told the shadow distance of every applied shot.
    static inline std::function<void(float)> onShadowDistance;

private:
    GameCamera() = default;
    template <class T>
    engine::Ref<T> Tween(engine::Ref<T>& held);

    std::map<CameraActionType, std::unique_ptr<ACamera>> dicCamera;
    engine::Ref<SmoothLookAt> camLookAt_;
    engine::Ref<SmoothMove> camMove_;
    engine::Ref<SmoothPositionLook> camPosLook_;
    engine::Ref<SmoothFov> camSmoothFov_;
    engine::Ref<SmoothNear> camSmoothNear_;
};

} // namespace Match
