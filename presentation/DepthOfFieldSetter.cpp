/*
 * Drives one depth-of-field setting from the data of the current shot. Setup finds the setting in
 * a volume's profile and binds a setter to it; Apply stores the shot and target and has Adjust
 * write the flag and values. LateUpdate then rewrites just the distance, since the camera or the
 * focused point may have moved.
 */
#include "presentation/DepthOfFieldSetter.h"

#include "app/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/PostProcessVolume.h"
#include "presentation/PresentationTime.h"

using FocusType = CameraData::DOF::FocusType;

// Projects the point on the viewing axis instead of measuring straight to it: from the origin
// looking along z, the point (3, 0, 4) is 4 away, not 5.
float FocusDistanceAlong(const engine::Camera& camera, engine::Vector3 point) {
    const engine::Ref<engine::Transform> pose = camera.transform();
    return engine::Vector3::Dot(point - pose->position(), pose->Forward().Normalized());
}

void DepthOfFieldSetter::LOG(std::string_view format) { Vark::Log::Output("[INGAME]", format); }

engine::Ref<DepthOfFieldSetter> DepthOfFieldSetter::Setup(engine::Ref<engine::Camera> cam,
                                                          const engine::Ref<engine::Object>& group) {
    if (!cam) {
        cam = engine::Camera::Main();
        engine::Log::Warning("[DOF] No camera found on the object. Replace with the main camera.");
    }
    if (group) {
        for (const engine::Ref<engine::PostProcessVolume>& volume :
             group->GetComponentsInChildren<engine::PostProcessVolume>(true)) {
            if (!volume || !volume->profile) continue;
            engine::Ref<engine::DepthOfField> found = volume->profile->GetSetting<engine::DepthOfField>();
            if (!found) continue;
            // An existing setter is bound again, so repeated calls do not stack components on the
            // volume.
            engine::Ref<DepthOfFieldSetter> setter = volume->GetComponent<DepthOfFieldSetter>();
            if (!setter) setter = volume->gameObject()->AddComponent<DepthOfFieldSetter>();
            setter->cam = cam;
            setter->dof = found;
            return setter;
        }
    }
    engine::Log::Error("[DOF] Depth Of Field object not found.");
    return {};
}

void DepthOfFieldSetter::Apply(const std::optional<CameraData::DOF>& shot, const engine::Ref<engine::Object>& shotTarget) {
    data = shot;
    target = shotTarget;
    Adjust();
}

bool DepthOfFieldSetter::CheckActive() const {
    if (!gameObject()->ActiveInHierarchy() || !data) return false;
    return !(!target && data->focusType == FocusType::Object);
}

void DepthOfFieldSetter::Adjust() {
    if (!dof) return;
    dof->active = CheckActive();
    // When the effect is off, the old aperture, focal length and distance stay in the setting.
    if (!dof->active) return;
    dof->aperture.Override(data->aperture);
    dof->focalLength.Override(data->focalLength);
    dof->focusDistance.Override(GetFocusDistance());
}

float DepthOfFieldSetter::GetFocusDistance() const {
    if (!data) return 0;
    if (data->focusType == FocusType::Object && cam && target)
        return FocusDistanceAlong(*cam, target->transform()->position());
    if (data->focusType == FocusType::Position && cam) return FocusDistanceAlong(*cam, data->focusPosition);
    // Also reached by the Object and Position types when the camera or target they need is absent.
    return data->focusDistance;
}

void DepthOfFieldSetter::LateUpdate() {
    PresentationTime::Scope timed;
    if (!cam || !dof || !dof->active) return;
    if (!data) {
        dof->active = false;
        return;
    }
    // A fixed distance was already written by Adjust and needs no update.
    if (data->focusType != FocusType::Distance) dof->focusDistance.Override(GetFocusDistance());
}
