#pragma once
// Vark::Mechanism::RunnerAI: the state machine of one batter-runner or base runner: his bases,
// run direction and judgement flags, his three movers, his run path and his motion chooser. The
// offence advances it once per fixed step on its clock; a state change carries the time already
// spent in the new state.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/E_PLAYER_POSITION.h"
#include "mechanism/running/EnableRunCheck.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/running/move/MoveEndType.h"
#include "mechanism/running/move/runnerMoveType.h"
#include "mechanism/running/runnerState.h"
#include "mechanism/running/runner_lead_return.h"
#include "tables/RunPathTBL.h"

#include <memory>
#include <string>

namespace engine {
class Animator;
}

namespace Vark::Mechanism {

class Actor;
class ActorAnimation;
class ActorObject;
class AccelRunData;
class RunnerAIMotion;
class RunnerAIMove;
class RunnerAIMove_Accel;
class RunnerAIMove_Curve;
class RunnerAIMove_Linear;
class RunnerAIRunPath;

class RunnerAI {
public:
    RunnerAI();
    ~RunnerAI();
    RunnerAI(const RunnerAI&) = delete;
    RunnerAI& operator=(const RunnerAI&) = delete;
    RunnerAI(RunnerAI&& other) noexcept;
    RunnerAI& operator=(RunnerAI&& other) noexcept;

    // Binds the actor; with his model also makes the movers, the motion chooser and the run path.
    void Initialize(Actor* _actor);
    // Full reset for a new pitch (from the wait state's entry).
    void Reset();
    void SetRunnerState(runnerState newState, float remainTime, bool isForceState);
    void Tick(float curTime);
    void OnEnterState(float remainTime, bool isForceState);
    void OnUpdateState(float progressTime);
    void OnExitState();
    // Offence-clock time at which the current state's move or timed motion ends.
    float GetStateEndTime(float curTime) const;
    // fTime seconds count as spent in the state.
    void SetTime(float fTime);
    // Catch-up factor max(speed, 1) until fTime; the elapsed time goes on from its present value.
    void SetMultiSync(float speed, float fTime);
    // The state's elapsed time as the update handlers see it (stretched by the catch-up factor).
    float StateElapsed(float curTime) const { return (curTime - stateTime) * syncSpeed; }

    void SetTargetBase(MBaseType eBase, bool bForce);
    void SetNextBase(MBaseType eBase);
    void SetCurrentBase(MBaseType eBase) { currentBase = eBase; }
    void SetRunDirection(runDirection newState) { runState = newState; }
    void SetAdvanceRun(bool foward) { isAdvance = foward; }
    void SetIsSteal(bool steal) { isSteal = steal; }
    void SetCurveMove_Network(bool flag) { isCurveMoveByNetwork = flag; }
    void SetOverrunCheckForce() { OverrunCheckForce = true; }
    void SetForce(bool bForce) { isForce = bForce; }
    void SetScore(bool bScore) { isScore = bScore; }
    void SetJudgeResultWait(bool wait) { isJudgeResultWait = wait; }
    void SetMustReturn(bool mustReturn) { isMustReturn = mustReturn; }
    void SetBaseReach(bool reach) { isBaseReach = reach; }
    void SetEnableRun(bool enable) { isEnableRun = enable; }
    void SetCatchHold(bool bActive) { isCatchHold = bActive; }
    void SetStealDelay(float delay) { stealDelay = delay; }
    // Stores the flag on the runner and his figure, ends his judge wait when out and refreshes
    // the forced runners.
    void SetOut(bool _isOut);
    void SetStopMove();
    void SetActive(bool active);
    void SetLeadPosition(float position, bool isTool);
    static engine::Vector3 GetLeadPathPos(MBaseType startBase, float dist);
    void SetBaseWait();
    void RecordRunnerInfo(float recordTime);
    void RewindRunner();
    void RecordRewindStealDelay() { rewindStealDelay = stealDelay; }

    // Mover choice of the run state.
    void SetMove(engine::Vector3 startPos, engine::Vector3 endPos, runnerMoveType moveType, bool isByNetwork);
    void CheckMoveType(runPathType& type, bool& isLinearMove) const;
    void SetAccelMove(float moveStartTime, engine::Vector3 _start, engine::Vector3 _end,
                      const AccelRunData& _accelRunData, bool _nextIsCurve, bool _isBatter);
    void SetLinearMove(float moveStartTime, engine::Vector3 startPos, engine::Vector3 endPos, float reachTime,
                       bool isForce, bool isLookat);
    void SetCurveMove(float moveStartTime, float runnerSpeed);
    void OnEnterRun(float remainTime, bool isByNetwork);
    void OnUpdateRun(float progressTime);
    void OnAccelMoveEnd(float progressTime);
    void OnMoveEndReach(float progressTime);
    void OnEnterReach(float remainTime, bool isForceState);
    // The arrival forced by a received run order that carries him past his present target.
    void OnEnterReach_ByPacket();
    // Whether an arrival counts.
    bool CheckVaildBaseReach();
    // Whether a planned run-through is cancelled at the base.
    bool IsOverrunCancel() const;
    // Whether the AI may make the overrun check.
    bool IsEnableAIRunCheck() const;
    // An advance to the next base during a steal scene makes him a stealing runner.
    void CheckDelayedSteal();

