/*
 * Moves scene objects along curves over time. BSpline builds its curve from the control points,
 * and the movers add up frame time, divide it by fMoveTime and ask the curve for the position at
 * that fraction. A mover does nothing until bActive is set, either by Start when bAnimOnActive is
 * on or by SetActive.
 */
#include "presentation/BSpline.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "match/game/MatchUtility.h"
#include "presentation/PresentationTime.h"

namespace Match {

// The position is taken once, so GetPosition does not follow a marker moved later;
// BSpline::Initialize reads the live transform instead.
void BSplineControlPoint::Start() { cachedPosition = transform()->position(); }

bool BSpline::Initialize() {
    if (!hasControlPoints) {
        engine::Log::Warning("BSpline, No Control Point...");
        return false;
    }
    if (m_controlPoints.size() < 4) {
        engine::Log::Warning("BSpline, Control Point Length <= 3");
        return false;
    }
    std::vector<engine::Vector3> points;
    points.reserve(m_controlPoints.size());
    // An empty entry still takes its place as the zero point, so the count and order of points
    // match the list.
    for (const engine::Ref<BSplineControlPoint>& point : m_controlPoints)
        points.push_back(point ? point->transform()->position() : engine::Vector3());
    // Rotation settings must be read before the old curve is replaced. The new one is built aside
    // and swapped in only on success, so a failed call leaves the old curve in use.
    const engine::Quaternion rotation = m_Spline ? m_Spline->GetRotation() : engine::Quaternion::identity;
    const bool apply = m_Spline && m_Spline->GetApplyRotate();
    auto spline = std::make_unique<Spline>();
    if (!spline->Initialize(static_cast<int>(points.size()), points)) {
        engine::Log::Warning("BSpline, Spline Initialize Fail!!");
        return false;
    }
    spline->SetRotation(rotation);
    spline->SetApplyRotate(apply);
    m_Spline = std::move(spline);
    return true;
}

engine::Vector3 BSpline::FindPosition(float fDelta) const {
    return m_Spline ? m_Spline->FindPosition(fDelta) : engine::Vector3();
}

void BSpline::SetApplyRotation(bool bApply) {
    if (m_Spline) m_Spline->SetApplyRotate(bApply);
}

void BSpline::SetRotation(engine::Quaternion rot) {
    if (m_Spline) m_Spline->SetRotation(rot);
}

void BSpline::SetSplineColor(engine::Color color) {
    gizmoColor = color;
    for (const engine::Ref<BSplineControlPoint>& point : m_controlPoints)
        if (point) point->SetSplineColor(color);
}

// Unlike SetActive, this leaves fAnimTime at whatever value it already has.
void BSplineMover::Start() {
    if (!bAnimOnActive) return;
    bActive = true;
    bComplete = false;
}

void BSplineMover::SetActive() {
    bActive = true;
    bComplete = false;
    fAnimTime = 0;
}

void BSplineMover::LookAtTarget() {
    if (!m_RenderCamera || !m_CameraTarget) return;
    engine::Vector3 aim = m_CameraTarget->transform()->position();
    if (m_bGroundMode) aim.y = 0;
    m_RenderCamera->transform()->LookAt(aim);
}

void BSplineMover::Update() {
    PresentationTime::Scope timed;
    if (!bActive) return;
    // Losing the target ends the run at once and counts as complete.
    if (!m_CameraTarget) {
        bActive = false;
        bComplete = true;
        return;
    }
    fAnimTime += engine::Time::DeltaTime();
    // With fMoveTime 6, a time of 1.5 gives the fraction 0.25. The strict comparison keeps the
    // fraction below 1 and means an fMoveTime of 0 is never divided by.
    if (fAnimTime < fMoveTime) {
        if (m_RenderCamera && m_MoveSpline)
            m_RenderCamera->transform()->SetPosition(m_MoveSpline->FindPosition(fAnimTime / fMoveTime));
        LookAtTarget();
        return;
    }
    // A loop restarts from exactly 0, dropping any overshoot, and never sets bComplete here.
    if (bLoop) {
        fAnimTime = 0;
        return;
    }
    // bActive stays on, so later updates come back here and keep turning the camera to the target.
    bComplete = true;
    if (m_RenderCamera) m_RenderCamera->transform()->LookAt(m_CameraTarget);
}

void BSplineTargetMover::Start() {
    if (bAnimOnActive) bActive = true;
}

void BSplineTargetMover::Update() {
    PresentationTime::Scope timed;
    if (!bActive) return;
    fAnimTime += engine::Time::DeltaTime();
    if (fAnimTime < fMoveTime) {
        const float u = fAnimTime / fMoveTime;
        // The target moves before the camera, so the camera looks at this frame's target position,
        // not the last one.
        if (camTarget) camTarget->transform()->SetPosition(camTarget->FindPosition(u));
        if (moveCamera) {
            moveCamera->transform()->SetPosition(moveCamera->FindPosition(u));
            if (camTarget) moveCamera->transform()->LookAt(camTarget->transform()->position());
        }
    } else if (bLoop) {
        fAnimTime = 0;
    }
}

void OverrunPath_CatmullRom::Start() {
    static constexpr BaseType kBases[] = {BaseType::Base_H, BaseType::Base_1, BaseType::Base_2, BaseType::Base_3};
    // Markers pair with kBases by index; empty entries are skipped and those past the fourth stay
    // where they are.
    for (size_t i = 0; i < goBase.size() && i < 4; ++i)
        if (goBase[i]) goBase[i]->transform()->SetPosition(MatchUtility::GetBasePos(kBases[i]));
}

} // namespace Match
