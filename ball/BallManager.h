#pragma once
// BallManager: the one match ball: its role, visibility, scale and parent; a pitch along the
// spline; launches of batted, thrown and dropped balls onto the ball's path; attaching it to a
// fielder's hand or glove; the landing mark under a batted ball.
#include "ball/BallPhysics.h"
#include "ball/BallReportCallBack.h"
#include "ball/BallType.h"
#include "ball/Spline.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <vector>

class BallData;

class BallManager {
public:
    BallManager() = default;
    ~BallManager();
    BallManager(const BallManager&) = delete;
    BallManager& operator=(const BallManager&) = delete;

    // Finds "BaseBall" and its parts, prepares the path, hides the ball, creates the pitch spline
    // and reads the pitching distance.
    void Initialize();
    void SetBallType(BallType type, engine::Ref<engine::Object> parent);
    void SetReportCallBack(BallReportCallBack callback);
    // Frame step: the landing mark; a thrown ball's destroy time.
    void Update();
    void UpdateBallIndicator();
    void DestroyBall();
    // Fixed step: advances the ball's path by one step.
    void FixedUpdate(float deltaTime);
    void UpdateBallLocation(float time, float duration);
    void Reset();
    void ResetPhysics();
    void SetThrowDistance(float distance);
    engine::Vector3 GetBallPos() const;
    void SetParent(engine::Ref<engine::Object> go);
    void OnHit(engine::Vector3 hitPos);
    void OnLoseBall(engine::Vector3 hitPos);
    void MakeHitBall(engine::Vector3 Pos, float LHValue, float LRValue, float hitForce, bool bSlice, float fSliceAngle,
                     float fSlicePoint);
    Spline* BuildSplinePoint(engine::Ref<engine::Object> goBall, float throwDist, const BallData& ballData, float fRatio,
                             engine::Vector3 beginPos, engine::Vector3 endPos);
    Spline* BuildSplinePoint(const BallData& ballData, float fRatio, engine::Vector3 beginPos, engine::Vector3 endPos,
                             bool bAI);
    Spline* BuildSplinePoint_Sample(const BallData& ballData, float fRatio, engine::Vector3 beginPos,
                                    engine::Vector3 endPos);
    Spline* BuildSplinePoint_Tool(const BallData& ballData, float fRatio, engine::Vector3 beginPos,
                                  engine::Vector3 endPos, bool CRSpline);
    void CatchTheBall(engine::Ref<engine::Object> go, engine::Ref<engine::Transform> placement);
    void MakeThrowBall(engine::Vector3 Pos, engine::Vector3 dir, float LHValue, float speed, bool AirResist);
    void MakeDirectionalThrowBall(engine::Vector3 Pos, engine::Vector3 dir, float LHValue, float speed);
    void SetDestroyTime(float fTime) { DestroyTime = fTime; }

    // Launch attempts before a launch gives up: the vertical angle rises by 1 degree per failed
    // attempt, so this covers every angle up to straight up from any start.
    static constexpr int MaxLaunchAttempts = 181;

    engine::Ref<engine::Object> ballObject;
    engine::Ref<engine::Object> ballShadow;
    engine::Ref<engine::ClipAnimation> ballAnimation;
    engine::Ref<BallPhysics> ballPhysics;
    BallType ballType = BallType::None;
    engine::Ref<engine::Object> ballIndicator;
    engine::Ref<engine::Object> ballTrail;
    std::unique_ptr<Spline> splineBall;
    engine::Vector2 splineZeroPos;
    float pitchRatio = 0;
    float pitchTiming = 0;
    float throwDistance = 0;
    engine::Ref<engine::Transform> catchPlayerPlacement;

private:
    // Calls the path build, raising the angle after each failure up to the bound; false (an
    // error line, the ball left without a path) when no attempt succeeds.
    bool Launch(float LHValue, float force, bool converted, bool throwBall);
    // A throw of that ball type from Pos toward dir.
    void Throw(BallType type, engine::Vector3 Pos, engine::Vector3 dir, float LHValue, float speed, bool airResist);
    // A fresh path from pos with the launch values every launch sets.
    void PreparePath(bool airResist, engine::Quaternion rotation, engine::Vector3 pos, float LHValue);
    void ShowParts(BallType type);
    void ClearTrail();

    float DestroyTime = 0;
    engine::Ref<engine::Object> ballParent;
    // The sample curve's stand-in for the ball: made once, inactive, placed afresh for each sample.
    engine::Ref<engine::Object> splineSample;
    // The curve's points, kept with their room from one build to the next.
    std::vector<engine::Vector3> splinePoints;
};
