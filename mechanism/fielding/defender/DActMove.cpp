/*
 * Moves a fielder by writing a position computed from the clock at each step, so uneven steps do
 * not add up to drift. Setup must come first and SetPos must be set, or Update does nothing. The
 * first step past the start time only reports the start; later ones move him, and the end time
 * puts him exactly on the end point.
 */
#include "mechanism/fielding/defender/DActMove.h"

#include "engine/core/Math.h"

namespace Vark::Mechanism {

using engine::Vector3;

void DActMove::Setup(float StartTime, float EndTime, Vector3 startPos, Vector3 endPos, bool bAtStartTimePos,
                     bool bAccel) {
    m_StartTime = StartTime;
    m_EndTime = EndTime;
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_AtStartTimePos = bAtStartTimePos;
    m_Accel = bAccel;
}

bool DActMove::Update(float fTime) {
    if (!SetPos || End) return false;
    if (!(fTime > m_StartTime)) return false;
    if (!Start) {
        // Reported once before the first displacement, so that stand turns end.
        Start = true;
        return true;
    }
    if (fTime >= m_EndTime || m_StartTime >= m_EndTime) {
        SetEnd();
        return false;
    }
    // The start point is read once, on the first moving step, because earlier acts may have
    // shifted him since Setup.
    if (m_AtStartTimePos) {
        if (GetPos) m_StartPos = GetPos();
        m_AtStartTimePos = false;
    }
    if (m_Accel)
        UpdateMoveAccel(fTime);
    else
        UpdateMoveLinear(fTime);
    return false;
}

void DActMove::ForceEnd() { End = true; }

void DActMove::SetEnd() {
    if (!SetPos || End) return;
    SetPos(m_EndPos);
    End = true;
}

void DActMove::UpdateMoveAccel(float fTime) {
    const Vector3 path = m_EndPos - m_StartPos;
    const float D = path.Magnitude();
    const float T = m_EndTime - m_StartTime;
    const float t = fTime - m_StartTime;
    if (!(T > 0.0f) || !(t > 0.0f)) return;
    float v = 0.0f;
    // A short move covers D * (t / T) squared, so half the time gives a quarter of the path.
    if (T < 1.0f) {
        v = 0.5f * engine::Math::Lerp(0.0f, 2.0f * D / T, t / T);
    } else {
        // Half a second of the span is lost to the first second's ramp.
        const float V = D / (T - 0.5f);
        // For D 10 and T 3, V is 4 and the distances at 1, 2 and 3 are 2, 6 and 10.
        v = t < 1.0f ? 0.5f * engine::Math::Lerp(1.0f, V, t) : ((t - 1.0f) * V + 0.5f * V) / t;
    }
    SetPos(m_StartPos + path.Normalized() * (t * v));
}

void DActMove::UpdateMoveLinear(float fTime) {
    const float span = m_EndTime - m_StartTime;
    if (!(span > 0.0f)) return;
    SetPos(m_StartPos + (m_EndPos - m_StartPos) * ((fTime - m_StartTime) / span));
}

void DActMove::ReCalcCurTime(float CurTime) {
    m_StartTime -= CurTime;
    m_EndTime -= CurTime;
}

} // namespace Vark::Mechanism
