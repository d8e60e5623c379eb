#pragma once
// Spline: the curve a pitch follows: a Catmull-Rom / Hermite curve through the control points
// with a smoothed height and depth in all but the last two segments, optionally turned and moved
// into the field, its depth scaled by the throw ratio.
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <vector>

class Spline {
public:
    Spline() = default;

    // Copies numPoints points (at most the array holds); true.
    bool Initialize(int numPoints, const std::vector<engine::Vector3>& Points);
    void SetRatio(float ratio) { m_fRatio = ratio; }
    float GetRatio() const { return m_fRatio; }
    void SetThrowRatio(float ratio) { m_fThrowRatio = ratio; }
    float GetThrowRatio() const { return m_fThrowRatio; }
    void SetRotation(engine::Quaternion rotation) { m_Rotation = rotation; }
    engine::Quaternion GetRotation() const { return m_Rotation; }
    void SetApplyRotate(bool apply) { m_bApplyRotate = apply; }
    bool GetApplyRotate() const { return m_bApplyRotate; }
    void SetStartPos(engine::Vector3 pos) { m_StartPos = pos; }
    engine::Vector3 GetStartPos() const { return m_StartPos; }
    bool IsInitialized() const { return bInitialize; }
    int GetNumPoints() const { return m_OrigNumPoints; }

    static engine::Vector3 tangent(engine::Vector3 p1, engine::Vector3 p2) { return (p1 - p2) * 0.5f; }
    // The curve point at fDelta in [0, 1] in the curve's own frame; zero before Initialize.
    engine::Vector3 FindSplinePoint(float fDelta) const;
    // FindSplinePoint, turned and moved when the rotation is applied.
    engine::Vector3 FindPosition(float fDelta) const;
    engine::Vector3 FindPosition(engine::Quaternion rot, engine::Vector3 startPos, float fDelta) const;
    engine::Vector3 FindABSPosition(float fDelta) const { return FindSplinePoint(fDelta); }

    bool isTool = false;

private:
    int m_OrigNumPoints = 0;
    std::vector<engine::Vector3> m_OrigPoints;
    engine::Quaternion m_Rotation = engine::Quaternion::identity;
    engine::Vector3 m_StartPos;
    float m_fRatio = 0;
    bool bInitialize = false;
    bool m_bApplyRotate = false;
    float m_fThrowRatio = 1;
};
