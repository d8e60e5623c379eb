#pragma once
// Vark::Mechanism::DActManager: turns the fielding decisions into the fielders' timed acts: where
// to run and when, which run, stop and catch animations to trigger, which way to turn and when
// to look at the ball. It decides nothing; every call appends to the fielder's act queue. Times
// are seconds on the defence clock.
#include "engine/core/Enum.h"
#include "engine/core/Vector3.h"
#include "mechanism/fielding/HIT_CATCH_MOVE_TYPE.h"

class BallPhysics;
class DHitCatchMotionInfo;

namespace Vark::Mechanism {

class DFieldFormationBehaviour;
class DHitCatchInfo;
class DPlayer;
class DRunToBaseInfo;
class DTagInfo;
class DThrowCatchInfo;
class DThrowInfo;
class DefenseManager;

class DActManager {
public:
    explicit DActManager(DefenseManager* cm) : dManager(cm) {}

    // The catch of a batted or loose ball; the time the catch movement ends, 0 without a record.
    float CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo);
    // The approach to the catch point; S = fTime - CatchReactionTime is the catch animation's start.
    float SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime, engine::Vector3 vPos,
                         const DHitCatchMotionInfo* data, float CatchReactionTime, bool isLineDrive,
                         bool isAfterFence, HIT_CATCH_MOVE_TYPE forceMoveType);
    // The acts of one formation behaviour; nothing without a behaviour, fielder, model or ball.
    // Writes the adjusted cover point back into the behaviour of an approach or a throw wait.
    void FieldFormationAct(DFieldFormationBehaviour* behav);

    // The thrower's acts; resets his play first.
    void ThrowAct(const DThrowInfo* Info);
    // The receiver's acts toward catchPos; writes CatchAnimationStartTime.
    void ThrowCatchAct(DThrowCatchInfo* Info, engine::Vector3 catchPos);
    // Run to a point, stop and turn toward rotateTargetPos.
    void RunActFunction(DPlayer* player, engine::Vector3 targetPos, float startTime, float finalTargetTime,
                        float waitMotionLimitTime, engine::Vector3 rotateTargetPos);
    void TagCastAct(const DTagInfo* Info);
    void TagAct(const DTagInfo* Info);
    // The acts after a tag; bRounding tells whether the ball goes around the infield.
    void OnTagEndAct(DPlayer* p, bool& bRounding);
    void RunToBaseAct(const DRunToBaseInfo* Info);
    void RoundingReadyAct(float fTime, DPlayer* p, DPlayer* target);
    void JuggleAct(DPlayer* p, float time, engine::Vector3 targetPos);

    // Not owned: the hub owns the defence manager.
    DefenseManager* dManager = nullptr;
};

ENGINE_ENUM(DEFENSE_BASE_STEP_TYPE, (BASE_STEP_RUN, 1), (BASE_STEP_STEP_LONG, 2), (BASE_STEP_STEP_SHORT, 3), (Max, 4))

class DActFunc {
public:
    DActFunc() = delete;
    // Drops the fielder's pending catch-end behaviour, turns and catch-end animations.
    static void RemoveCatchEndBehaviour(DPlayer* p);
    // A hustle catch motion number by ball height (cm), distance (m) and direction.
    static int GetHustleCatchParameter(float ballHeight, float ballDist, int dir);
};

} // namespace Vark::Mechanism
