#include "ball/Spline.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

bool Spline::Initialize(int numPoints, const std::vector<Vector3>& Points) {
    m_fRatio = 0;
    const int n = std::clamp(numPoints, 0, static_cast<int>(Points.size()));
    m_OrigPoints.assign(Points.begin(), Points.begin() + n);
    m_OrigNumPoints = n;
    bInitialize = true;
    return true;
}

Vector3 Spline::FindSplinePoint(float fDelta) const {
    if (!bInitialize || m_OrigNumPoints == 0) return Vector3::zero;
    const int n = m_OrigNumPoints;
    const std::vector<Vector3>& P = m_OrigPoints;
    // Below 0 and undefined parameters start the curve.
    if (!(fDelta > 0)) fDelta = 0;
    if (n < 3) {
        Vector3 point = n == 1 ? P[0] : Vector3::Lerp(P[0], P[1], fDelta);
        point.z *= m_fThrowRatio;
        return point;
    }
    int a = 0;
    float t = 0;
    if (fDelta >= 1) {
        a = n - 2;
        t = 1;
        fDelta = 1;
    } else {
        const float x = static_cast<float>(n - 1) * fDelta;
        a = std::min(static_cast<int>(x), n - 2);
        t = x - static_cast<float>(a);
    }
    Vector3 T1, T2;
    if (a == 0) {
        T1 = tangent(P[1], P[0]);
        T2 = tangent(P[2], P[0]);
    } else if (a < n - 2) {
        T1 = tangent(P[static_cast<size_t>(a + 1)], P[static_cast<size_t>(a - 1)]);
        T2 = tangent(P[static_cast<size_t>(a + 2)], P[static_cast<size_t>(a)]);
    } else {
        T1 = tangent(P[static_cast<size_t>(a + 1)], P[static_cast<size_t>(a - 1)]);
        T2 = tangent(P[static_cast<size_t>(a + 1)], P[static_cast<size_t>(a)]);
    }
    const Vector3& p0 = P[static_cast<size_t>(a)];
    const Vector3& p1 = P[static_cast<size_t>(a + 1)];
    const float h00 = (1 - t) * (1 - t) * (1 + 2 * t);
    const float h10 = t * (1 - t) * (1 - t);
    const float h01 = t * t * (3 - 2 * t);
    const float h11 = t * t * (t - 1);
    Vector3 point = p0 * h00 + T1 * h10 + p1 * h01 + T2 * h11;
    if (a < n - 3) {
        // The quadratic blend of height and depth: it leaves the segment at (3 - k) / 2 times its
        // own rise, k the next rise over this one, and arrives at the mean of both rises. Written
        // with the next rise itself, so that a segment without rise needs no ratio.
        const Vector3& p2 = P[static_cast<size_t>(a + 2)];
        const float A = fDelta * static_cast<float>(n - 1) - static_cast<float>(a);
        auto blend = [A](float c0, float c1, float c2) {
            const float d = c1 - c0;
            const float next = c2 - c1;
            return c0 + A * d - 0.5f * A * (1 - A) * (next - d);
        };
        point.y = blend(p0.y, p1.y, p2.y);
        point.z = blend(p0.z, p1.z, p2.z);
    }
    point.z *= m_fThrowRatio;
    return point;
}

Vector3 Spline::FindPosition(float fDelta) const {
    const Vector3 point = FindSplinePoint(fDelta);
    return m_bApplyRotate ? m_Rotation * point + m_StartPos : point;
}

Vector3 Spline::FindPosition(engine::Quaternion rot, Vector3 startPos, float fDelta) const {
    return rot * FindSplinePoint(fDelta) + startPos;
}
