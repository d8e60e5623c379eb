#pragma once
// BallBounceItem: one flight arc of the ball, from its start point until it meets the ground or
// a stadium surface. Closed-form motion (with or without drag, with an optional slice), its end
// found by sweeping the motion against the stadium layers, the home-run line test, and the time,
// height and distance answers fielding plans catches with.
#include "ball/MeshAttribute.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <vector>

class Attribute;

class BallBounceItem {
public:
    BallBounceItem() = default;

    void Initialize();
    // Builds the arc; false when it cannot end (a zero or undefined end time, or a ground end
    // whose previous point equals the impact point).
    bool AddForce(float fForce, bool bConverted, bool bIsThrowBall, int BounceIdx);

    // Field position at a local time.
    engine::Vector3 CalcPosition(float fTime) const;
    engine::Vector3 Calc_WithAir(float fTime) const;
    engine::Vector3 Calc_WithOutAir(float fTime) const;
    bool CalcSlice(float fTime, engine::Quaternion& rotation) const;
    void CalcMaxY(engine::Vector3& maxPos, float& maxTime);
    // The apex height plus the start height once more.
    float GetMaxY() const;
    // Momentum over the 0.01 s before a local time.
    float CalcForceAtTime(float fTime) const;
    // The larger root of the height equation for fTargetY - fStartY.
    float CalcImpactTime(float fStartY, float fTargetY) const;
    bool CalcGroundImpactPos(float& time, engine::Vector3& pos);

    // A sweep of [0, fImpactTime] in 20 steps against Mask, each step whose arc comes near a
    // collider of the mask cast along the arc in sub-steps; the first contact.
    bool CollisionCheck(int Mask, float detailTimeDepth, float& fTime, engine::Vector3& v3ImpactPos,
                        engine::Vector3& v3Dir, engine::Ref<engine::Object>& pickObj, engine::Ref<Attribute>& pickAttr,
                        engine::Vector3& v3PickedNormal, float fImpactTime, bool CheckSphere) const;
    bool BallCollisionCheck(bool bIsThrowBall, engine::Vector3& impactPos, float& LR, float& LH, float& time,
                            engine::Vector3& inVector, engine::Vector3& outVector, MeshAttribute& attribute,
                            int& id) const;
    void CalcReflectDir(engine::Vector3 v3Direction, engine::Vector3 v3ImpactPos, engine::Vector3 v3Normal,
                        bool bIsThrowBall, float& fLHDegree, float& fLRDegree, engine::Vector3& ImpactOutVector,
                        bool bGroundReflect, MeshAttribute attribute) const;
    void HomeRunWallCheck();
    // The distance table; a flight time that is not a number, negative or longer than any flight
    // is refused with an error line and gets none.
    void ParseZPos();
    // Not a number, negative or longer than any flight: no table is made of it, no arc ends on it.
    static bool SampledFlightTime(float time);
    static constexpr float kMaxFlightTime = 3600.0f;
    // Local time at which the arc has covered a horizontal distance.
    float GetZPosTime(float fZPos) const;
    // Forward distance of the motion model at the arc's end.
    float GetImpactZPos() const;
    bool GetYPosTime(float fStartY, float fTargetY, float& fTime1, float& fTime2) const;
    // The sampling variant.
    bool GetYPosTime(float yPos, float& fTime1, float& fTime2) const;
    engine::Vector3 GetYPos(float& time, float height) const;
    // The two local-time windows in which the ball is below fHeight.
    bool GetCatchableRange(float fHeight, float& start1, float& end1, float& start2, float& end2) const;
    // In use and fTime (ball clock) inside the arc's window.
    bool CheckMyTimeRange(float fTime) const;
    void SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint);
    bool WorldInterSection(engine::Vector3 start, engine::Vector3 end, int Mask, engine::Vector3& point,
                           engine::Ref<Attribute>& attribute, engine::Vector3& normal) const;
    static float TriangleXDist(engine::Vector3 a, engine::Vector3 b);
    static float TriangleYDist(engine::Vector3 a, engine::Vector3 b);

    float GetImpactTime() const { return m_fImpactTime; }
    engine::Vector3 GetImpactPos() const { return m_v3ImpactPos; }
    float GetMaxTime() const { return m_fMaxTime; }
    float GetStartTime() const { return m_fStartTime; }
    float GetEndTime() const { return m_fEndTime; }
    bool GetFenceCollision() const { return m_bFenceCollision; }
    engine::Vector3 GetImpactInVector() const { return m_v3ImpactInVector; }
    engine::Vector3 GetImpactOutVector() const { return m_v3ImpactOutVector; }
    float GetImpactLRDegree() const { return m_fImpactLRDegree; }
    float GetImpactLHDegree() const { return m_fImpactLHDegree; }
    MeshAttribute GetImapctMeshAttribute() const { return m_MAttribute; }
    int GetTargetID() const { return targetID; }
    float GetForce() const { return m_fForce; }
    bool GetUsedItem() const { return m_bUse; }
    engine::Vector3 GetHomeRunPos() const { return m_HomeRunPos; }
    engine::Vector3 GetRealPickImpactPos() const { return m_v3RealPickImpactPos; }
    float GetOverFenceTime() const { return m_fStartTime + m_HomeRunTime; }
    bool IsOverFence() const { return m_bHomeRunChecker; }
    void SetOverFence(bool value) { m_bHomeRunChecker = value; }
    bool IsOutFence() const { return m_bOutFence; }
    void SetOutFence(bool value) { m_bOutFence = value; }
    void SetHomeRunTime(float time) { m_HomeRunTime = time; }
    float GetHomeRunTime() const { return m_HomeRunTime; }
    void SetEndTime(float time) { m_fEndTime = time; }
    void SetMass(float mass) { m_fMass = mass; }
    void SetLHDegree(float degree);
    float GetLHDegree() const { return m_fLHDegree; }
    void SetLRDegree(float degree) { m_fLRDegree = degree; }
    float GetLRDegree() const { return m_fLRDegree; }
    void SetRotate(engine::Quaternion rotate) { m_Rotate = rotate; }
    engine::Quaternion GetRotate() const { return m_Rotate; }
    void SetStartPos(engine::Vector3 pos) { m_v3StartPos = pos; }
    engine::Vector3 GetStartPos() const { return m_v3StartPos; }
    void SetStartTime(float time) { m_fStartTime = time; }
    float GetGravity() const { return m_fGravity; }
    float GetVelocity() const { return m_fVelocity; }
    bool GetSlice() const { return m_bSlice; }
    float GetSliceAngle() const { return m_fSliceAngle; }

    bool NEW_BOUND = true;
    bool NEW_AIR_RESIST = false;
    bool IsUsed = false;
    bool AfterFence = false;
    // Linear loss of horizontal speed (m/s per s) when above 0; -1 otherwise.
    float AirResistDecreaseThrowBall = -1.0f;
    // Horizontal speed factor per 1/10,000 s.
    float AirResistDecreasePer10ThousandSec = 1.0f;
    std::vector<float> ZPosList;
    std::vector<float> ZPosTimeList;

