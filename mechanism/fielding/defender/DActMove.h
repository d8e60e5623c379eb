#pragma once
// Vark::Mechanism::DActMove: moves the fielder from one point to another between two times, at a
// constant speed or with an accelerating profile.
#include "engine/core/Vector3.h"
#include "mechanism/fielding/defender/DAct.h"
#include "mechanism/fielding/defender/DActDelegates.h"

namespace Vark::Mechanism {

class DActMove : public DAct {
public:
    DActMove() : DAct(D_ACT_TYPE::Move) {}

    void Setup(float StartTime, float EndTime, engine::Vector3 startPos, engine::Vector3 endPos, bool bAtStartTimePos,
               bool bAccel);
    // True in the step in which the move begins (without moving yet).
    bool Update(float fTime);
    // Ends where the fielder stands.
    void ForceEnd();
    // Puts the fielder on the end point and ends.
    void SetEnd();
    void UpdateMoveAccel(float fTime);
    void UpdateMoveLinear(float fTime);
    // Both times earlier by CurTime.
    void ReCalcCurTime(float CurTime);

    GetPositionDelegate GetPos;
    SetPositionDelegate SetPos;
    float m_StartTime = 0.0f;
    float m_EndTime = 0.0f;
    engine::Vector3 m_StartPos;
    engine::Vector3 m_EndPos;
    bool m_AtStartTimePos = false;
    bool m_Accel = false;
};

} // namespace Vark::Mechanism
