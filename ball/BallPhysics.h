#pragma once
// BallPhysics: the path of a batted, thrown or dropped ball, computed in full at launch: up to
// ten flight arcs then up to three rolls, with the home-run and out-of-park marks. Each fixed
// step advances the ball clock, places the ball and sends the reports; every query answers from
// the last built path.
#include "ball/BallBounceItem.h"
#include "ball/BallPhysicsUtil.h"
#include "ball/BallReportCallBack.h"
#include "ball/BallRollItem.h"
#include "engine/core/Object.h"

#include <array>

class BallPhysics : public engine::Cloneable<BallPhysics> {
public:
    BallPhysics() = default;
    bool ReceivesCallbacks() const override { return false; }

    // Clears the path and reloads the drag, throw and bounce-power constants.
    void Initialize();
    void SetMass(float mass) { m_fMass = mass; }
    void SetLHDegree(float degree) { m_fLHDegree = degree; }
    void SetLRDegree(float degree) { m_fLRDegree = degree; }
    void SetRotation(engine::Quaternion rotation) { m_QRotate = rotation; }
    void SetStartPos(engine::Vector3 pos) { m_v3StartPos = pos; }
    void SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint);
    void SetReportFunction(BallReportCallBack callback) { m_ReportCallback = std::move(callback); }

    // Builds the whole path; false when the first arc cannot be built.
    bool AddForce(float fForce, bool bConverted, bool bThrowBall);
    // One fixed step of the ball clock.
    void UpdatePosition(float deltaTime);

    float GetActionTime() const { return m_fActionTime; }
    float GetLiveTime() const { return m_fLiveTime; }
    float GetCurAliveTime() const { return m_fCurAliveTime; }
    void SetLiveTime(float time) { m_fLiveTime = time; }
    void SetActionTime(float time) { m_fActionTime = time; }
    void SetCurAliveTime(float time) { m_fCurAliveTime = time; }
    bool IsImpacted() const { return m_bImpacted; }
    bool IsActive() const { return m_bActive; }
    engine::Quaternion GetRotation() const { return m_QRotate; }
    engine::Vector3 GetStartPos() const { return m_v3StartPos; }
    float GetMass() const { return m_fMass; }
    float GetLHDegree() const { return m_fLHDegree; }
    float GetLRDegree() const { return m_fLRDegree; }
    float GetOrigForce() const { return m_fOrigForce; }
    float GetForce() const { return m_fForce; }

    // Arc 0..9 and roll 0..2; nullptr outside.
    BallBounceItem* GetBallBounceItem(int index);
    const BallBounceItem* GetBallBounceItem(int index) const;
    BallRollItem* GetBallRollItem(int index);
    const BallRollItem* GetBallRollItem(int index) const;

    engine::Vector3 GetPosition() const { return GetPosition(m_fActionTime); }
    // Path position at a ball-clock time; the final position beyond the path, zero before it.
    engine::Vector3 GetPosition(float fTime) const;
    engine::Vector3 GetPosition(int index, float fTime) const;
    engine::Vector3 GetImpactPosition(int index) const;
    float GetImpactTime(int index) const;
    float GetZPosTime(int index, float fZPos) const;
    // Ball-clock time at which the ball has covered a distance along its path; 0 beyond it.
    float GetZPosTime(float fZPos) const;
    bool IsBounce(float fTime, int& idx) const;
    bool IsBounce(float fTime) const;
    bool IsRoll(float fTime, int& idx) const;
    bool IsRoll(float fTime) const;
    bool IsOverFence(int& index) const;
    bool IsOutSideFenceAfterFair(int& index) const;
    bool IsCollision(engine::Vector3& collisionPos, int& index) const;
    float GetOverFenseTime() const;
    float GetFenceImpactTime() const { return m_fFenceImpactTime; }
    float GetFenceImpactForce() const { return m_fFenceImpactForce; }
    engine::Vector3 GetFenceImpactPos() const;
    engine::Vector3 GetDir(float fTime) const;
    float GetRevertForce(float fTime) const;
    bool CheckBallisBound(const BallBounceItem*& arc) const;
    bool CheckBallisRoll(const BallRollItem*& roll) const;
    engine::Vector3 GetYPos(int index, float& time, float height) const;
    bool IsBallOutSide() const;
    bool CheckFenseImpact(float fTime) const;
    bool CheckFenseImpact() const;
    bool CheckBoundPosition(engine::Vector3 pos, engine::Vector3& result) const;
    float CalcAttenValue(float fLHDegree, float matAttenValue, bool bFense) const;

    void CheckZeroImpact(float fTime);
    // True when the dead-ball report went out now.
    bool CheckHomeRun(float fTime);

    bool NEW_BOUND = true;
    float Min_Power_On_Bound = 0;
    float Max_Power_On_Bound = 0;
    float Bound_Curve_Steepness = 1;
    bool NEW_AIR_RESIST = false;
    float AirResistDecreasePer10ThousandSec = 1;
    float ThrowAirResistDecrease = 0;

private:
    struct PathCursor;
    // How the arcs ended: rolls follow, the first arc failed (no path), a later one failed.
    enum class ArcsEnd { RollsFollow, LaunchFailed, ArcFailed };
    void SetLaunchForce(float fForce, bool bConverted);
    void ReadDragAndBounceConstants();
    void ReadPathConstants();
    PathCursor StartPath();
    ArcsEnd BuildArcs(PathCursor& at, bool bThrowBall);
    void SetUpArc(BallBounceItem& arc, int index, const PathCursor& at, bool bThrowBall) const;
    // Moves the cursor to the arc's landing and sets the force the next arc starts with.
    void FollowArc(const BallBounceItem& arc, PathCursor& at);
    // The share of its force the ball keeps at a bounce, by how the bounce turns it.
    float BouncePower(const BallBounceItem& arc) const;
    void BuildRolls(PathCursor& at);
    void SetUpRoll(BallRollItem& roll, const PathCursor& at) const;
    // Moves the cursor to where the roll stops; false when it stopped without meeting a wall.
    bool FollowRoll(const BallRollItem& roll, PathCursor& at);
    bool InPath(int arcIndex) const;
    void MarkFairFoul();
    void PlaceBall(engine::Vector3 pos);
    void Report(ObjectReportType type);

    std::array<BallBounceItem, BallPhysicsUtil::cfBallImpactCount> m_BallBounceItem{};
    std::array<BallRollItem, BallPhysicsUtil::cfBallRollCount> m_BallRollItem{};
    engine::Vector3 m_v3StartPos;
    float m_fMass = 0;
    float m_fLRDegree = 0;
    float m_fLHDegree = 0;
    float m_fOrigForce = 0;
    float m_fForce = 0;
    engine::Quaternion m_QRotate = engine::Quaternion::identity;
    bool m_bActive = false;
    float m_fLiveTime = 0;
    float m_fActionTime = 0;
    float m_fCurAliveTime = 0;
    BallReportCallBack m_ReportCallback;
    bool m_bImpacted = false;
    bool m_bRepHomerun = false;
    bool m_bInfieldFlyJudge = false;
    float m_fFenceImpactForce = 0;
    float m_fFenceImpactTime = -1;
    bool m_bSlice = false;
    float m_fSliceAngle = 0;
    float m_fSlicePoint = 0;
};
