#pragma once
// Match::GameCamera: the one match camera; it outlives a match. It keeps the active camera kind,
// the selected watching, batter and pitcher cameras and the running time of the current shot.
#include "common/Singleton.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "presentation/CameraSetter.h"
#include "tables/CameraType.h"

#include <functional>

namespace Match {

class GameCamera : public Singleton<GameCamera> {
    friend class Singleton<GameCamera>;

public:
    static constexpr const char* kCameraObjectName = "GameCamera";

    // Finds the camera object and starts at no camera kind; with a camera, gathers its shots.
    void Initialize();
    // Advances the running time of the current shot.
    void FixedUpdate();
    // Drops the camera object, the target and the camera setter.
    void Release();

    // Switches unless locked or already active; the shot's running time starts at 0 and the
    // kind's shot, when it has one, is put on the camera.
    void ActiveCamera(CameraType type, bool mirror, engine::Ref<engine::Object> target = {});
    // The selected watching camera, kept within the auto-play cameras; saved as "ViewCameraNumber".
    void ActiveViewCamera();
    // The selected batter camera, saved as "BatterCameraNumber".
    void ActiveBatterCamera(bool mirror);
    void ActivePitcherCamera(bool mirror, int unused1 = 0, int unused2 = 0);
    void SetDefaultPitcherCamera() { curPitcherCamera = CameraType::Pitcher_View_01; }
    void SetLock(bool value) { isLock = value; }
    void Shake() { shakeCount++; }
    void SetTarget(engine::Ref<engine::Object> target) { targetObject = target; }
    void SetLookAt(engine::Ref<engine::Object> target) { lookAtObject = target; }
    void SetViewCameraNo(int no);

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Object> cameraObject;
    engine::Ref<engine::Object> targetObject;
    engine::Ref<engine::Object> lookAtObject;
    bool isActiveName = false;
    bool isActiveCatcherArm = false;
    bool isLock = false;
    bool isMirror = false;
    bool hasSetter = false;
    CameraSetter cameraSetter;
    int curViewCameraNO = 0;
    int shakeCount = 0;
    CameraType curCameraType = CameraType::None;
    CameraType curViewCamera = CameraType::AutoPlayCamera_01;
    CameraType curBatterCamera = CameraType::Batter_View_01;
    CameraType curPitcherCamera = CameraType::Pitcher_View_01;
    float curCamTime = 0;

    // The match's shadow-distance request of a camera shot.
    static inline std::function<void(float)> onShadowDistance;

private:
    GameCamera() = default;
};

} // namespace Match
