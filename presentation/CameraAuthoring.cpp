/*
 * Carries camera shot data between table rows and scene components, in both directions. For depth
 * of field, value is the working copy: Import fills it, Adjust pushes it into the effect, and
 * Export reads it rather than the effect. CameraSetting splits a row in two, with descriptive
 * fields kept in cameraValue and pose and lens settings held by the live transform and camera.
 * Import also loads the clip that Replay plays.
 */
#include "presentation/CameraAuthoring.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/PostProcessVolume.h"
#include "presentation/DepthOfFieldSetter.h"

using FocusType = CameraData::DOF::FocusType;

void DepthOfFieldSetting::Start() {
    SetDOF(true);
    camera = GetComponentInParent<engine::Camera>();
}

void DepthOfFieldSetting::SetDOF(bool force) {
    // An effect already found is kept unless the caller forces a new lookup.
    if (dof && !force) return;
    engine::Ref<engine::PostProcessVolume> volume = GetComponent<engine::PostProcessVolume>();
    if (!volume) return;
    // A volume without a profile, or a profile without the setting, clears dof and logs the error;
    // a missing volume returned earlier and left dof alone.
    dof = volume->profile ? volume->profile->GetSetting<engine::DepthOfField>() : engine::Ref<engine::DepthOfField>();
    if (!dof) engine::Log::Error(engine::Format("[DOF] Depth of field setting not found : {0}", gameObject()->Name()));
}

void DepthOfFieldSetting::LateUpdate() {
    // A fixed focus distance needs no work per frame. In the other modes the target, when set,
    // overwrites focusPosition, and the distance is worked out again from the camera.
    if (value.focusType == FocusType::Distance) return;
    if (target) value.focusPosition = target->position();
    if (camera) value.focusDistance = FocusDistanceAlong(*camera, value.focusPosition);
    Adjust(false);
}

void DepthOfFieldSetting::Adjust(bool setDof) {
    if (setDof) SetDOF(false);
    if (!dof) return;
    dof->active = value.active;
    dof->aperture.Override(value.aperture);
    dof->focusDistance.Override(value.focusDistance);
    dof->focalLength.Override(value.focalLength);
}

void DepthOfFieldSetting::Import(const std::optional<CameraData::DOF>& dofData) {
    // An absent setting only switches the effect off; the other numbers in value keep their last
    // contents.
    if (!dofData) {
        value.active = false;
    } else {
        value.active = true;
        value.focusType = dofData->focusType;
        value.focusPosition = dofData->focusPosition;
        value.focusDistance = dofData->focusDistance;
        value.aperture = dofData->aperture;
        value.focalLength = dofData->focalLength;
    }
    // Passing true looks the effect up if it has not been found yet, so Import does not depend on
    // Start having run.
    Adjust(true);
}

void DepthOfFieldSetting::Export(std::optional<CameraData::DOF>& dofData) const {
    dofData.reset();
    // The row has no active flag in use here: a present setting means active and an absent one
    // inactive, matching Import.
    if (!value.active) return;
    CameraData::DOF out;
    out.focusType = value.focusType;
    out.focusPosition = value.focusPosition;
    out.focusDistance = value.focusDistance;
    out.aperture = value.aperture;
    out.focalLength = value.focalLength;
    dofData = out;
}

void CameraSetting::LoadClip() {
    // Cleared first so that a shot without a clip does not keep the previous shot's. A clip named
    // Swing would load from Camera/Swing.
    animClipObject = {};
    if (!cameraValue.animationClip) return;
    animClipObject = engine::Resources::Load<engine::AnimationClip>(
        engine::Format("{0}/{1}", resourceDir, *cameraValue.animationClip));
}

void CameraSetting::Import(const CameraData& camData) {
    cameraValue.no = camData.no;
    cameraValue.name = camData.name;
    cameraValue.action = camData.action;
    cameraValue.type = camData.type;
    cameraValue.level = camData.level;
    cameraValue.activeName = camData.activeName;
    cameraValue.activeCatcherArm = camData.activeCatcherArm;
    cameraValue.animationClip = camData.animationClip;
    cameraValue.offset = camData.offset;
    cameraValue.damping = camData.damping;
    cameraValue.shadowDistance = camData.shadowDistance;
    engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>();
    if (!camera) {
        camera = gameObject()->AddComponent<engine::Camera>();
        // The comparison with camera keeps a newly added camera from copying its own settings when
        // it is itself the main one.
        if (engine::Ref<engine::Camera> main = engine::Camera::Main(); main && main != camera) {
            camera->clearFlags = main->clearFlags;
            camera->backgroundColor = main->backgroundColor;
            camera->cullingMask = main->cullingMask;
            camera->depth = main->depth;
        }
    }
    // Import and Export both use local space, so a row keeps its values relative to the parent.
    transform()->SetLocalPosition(camData.position);
    transform()->SetLocalEulerAngles(camData.rotation);
    camera->fieldOfView = camData.fov;
    camera->nearClipPlane = camData.near;
    camera->farClipPlane = camData.far;
    // This reads cameraValue.animationClip, so it has to follow the copying above.
    LoadClip();
}

void CameraSetting::Export(CameraData& camData) const {
    // Starting from a default row drops old contents; if the object has no camera, field of view
    // and planes stay at those defaults.
    camData = CameraData();
    camData.no = cameraValue.no;
    camData.name = cameraValue.name;
    camData.action = cameraValue.action;
    camData.type = cameraValue.type;
    camData.level = cameraValue.level;
    camData.activeName = cameraValue.activeName;
    camData.activeCatcherArm = cameraValue.activeCatcherArm;
    camData.animationClip = cameraValue.animationClip;
    camData.offset = cameraValue.offset;
    camData.damping = cameraValue.damping;
    camData.shadowDistance = cameraValue.shadowDistance;
    camData.position = transform()->localPosition();
    camData.rotation = transform()->localEulerAngles();
    if (engine::Ref<engine::Camera> camera = GetComponent<engine::Camera>()) {
        camData.fov = camera->fieldOfView;
        camData.near = camera->nearClipPlane;
        camData.far = camera->farClipPlane;
    }
}

void CameraSetting::Replay(bool isAnimActive) {
    engine::Ref<engine::ClipAnimation> animation = GetComponent<engine::ClipAnimation>();
    if (!animation) animation = gameObject()->AddComponent<engine::ClipAnimation>();
    // Stopping comes before every early exit, so a call with isAnimActive false works as a plain
    // stop.
    animation->Stop();
    // An empty clip gets another load attempt on each replay.
    if (!animClipObject) LoadClip();
    if (!isAnimActive || !animClipObject || !cameraValue.animationClip) return;
    // Repeated replays reuse the clip already added under this name.
    if (!animation->HasClip(*cameraValue.animationClip)) animation->AddClip(animClipObject, *cameraValue.animationClip);
    animation->Play(*cameraValue.animationClip);
}