    // Queries.
    // The actor's role (kept with the actor's by SetPlayerRole); none without actor.
    void SetPlayerRole(E_PLAYER_POSITION role);
    bool isLeftHand() const;
    bool isHomeTeam() const;
    ActorObject* model() const;
    ActorAnimation* actorAnim() const;
    engine::Ref<engine::Animator> animator() const;
    Actor* GetActor() const { return actor; }
    float GetAttrib(ActorAttributeType type) const;
    bool isAI() const;
    bool isBaseCatchOutState() const { return isForce || isMustReturn; }
    bool curvedMove() const;
    // The current mover's remaining time at the state's elapsed time; -1 without mover.
    float moveRemainTime() const;
    runnerMoveType GetMoveType() const;
    bool GetIsCurve() const;
    float CalcDistance_Runner2Base(MBaseType _target) const;
    // His ground point (the foot point at height 0); the origin without model.
    engine::Vector3 FootPos() const;

    Actor* actor = nullptr;
    std::unique_ptr<RunnerAIMotion> motion;
    std::unique_ptr<RunnerAIRunPath> runPath;
    RunnerAIMove* runnerMove = nullptr;
    std::unique_ptr<RunnerAIMove_Linear> linear_move;
    std::unique_ptr<RunnerAIMove_Curve> curve_move;
    std::unique_ptr<RunnerAIMove_Accel> accel_move;
    // Role and start base (role - 10), kept with the actor's role.
    E_PLAYER_POSITION playerRole = E_PLAYER_POSITION::ePP_NONE;
    MBaseType startBase = MBaseType::None;
    runnerState currState = runnerState::none;
    MBaseType currentBase = MBaseType::None;
    MBaseType targetBase = MBaseType::None;
    MBaseType reserveBase = MBaseType::None;
    runDirection runState = runDirection::None;
    bool isForce = false;
    bool isOut = false;
    bool isBaseReach = false;
    bool isScore = false;
    bool isJudgeResultWait = false;
    bool isMustReturn = false;
    bool isAdvance = false;
    bool isSteal = false;
    bool isEnableRun = false;
    bool isUpdateState = false;
    float stealDelay = 0.0f;
    float rewindStealDelay = 0.0f;
    float leadEndPosition = 0.0f;
    bool isCatchHold = false;
    float stateTime = 0.0f;
    bool isCurveMoveByNetwork = false;
    MoveEndType moveEndType = MoveEndType::reach;
    runnerMoveType nextRunType = runnerMoveType::total;
    float totalRunTime = 0.0f;
    runner_lead_return returnType = runner_lead_return::normal;
    // Rewind record.
    int rewindStateHash = 0;
    float rewindNorTime = 0.0f;
    std::string triggerName;
    runnerState state = runnerState::wait;
    runnerMoveType moveType = runnerMoveType::None;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float progressTime = 0.0f;
    // Catch-up of a received run order.
    bool isSync = true;
    float syncSpeed = 1.0f;
    float syncTime = 0.0f;
    bool isOverrunMove = false;
    bool OverrunCheckForce = false;

private:
    float Clock() const;
    float RunSpeed() const;
    bool IsRunnerRole() const;
    void StopCurrentMove();
    // Advances the current mover; true when it has ended.
    bool AdvanceMove(float progressTime);
    void StartLinear(engine::Vector3 from, engine::Vector3 to, float reachTime);

    void OnEnterWait();
    void OnUpdateWait(float progressTime);
    void OnExitWait();
    void OnEnterLead();
    void OnUpdateSteal(float progressTime);
    void OnEnterReturnBase();
    void OnUpdateReturnBase(float progressTime);
    void OnEnterHold();
    void OnUpdateHold(float progressTime);
    void OnEnterHalfway();
    void OnUpdateHalfway(float progressTime);
    void OnEnterHalfwayReturn();
    void OnUpdateHalfwayReturn(float progressTime);
    void OnEnterTurn();
    void OnUpdateTurn(float progressTime);
    void OnEnterMoveStop();
    void OnEnterTagup();
    void OnUpdateTagup(float progressTime);
    void OnEnterMoveDugout();
    void OnUpdateMoveDugout(float progressTime);
};

} // namespace Vark::Mechanism
