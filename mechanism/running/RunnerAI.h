#pragma once
// Vark::Mechanism::RunnerAI: the state machine of one batter-runner or base runner: his bases,
// run direction and judgement flags, his three movers, his run path and his motion chooser. The
// offence advances it once per fixed step on its clock; a state change carries the time already
// spent in the new state.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/running/EnableRunCheck.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/running/move/MoveEndType.h"
#include "mechanism/running/move/runnerMoveType.h"
#include "mechanism/running/runDirection.h"
#include "mechanism/running/runnerState.h"
#include "mechanism/running/runner_lead_return.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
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
    float StateElapsed(float curTime) const { return (curTime - stateTime_) * syncSpeed_; }

    void SetTargetBase(MBaseType eBase, bool bForce);
    void SetNextBase(MBaseType eBase);
    void SetCurrentBase(MBaseType eBase) { currentBase_ = eBase; }
    void SetRunDirection(runDirection newState) { runState_ = newState; }
    void SetAdvanceRun(bool foward) { isAdvance_ = foward; }
    void SetIsSteal(bool steal) { isSteal_ = steal; }
    void SetCurveMove_Network(bool flag) { isCurveMoveByNetwork_ = flag; }
    void SetOverrunCheckForce() { OverrunCheckForce_ = true; }
    void SetForce(bool bForce) { isForce_ = bForce; }
    void SetScore(bool bScore) { isScore_ = bScore; }
    void SetJudgeResultWait(bool wait) { isJudgeResultWait_ = wait; }
    void SetMustReturn(bool mustReturn) { isMustReturn_ = mustReturn; }
    void SetBaseReach(bool reach) { isBaseReach_ = reach; }
    void SetEnableRun(bool enable) { isEnableRun_ = enable; }
    void SetCatchHold(bool bActive) { isCatchHold_ = bActive; }
    void SetStealDelay(float delay) { stealDelay_ = delay; }
    // The batter-runner as he stands in the box: no start, current, target or reserved base, and
    // neither out, scored, forced nor arrived. Nothing else changes.
    void ResetAtTheBox();
    // Plain stores, without the bookkeeping of SetPlayerRole, SetTargetBase, SetOut,
    // SetRunnerState and SetLeadPosition (set-up and received state).
    void SetPlayerRoleOnly(E_PLAYER_POSITION role) { playerRole_ = role; }
    void SetStartBase(MBaseType eBase) { startBase_ = eBase; }
    void SetTargetBaseOnly(MBaseType eBase) { targetBase_ = eBase; }
    void SetReserveBase(MBaseType eBase) { reserveBase_ = eBase; }
    void SetOutFlag(bool out) { isOut_ = out; }
    void SetCurrState(runnerState newState) { currState_ = newState; }
    void SetLeadEndPosition(float position) { leadEndPosition_ = position; }
    void SetActor(Actor* _actor) { actor_ = _actor; }
    void SetSync(bool sync) { isSync_ = sync; }
    void SetUpdateState(bool update) { isUpdateState_ = update; }
    // A motion chooser for a runner bound without a model.
    void SetMotion(std::unique_ptr<RunnerAIMotion> chooser);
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
    void RecordRewindStealDelay() { rewindStealDelay_ = stealDelay_; }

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
    // A run-through at a base whose arrival does not count stops there.
    void StopRunThroughOnBase();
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
    Actor* GetActor() const { return actor_; }
    float GetAttrib(ActorAttributeType type) const;
    bool isAI() const;
    bool isBaseCatchOutState() const { return isForce_ || isMustReturn_; }
    bool curvedMove() const;
    // The current mover's remaining time at the state's elapsed time; -1 without mover.
    float moveRemainTime() const;
    runnerMoveType GetMoveType() const;
    bool GetIsCurve() const;
    float CalcDistance_Runner2Base(MBaseType _target) const;
    // His ground point (the foot point at height 0); the origin without model.
    engine::Vector3 FootPos() const;
    // On a straight move, his point on its line at the state's elapsed time (no stride or slide
    // of the figure in it), its end once it ended; otherwise FootPos().
    engine::Vector3 PathPos() const;

    // State read by the offence, the fielding and the match.
    RunnerAIMotion* motion() const { return motion_.get(); }
    RunnerAIRunPath* runPath() const { return runPath_.get(); }
    RunnerAIMove* runnerMove() const { return runnerMove_; }
    RunnerAIMove_Linear* linear_move() const { return linear_move_.get(); }
    RunnerAIMove_Curve* curve_move() const { return curve_move_.get(); }
    RunnerAIMove_Accel* accel_move() const { return accel_move_.get(); }
    E_PLAYER_POSITION playerRole() const { return playerRole_; }
    MBaseType startBase() const { return startBase_; }
    runnerState currState() const { return currState_; }
    MBaseType currentBase() const { return currentBase_; }
    MBaseType targetBase() const { return targetBase_; }
    MBaseType reserveBase() const { return reserveBase_; }
    runDirection runState() const { return runState_; }
    bool isForce() const { return isForce_; }
    bool isOut() const { return isOut_; }
    bool isBaseReach() const { return isBaseReach_; }
    bool isScore() const { return isScore_; }
    bool isJudgeResultWait() const { return isJudgeResultWait_; }
    bool isMustReturn() const { return isMustReturn_; }
    bool isAdvance() const { return isAdvance_; }
    bool isSteal() const { return isSteal_; }
    bool isEnableRun() const { return isEnableRun_; }
    bool isUpdateState() const { return isUpdateState_; }
    float stealDelay() const { return stealDelay_; }
    float leadEndPosition() const { return leadEndPosition_; }
    bool isCatchHold() const { return isCatchHold_; }
    float stateTime() const { return stateTime_; }
    bool isCurveMoveByNetwork() const { return isCurveMoveByNetwork_; }
    MoveEndType moveEndType() const { return moveEndType_; }
    runnerMoveType nextRunType() const { return nextRunType_; }
    runnerState state() const { return state_; }
    runnerMoveType moveType() const { return moveType_; }
    engine::Vector3 startPos() const { return startPos_; }
    float progressTime() const { return progressTime_; }
    bool isSync() const { return isSync_; }
    float syncSpeed() const { return syncSpeed_; }
    float syncTime() const { return syncTime_; }
    bool isOverrunMove() const { return isOverrunMove_; }
    bool OverrunCheckForce() const { return OverrunCheckForce_; }

