#pragma once
// CameraData: one camera shot of the file "CameraData", with its depth of field from
// "CameraData_DOF" when that file has one for it.
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"
#include "tables/CameraType.h"
#include "tables/ICameraData.h"

#include <optional>
#include <string>

ENGINE_ENUM(CameraActionType, (None, 0), (TraceTarget, 1), (TraceHit, 2), (TraceHomerun, 3), (BatterLink, 4),
            (WildPitch, 5), (StealDefense, 6), (Max, 7))
// _All is the same level as _02.
ENGINE_ENUM(CameraLevel, (_00, 0), (_01, 1), (_02, 2), (_All, 2))

class CameraData : public ICameraData {
public:
    class DOF {
    public:
        ENGINE_ENUM_IN_CLASS(FocusType, int, (Distance, 0), (Position, 1), (Object, 2))

        FocusType focusType = FocusType::Distance;
        engine::Vector3 focusPosition;
        float focusDistance = 0.0f;
        float aperture = 0.0f;
        float focalLength = 0.0f;
    };

    int no = 0;
    std::string name;
    CameraActionType action = CameraActionType::None;
    CameraType type = CameraType::None;
    // The lowest camera level that uses the shot.
    CameraLevel level = CameraLevel::_00;
    engine::Vector3 position;
    // Degrees.
    engine::Vector3 rotation;
    float fov = 0.0f;
    float near = 0.0f;
    float far = 0.0f;
    bool activeName = false;
    bool activeCatcherArm = false;
    // None for "-".
    std::optional<std::string> animationClip;
    engine::Vector3 offset;
    float damping = 0.0f;
    // 0 when the file does not give it.
    float shadowDistance = 0.0f;
    std::optional<DOF> dof;

    bool isValid() const override { return type != CameraType::None; }
    CameraType getType() const override { return type; }
    const CameraData* getData() const override { return this; }
};
