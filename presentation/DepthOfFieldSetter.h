#pragma once
// DepthOfFieldSetter: points the depth-of-field effect of the match camera's volume at what the
// current shot wants in focus (a distance, a world point or the shot's target) and keeps its
// focus distance up to date after every frame.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "tables/CameraData.h"

#include <optional>

class DepthOfFieldSetter : public engine::Component {
public:
    // The setter on the first volume under group (itself first, inactive ones included) whose
    // profile holds a depth of field, added when missing; none without one. Without camera the
    // main camera is taken.
    static engine::Ref<DepthOfFieldSetter> Setup(engine::Ref<engine::Camera> cam, const engine::Ref<engine::Object>& group);
    static void LOG(std::string_view format);

    // Takes the shot's depth of field (none: the effect goes off) and target and adjusts at once.
    void Apply(const std::optional<CameraData::DOF>& shot, const engine::Ref<engine::Object>& shotTarget);
    // The effect's active flag; aperture, focal length and focus distance when on.
    void Adjust();
    // On only with an active object, a depth of field, and a target when it focuses on one.
    bool CheckActive() const;
    float GetFocusDistance() const;

    void Start() override { Adjust(); }
    void LateUpdate() override;

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::DepthOfField> dof;
    std::optional<CameraData::DOF> data;
    engine::Ref<engine::Object> target;
};

// The distance of a point along the camera's forward axis (negative behind it).
float FocusDistanceAlong(const engine::Camera& camera, engine::Vector3 point);
