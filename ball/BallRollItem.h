#pragma once
// BallRollItem: one rolling segment after the last flight arc: a straight line along a heading
// with constant deceleration, ending where the ball stops or meets a wall.
#include "ball/MeshAttribute.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

class Attribute;

class BallRollItem {
public:
    BallRollItem() = default;

    void Initialize();
    // Builds the segment from a start momentum; false when its end time is not a number.
    bool AddConvertForce(float fForce);
    // Field position at a local time, 0.02 m above the start height.
    engine::Vector3 CalcPosition(float fTime) const;
    bool CheckImpactWallbyIntersect(float fTempImpactTime, engine::Vector3& v3ImpactPos, float& fLRDegree,
                                    float& fImpactTime);
    bool WorldInterSection(engine::Vector3 v3StartPos, engine::Vector3 v3EndPos, engine::Vector3& point,
                           engine::Ref<Attribute>& attribute, engine::Vector3& normal) const;
    // Local time at which the ball has rolled fDistance, with its speed there.
    float CalcTimeFromDistance(float fDistance, float& fVelocity) const;
    // Heading in degrees after the wall.
    float CalcReflectDir(engine::Vector3 v3StartPos, engine::Vector3 v3EndPos, engine::Vector3 v3ImpactPos,
                         engine::Vector3 v3Normal, MeshAttribute meshAttrib) const;
    // Ball-clock time at which the ball has rolled fZPos; not a number beyond its stopping point.
    float CalcZPosTime(float fZPos) const;
    float GetImpactZPos() const;
    bool CheckMyTimeRange(float fTime) const;
    void SetAcceleration(float fAccel, float calcForce);
    float CalcVelocity2Force(float fVelocity) const { return m_fMass * fVelocity; }
    static float TriangleXDist(engine::Vector3 a, engine::Vector3 b);
    static float TriangleYDist(engine::Vector3 a, engine::Vector3 b);

    engine::Vector3 GetStartPos() const { return m_v3StartPos; }
    float GetStartTime() const { return m_fStartTime; }
    engine::Vector3 GetImpactPos() const { return m_v3ImpactPos; }
    bool GetUseItem() const { return m_bUse; }
    float GetEndTime() const { return m_fEndTime; }
    float GetImpactTime() const { return m_fImpactTime; }
    float GetImpactForce() const { return m_fImpactForce; }
    float GetImpactLRDegree() const { return m_fImpactLRDegree; }
    bool GetCollision() const { return m_bCollision; }
    MeshAttribute GetImpactMeshAttribute() const { return m_MAttribute; }
    float GetForce() const { return m_fForce; }
    engine::Quaternion GetRoate() const { return m_Rotate; }
    float GetAcceleration() const { return m_fAcceleration; }
    float GetVelocity() const { return m_fVelocity; }
    float GetLRDegree() const { return m_fLRDegree; }
    void SetMass(float mass) { m_fMass = mass; }
    void SetRotate(engine::Quaternion rotate) { m_Rotate = rotate; }
    void SetStartPos(engine::Vector3 pos) { m_v3StartPos = pos; }
    void SetStartTime(float time) { m_fStartTime = time; }
    void SetEndTime(float time) { m_fEndTime = time; }
    void SetLRDegree(float degree) { m_fLRDegree = degree; }
    void SetAccelerationValue(float accel) { m_fAcceleration = accel; }

    bool AfterFence = false;

private:
    float m_fMass = 0;
    float m_fForce = 0;
    float m_fVelocity = 0;
    float m_fAcceleration = 0;
    engine::Vector3 m_v3StartPos;
    engine::Quaternion m_Rotate = engine::Quaternion::identity;
    float m_fImpactLRDegree = 0;
    engine::Vector3 m_v3ImpactPos;
    float m_fImpactTime = 0;
    bool m_bCollision = false;
    MeshAttribute m_MAttribute = MeshAttribute::Max;
    float m_fImpactForce = 0;
    float m_fStartTime = 0;
    float m_fEndTime = 0;
    bool m_bUse = false;
    float m_fLRDegree = 0;
};
