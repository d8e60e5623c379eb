#pragma once
// Spline movers placed in scenes by their author: a curve through control-point children, a
// camera flown along one curve looking at a target, a camera and its look target flown along two,
// and the base markers of an overrun path.
#include "ball/Spline.h"
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <memory>
#include <vector>

namespace Match {

class BSplineControlPoint : public engine::Component {
public:
    void Start() override;
    engine::Vector3 GetPosition() const { return cachedPosition; }
    void SetSplineColor(engine::Color color) { gizmoColor = color; }

    engine::Vector3 cachedPosition;
    engine::Color gizmoColor = engine::Color::red;
};

class BSpline : public engine::Component {
public:
    void Start() override { Initialize(); }
    // A new curve through the control points (at least 4), keeping the old curve's rotation.
    bool Initialize();
    // The curve's point at 0..1; zero without curve.
    engine::Vector3 FindPosition(float fDelta) const;
    void SetApplyRotation(bool bApply);
    void SetRotation(engine::Quaternion rot);
    void SetSplineColor(engine::Color color);
    void Clean() { m_Spline.reset(); }

    std::vector<engine::Ref<BSplineControlPoint>> m_controlPoints;
    bool hasControlPoints = true;
    std::unique_ptr<Spline> m_Spline;
    engine::Color gizmoColor = engine::Color::red;
    float fSplineTime = 0;
};

class BSplineMover : public engine::Component {
public:
    void Start() override;
    void Update() override;
    // On, from time 0.
    void SetActive();
    void SetGroundMode(bool bGround) { m_bGroundMode = bGround; }

    engine::Ref<engine::Object> m_CameraTarget;
    engine::Ref<BSpline> m_MoveSpline;
    engine::Ref<engine::Camera> m_RenderCamera;
    float fMoveTime = 0;
    bool bLoop = false;
    bool bAnimOnActive = true;
    float fAnimTime = 0;
    bool bActive = false;
    bool bComplete = false;
    bool m_bGroundMode = false;

private:
    void LookAtTarget();
};

class BSplineTargetMover : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void SetActive() { bActive = true; }

    engine::Ref<BSpline> camTarget;
    engine::Ref<BSpline> moveCamera;
    float fMoveTime = 0;
    bool bLoop = false;
    bool bAnimOnActive = true;
    float fAnimTime = 0;
    bool bActive = false;
};

// Puts its base markers (0 home, 1 first, 2 second, 3 third) on the field's bases.
class OverrunPath_CatmullRom : public engine::Component {
public:
    void Start() override;

    std::vector<engine::Ref<engine::Object>> goBase;
    engine::Vector3 vP0, vP1, vP2, vP3;
    float fTime = 0;
    bool bPlay = false;
};

} // namespace Match
