#include "presentation/GameCamera.h"

#include "engine/core/Prefs.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace Match {

void GameCamera::Initialize() {
    cameraObject = engine::Object::Find(kCameraObjectName);
    camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : engine::Ref<engine::Camera>();
    hasSetter = true;
    cameraSetter.Destroy();
    if (camera) cameraSetter.Initialize(cameraObject, CameraLevel::_02);
    curCameraType = CameraType::None;
    curCamTime = 0;
    isLock = false;
    curViewCameraNO = engine::Prefs::GetInt("ViewCameraNumber", 0);
}

void GameCamera::FixedUpdate() { curCamTime += engine::Time::FixedDeltaTime(); }

void GameCamera::Release() {
    hasSetter = false;
    cameraSetter.Destroy();
    cameraObject = {};
    camera = {};
    targetObject = {};
    lookAtObject = {};
}

void GameCamera::ActiveCamera(CameraType type, bool mirror, engine::Ref<engine::Object> target) {
    if (isLock || type == curCameraType) return;
    curCameraType = type;
    isMirror = mirror;
    if (target) targetObject = target;
    curCamTime = 0;
    if (camera) cameraSetter.ApplyCamera(camera, type, mirror);
}

void GameCamera::SetViewCameraNo(int no) {
    int last = static_cast<int>(CameraType::AutoPlayCamera_10) - static_cast<int>(CameraType::AutoPlayCamera_01);
    curViewCameraNO = std::clamp(no, 0, last);
}

void GameCamera::ActiveViewCamera() {
    SetViewCameraNo(curViewCameraNO);
    curViewCamera = static_cast<CameraType>(static_cast<int>(CameraType::AutoPlayCamera_01) + curViewCameraNO);
    engine::Prefs::SetInt("ViewCameraNumber", curViewCameraNO);
    ActiveCamera(curViewCamera, false);
}

void GameCamera::ActiveBatterCamera(bool mirror) {
    int first = static_cast<int>(CameraType::Batter_View_01);
    int no = std::clamp(engine::Prefs::GetInt("BatterCameraNumber", 0), 0, 2);
    curBatterCamera = static_cast<CameraType>(first + no);
    ActiveCamera(curBatterCamera, mirror);
}

void GameCamera::ActivePitcherCamera(bool mirror, int, int) { ActiveCamera(curPitcherCamera, mirror); }

} // namespace Match