private:
    struct SweepPath;
    void MakeSweepPath(float fImpactTime, SweepPath& path) const;
    void FillSweepPath(SweepPath& path) const;
    bool PathBounds(float fTime, engine::Vector3& lo, engine::Vector3& hi) const;
    bool StepBounds(float t0, float t1, engine::Vector3 l0, engine::Vector3 l1, float room, engine::Vector3& lo,
                    engine::Vector3& hi) const;
    // The slice's turn at a local time; false before it starts.
    bool SliceDegrees(float fTime, float& degrees) const;
    bool Sweep(SweepPath& path, int Mask, float detailTimeDepth, float& fTime, engine::Vector3& v3ImpactPos,
               engine::Vector3& v3Dir, engine::Ref<engine::Object>& pickObj, engine::Ref<Attribute>& pickAttr,
               engine::Vector3& v3PickedNormal, bool CheckSphere) const;
    bool BallCollisionCheck(SweepPath& path, bool bIsThrowBall, engine::Vector3& impactPos, float& LR, float& LH,
                            float& time, engine::Vector3& inVector, engine::Vector3& outVector,
                            MeshAttribute& attribute, int& id) const;
    void HomeRunWallCheck(SweepPath& groundPath);
    // Local offset of the motion model (no rotation).
    engine::Vector3 LocalOffset(float fTime) const;
    // The drag model's offset with its speed factor given.
    engine::Vector3 DragOffset(float fTime, float factor) const;
    // Field position of a local offset at a local time.
    engine::Vector3 Place(float fTime, engine::Vector3 local) const;
    float HorizontalDistance(float fTime) const;

    float m_fForce = 0;
    float m_fVelocity = 0;
    float m_fLRDegree = 0;
    float m_fLHDegree = 0;
    // sin and cos of the launch angle, kept with it for the motion models.
    float m_fSinLH = 0;
    float m_fCosLH = 1;
    float m_fMass = 0;
    int m_BoundIdx = 0;
    engine::Quaternion m_Rotate = engine::Quaternion::identity;
    engine::Vector3 m_v3StartPos;
    float m_fImpactTime = 0;
    bool m_bFenceCollision = false;
    engine::Vector3 m_v3ImpactPos;
    engine::Vector3 m_v3ImpactInVector;
    engine::Vector3 m_v3ImpactOutVector;
    engine::Vector3 m_v3RealPickImpactPos;
    float m_fImpactLRDegree = 0;
    float m_fImpactLHDegree = 0;
    float m_fMaxTime = 0;
    float m_fGroundImpactTime = 0;
    MeshAttribute m_MAttribute = MeshAttribute::Max;
    int targetID = 0;
    bool m_bHomeRunChecker = false;
    bool m_bOutFence = false;
    float m_fStartTime = 0;
    float m_fEndTime = 0;
    engine::Vector3 m_HomeRunPos;
    float m_HomeRunTime = 0;
    bool m_bUse = false;
    float m_fGravity = 9.81f;
    bool m_bSlice = false;
    float m_fSliceBaseAngle = 0;
    float m_fSliceAngle = 0;
    float SliceStartPoint = 0;
};