private:
    // The actor that owns this runner (Actor::aiRunner).
    Actor* actor_ = nullptr;
    std::unique_ptr<RunnerAIMotion> motion_;
    std::unique_ptr<RunnerAIRunPath> runPath_;
    // The mover now running: one of the three below, or none.
    RunnerAIMove* runnerMove_ = nullptr;
    std::unique_ptr<RunnerAIMove_Linear> linear_move_;
    std::unique_ptr<RunnerAIMove_Curve> curve_move_;
    std::unique_ptr<RunnerAIMove_Accel> accel_move_;
    // Role and start base (role - 10), kept with the actor's role.
    E_PLAYER_POSITION playerRole_ = E_PLAYER_POSITION::ePP_NONE;
    MBaseType startBase_ = MBaseType::None;
    runnerState currState_ = runnerState::none;
    MBaseType currentBase_ = MBaseType::None;
    MBaseType targetBase_ = MBaseType::None;
    MBaseType reserveBase_ = MBaseType::None;
    runDirection runState_ = runDirection::None;
    bool isForce_ = false;
    bool isOut_ = false;
    bool isBaseReach_ = false;
    bool isScore_ = false;
    bool isJudgeResultWait_ = false;
    bool isMustReturn_ = false;
    bool isAdvance_ = false;
    bool isSteal_ = false;
    bool isEnableRun_ = false;
    bool isUpdateState_ = false;
    float stealDelay_ = 0.0f;
    float rewindStealDelay_ = 0.0f;
    float leadEndPosition_ = 0.0f;
    bool isCatchHold_ = false;
    float stateTime_ = 0.0f;
    bool isCurveMoveByNetwork_ = false;
    MoveEndType moveEndType_ = MoveEndType::reach;
    runnerMoveType nextRunType_ = runnerMoveType::total;
    float totalRunTime_ = 0.0f;
    runner_lead_return returnType_ = runner_lead_return::normal;
    // Rewind record.
    int rewindStateHash_ = 0;
    float rewindNorTime_ = 0.0f;
    std::string triggerName_;
    runnerState state_ = runnerState::wait;
    runnerMoveType moveType_ = runnerMoveType::None;
    engine::Vector3 startPos_;
    engine::Vector3 endPos_;
    float progressTime_ = 0.0f;
    // Catch-up of a received run order.
    bool isSync_ = true;
    float syncSpeed_ = 1.0f;
    float syncTime_ = 0.0f;
    bool isOverrunMove_ = false;
    bool OverrunCheckForce_ = false;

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
