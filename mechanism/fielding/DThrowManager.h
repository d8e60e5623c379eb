#pragma once
// Vark::Mechanism::DThrowManager: the one throw of the current play (to a base or the relay man,
// a toss, a ball-round throw after an out, or a juggled ball popping out of the glove): thrower,
// receiver, target, timing, launch speed and angle, and the throw motion.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/DEFENSE_DIRECTION.h"
#include "mechanism/running/MBaseType.h"

class DThrowMotionInfo;

namespace Vark::Mechanism {

class DBaseDefenseTimeInfo;
class DPlayer;
class DefenseManager;
class EventDefenderThrow;

class DThrowInfo {
public:
    DThrowInfo() = default;
    void Init();

    // Seconds on the defence clock.
    float Time = -1.0f;
    float BallStartTime = -1.0f;
    float RealReachTime = 0.0f;
    float WaitTime = 0.0f;
    float DelayEndTime = 0.0f;
    engine::Ref<DPlayer> Player;
    engine::Ref<DPlayer> TargetPlayer;
    MBaseType TargetBase = MBaseType::None;
    engine::Vector3 TargetPos;
    engine::Vector3 vDir;
    DEFENSE_DIRECTION Dir = DEFENSE_DIRECTION::None;
    // Degrees.
    float LHAngle = 0.0f;
    float LRAngle = 0.0f;
    // m/s.
    float Speed = 0.0f;
    bool throwWide = false;
    bool throwBound = false;
    bool OnBaseCatch = false;
    bool Toss = false;
    bool CancelDelay = false;
    bool AfterRunningCatch = false;
    bool AfterDivingCatch = false;
    bool Hold = false;
    bool CatcherStealThrow = false;
    bool isRounding = false;
    bool easyTo1B_SS_3B = false;
    bool easyTo1B_P = false;
    bool easyTo1B_Common = false;
    // A row of the throw motion table, which owns it.
    const DThrowMotionInfo* MotionInfo = nullptr;
};

class DThrowManager {
public:
    explicit DThrowManager(DefenseManager* cm = nullptr) : dManager(cm) { Reset(); }

    void Reset();
    // A throw from a time plan; onBaseCatch aims at the base itself for bases 1 to 4.
    void Setup(const DBaseDefenseTimeInfo* plan, float CurTime, bool onBaseCatch);
    void Setup_By_Network(const EventDefenderThrow& record);
    void Setup_Juggle(DPlayer* player, DPlayer* receiver, float startTime);
    void Setup_Rounding(DPlayer* thrower, DPlayer* receiver, float startTime, bool alreadyRounding);
    void Setup_Rounding_Network(DPlayer* thrower, DPlayer* receiver, const DThrowMotionInfo* motion, float startTime);
    // RealReachTime: the larger of distance / launch speed and (expectedReachTime - motionStartOffset).
    void CalcSpeed(const DPlayer* thrower, DEFENSE_DIRECTION dir, float distance, float expectedReachTime,
                   float motionStartOffset);
    // Target, direction, launch speed and angle for a flight of fTime seconds. targetHeight and
    // catchDist below 0 are not used.
    void CalcDetail(float fTime, engine::Vector3 startPos, float targetHeight, float catchDist);
    // A flight at even speed (no deceleration) from start to end, arriving at height.
    void CalcDetailEvenSpeed(float fTime, engine::Vector3 startPos, engine::Vector3 endPos, float height);
    // BallStartTime + RealReachTime - minusTime.
    float Calc_RealReachTime(float minusTime) const;
    void Update() {}

    float Time() const { return Info.Time; }
    DPlayer* Player() const;
    engine::Vector3 TargetPos() const { return Info.TargetPos; }
    float LH() const { return Info.LHAngle; }
    float SPEED() const { return Info.Speed; }
    bool throwWide() const { return Info.throwWide; }
    bool isRounding() const { return Info.isRounding; }
    bool isAttachBall() const;
    bool isGloveThrow() const;

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
    bool SetupDone = false;
    bool PlayDone = false;
    DThrowInfo Info;
};

} // namespace Vark::Mechanism
