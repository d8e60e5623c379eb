#pragma once
// Authoring components of the camera shots: one loads a shot's depth of field into the camera's
// volume and writes it back, the other a whole shot row into a camera. The game does not use
// them; their data operations are what a scene editor drives.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessProfile.h"
#include "tables/CameraData.h"

#include <optional>
#include <string>

class DepthOfFieldSetting : public engine::Component {
public:
    struct Value {
        bool active = false;
        CameraData::DOF::FocusType focusType = CameraData::DOF::FocusType::Distance;
        engine::Vector3 focusPosition;
        float focusDistance = 5;
        float aperture = 5.6f;
        float focalLength = 50;
    };

    void Start() override;
    void LateUpdate() override;
    // Finds the volume's depth of field on this object (again when forced).
    void SetDOF(bool force);
    // Writes value into the effect.
    void Adjust(bool setDof);
    // A shot's depth of field into value (none: inactive), applied at once.
    void Import(const std::optional<CameraData::DOF>& dofData);
    // A new depth of field from value; none when inactive.
    void Export(std::optional<CameraData::DOF>& dofData) const;
    // The defaults of value.
    void Reset() { value = Value(); }

    Value value;
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::DepthOfField> dof;
    engine::Ref<engine::Camera> camera;
};

class CameraSetting : public engine::Component {
public:
    struct Value {
        int no = 0;
        std::string name;
        CameraActionType action = CameraActionType::None;
        CameraType type = CameraType::None;
        CameraLevel level = CameraLevel::_00;
        bool activeName = false;
        bool activeCatcherArm = false;
        std::optional<std::string> animationClip;
        engine::Vector3 offset;
        float damping = 0;
        float shadowDistance = 0;
    };
    static constexpr const char* resourceDir = "Camera";

    bool isValid() const { return cameraValue.type != CameraType::None; }
    // The row into cameraValue and its pose, field of view and planes onto the object's camera
    // (made, from the main camera's settings when there is one, when missing); the row's clip loaded.
    void Import(const CameraData& camData);
    // A new row from cameraValue and the camera's current pose, field of view and planes.
    void Export(CameraData& camData) const;
    // Stops the animation; with isAnimActive plays the shot's clip.
    void Replay(bool isAnimActive);

    Value cameraValue;
    engine::Ref<engine::AnimationClip> animClipObject;

private:
    void LoadClip();
};
