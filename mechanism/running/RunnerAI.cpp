/*
 * Drives one runner through a state machine whose enter, update and exit handlers share his bases,
 * run direction, flags and one active mover. SetRunnerState changes the state and stamps its start
 * time; Tick turns the clock into elapsed time since that start and hands it to the current
 * state's handler. Handlers pass time left over at a transition on to the next state, so long
 * steps lose nothing. SetMultiSync and SetTime bend the elapsed time to let a network copy catch
 * up with the sender, while RecordRunnerInfo and RewindRunner save and restore a snapshot.
 * Initialize must come first, since states are refused without a motion chooser.
 */
#include "mechanism/running/RunnerAI.h"

#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove_Accel.h"
#include "mechanism/running/move/RunnerAIMove_Curve.h"
#include "mechanism/running/move/RunnerAIMove_Linear.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "mechanism/types/atk_common.h"
#include "mechanism/types/atk_runner.h"
#include "tables/RunnerMotionConstTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

float Const(RunnerMotionConstType type) { return RunnerMotionConstTBL::GetData(type); }

int Value(MBaseType base) { return static_cast<int>(base); }

MBaseType Base(int value) { return static_cast<MBaseType>(value); }

// Built once on first use and returned by reference, so the handlers that switch the lead flag
// don't build the string again on each call.
const std::string& LeadFlag() {
    static const std::string name(engine::EnumName(atk_runner::bLead));
    return name;
}

} // namespace

RunnerAI::RunnerAI() = default;
// Deleting what the unique_ptr members own needs the full mover, path and motion classes, which
// the includes above supply.
RunnerAI::~RunnerAI() = default;

// Hands over to the move assignment so that the pointer repairs made there exist in one place.
RunnerAI::RunnerAI(RunnerAI&& other) noexcept { *this = std::move(other); }

// The motion chooser moves along and is bound to its new runner.
RunnerAI& RunnerAI::operator=(RunnerAI&& other) noexcept {
    // Without this test a self-move would run on to the end and clear the runner's own active
    // mover.
    if (this == &other) return *this;
    actor_ = std::move(other.actor_);
    motion_ = std::move(other.motion_);
    runPath_ = std::move(other.runPath_);
    // A plain pointer to one of the three movers owned below. It stays valid here because moving a
    // unique_ptr hands over ownership without relocating the object it points to.
    runnerMove_ = std::move(other.runnerMove_);
    linear_move_ = std::move(other.linear_move_);
    curve_move_ = std::move(other.curve_move_);
    accel_move_ = std::move(other.accel_move_);
    playerRole_ = std::move(other.playerRole_);
    startBase_ = std::move(other.startBase_);
    currState_ = std::move(other.currState_);
    currentBase_ = std::move(other.currentBase_);
    targetBase_ = std::move(other.targetBase_);
    reserveBase_ = std::move(other.reserveBase_);
    runState_ = std::move(other.runState_);
    isForce_ = std::move(other.isForce_);
    isOut_ = std::move(other.isOut_);
    isBaseReach_ = std::move(other.isBaseReach_);
    isScore_ = std::move(other.isScore_);
    isJudgeResultWait_ = std::move(other.isJudgeResultWait_);
    isMustReturn_ = std::move(other.isMustReturn_);
    isAdvance_ = std::move(other.isAdvance_);
    isSteal_ = std::move(other.isSteal_);
    isEnableRun_ = std::move(other.isEnableRun_);
    isUpdateState_ = std::move(other.isUpdateState_);
    stealDelay_ = std::move(other.stealDelay_);
    rewindStealDelay_ = std::move(other.rewindStealDelay_);
    leadEndPosition_ = std::move(other.leadEndPosition_);
    isCatchHold_ = std::move(other.isCatchHold_);
    stateTime_ = std::move(other.stateTime_);
    isCurveMoveByNetwork_ = std::move(other.isCurveMoveByNetwork_);
    moveEndType_ = std::move(other.moveEndType_);
    nextRunType_ = std::move(other.nextRunType_);
    totalRunTime_ = std::move(other.totalRunTime_);
    returnType_ = std::move(other.returnType_);
    rewindStateHash_ = std::move(other.rewindStateHash_);
    rewindNorTime_ = std::move(other.rewindNorTime_);
    triggerName_ = std::move(other.triggerName_);
    state_ = std::move(other.state_);
    moveType_ = std::move(other.moveType_);
    startPos_ = std::move(other.startPos_);
    endPos_ = std::move(other.endPos_);
    progressTime_ = std::move(other.progressTime_);
    isSync_ = std::move(other.isSync_);
    syncSpeed_ = std::move(other.syncSpeed_);
    syncTime_ = std::move(other.syncTime_);
    isOverrunMove_ = std::move(other.isOverrunMove_);
    OverrunCheckForce_ = std::move(other.OverrunCheckForce_);
    // The movers now belong to this runner, so the source must not keep pointing at one of them. A
    // field added to the class must also be added to the list above, or it is lost when a runner
    // is moved.
    other.runnerMove_ = nullptr;
    if (motion_) motion_->runner = this;
    return *this;
}

// Clock, speed and role.

float RunnerAI::Clock() const {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    // Without an offense manager the time stands at zero, and every state start stamped meanwhile
    // is relative to that zero.
    return offense ? offense->curTime : 0.0f;
}

float RunnerAI::RunSpeed() const { return AIFunc::CalcRunnerSpeed(this, true, -1); }

// Reads the role from the actor, not from playerRole_. SetRunnerState depends on it: an actor
// whose role lies outside 10 to 13 never changes state.
bool RunnerAI::IsRunnerRole() const {
    const int role = actor_ ? static_cast<int>(actor_->playerRole) : 0;
    return role >= 10 && role <= 13;
}

void RunnerAI::SetPlayerRole(E_PLAYER_POSITION role) {
    playerRole_ = role;
    const int value = static_cast<int>(role);
    // The role number minus 10 is the base he starts from: role 12 gives base 2, and role 10 gives
    // value 0, which the handlers treat as not standing on a base. Other roles get None.
    startBase_ = value >= 10 && value <= 13 ? Base(value - 10) : MBaseType::None;
    if (actor_) actor_->SetPlayerPosition(role);
}

bool RunnerAI::isLeftHand() const { return actor_ && actor_->isLeftHand; }
bool RunnerAI::isHomeTeam() const { return actor_ && actor_->isHomeTeam; }
ActorObject* RunnerAI::model() const { return actor_ ? actor_->model.get() : nullptr; }
ActorAnimation* RunnerAI::actorAnim() const { return actor_ ? actor_->actorAnim.get() : nullptr; }

engine::Ref<engine::Animator> RunnerAI::animator() const {
    return actor_ && actor_->actorAnim ? actor_->actorAnim->animator : engine::Ref<engine::Animator>();
}

float RunnerAI::GetAttrib(ActorAttributeType type) const {
    // A missing actor or attribute set reads as zero, so callers cannot tell it from a real
    // attribute of zero.
    return actor_ && actor_->actorAttrib ? actor_->actorAttrib->GetAttrib(type) : 0.0f;
}

bool RunnerAI::isAI() const {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense && (offense->IsAIControl() || offense->IsReplayRecording());
}

bool RunnerAI::curvedMove() const { return runnerMove_ && runnerMove_->curveMove; }

float RunnerAI::moveRemainTime() const {
    // A result of -1 means there is no mover at all; a mover that has been stopped is still asked
    // for its remaining time.
    return runnerMove_ ? runnerMove_->GetRemainTime(Clock() - stateTime_) : -1.0f;
}

runnerMoveType RunnerAI::GetMoveType() const {
    if (!runnerMove_) return runnerMoveType::None;
    // The kind is told by which owned mover the active pointer equals, so a new mover type needs
    // its own comparison here, or it is reported as None and RecordRunnerInfo saves it as such.
    if (runnerMove_ == accel_move_.get()) return runnerMoveType::Accel;
    if (runnerMove_ == linear_move_.get()) return runnerMoveType::Linear;
    if (runnerMove_ == curve_move_.get()) return runnerMoveType::Curve;
    return runnerMoveType::None;
}

bool RunnerAI::GetIsCurve() const {
    if (currState_ != runnerState::run || !runnerMove_) return false;
    if (runnerMove_ == curve_move_.get()) return true;
    // An acceleration that will lead into a curve already counts as curved. SetChangeToBase relies
    // on this to mark the target in its record while the runner is still accelerating.
    return runnerMove_ == accel_move_.get() && nextRunType_ == runnerMoveType::Curve;
}

float RunnerAI::CalcDistance_Runner2Base(MBaseType _target) const {
    const ActorObject* body = model();
    if (!body) return 0.0f;
    return engine::Vector3::Distance(body->GetPosition(), Utility::GetBasePos(_target));
}

engine::Vector3 RunnerAI::FootPos() const {
    const ActorObject* body = model();
    if (!body) return {};
    return body->GetFootStepPos_YZero();
}

engine::Vector3 RunnerAI::PathPos() const {
    const RunnerAIMove_Linear* line = linear_move_.get();
    // With a reach time of 2 and 0.5 elapsed the rate is 0.25, a quarter of the way along the
    // line. A reach time of zero counts as arrived, which also avoids a division by zero.
    if (!line || runnerMove_ != line || !(line->setupDone || line->moveEnd)) return FootPos();
    // An ended move wrote its last point a step short of its end: he is at the end.
    const float rate = line->moveEnd || !(line->reachTime > 0.0f)
                           ? 1.0f
                           : std::clamp(StateElapsed(Clock()) / line->reachTime, 0.0f, 1.0f);
    engine::Vector3 pos = line->startPos + (line->endPos - line->startPos) * rate;
    pos.y = 0.0f;
    return pos;
}

// Creation and reset.

void RunnerAI::Initialize(Actor* _actor) {
    actor_ = _actor;
    // Nothing further is built without a model, and as motion_ then stays unset on a new runner,
    // SetRunnerState refuses every state.
    if (!actor_ || !actor_->model) return;
    // Must precede the wait state below: entering it calls Reset, which copies startBase_, set
    // here, into the other bases.
    SetPlayerRole(actor_->playerRole);
    Actor* owner = actor_;
    // The setter captures the actor and not this runner, so the movers go on writing to the right
    // body after the runner object itself has been moved.
    const RunnerAIMove::PositionSetter setter = [owner](engine::Vector3 position, bool force) {
        if (owner->model) owner->model->SetPosition(position, force);
    };
    const engine::Ref<engine::Object> body = actor_->model->sceneObject;
    // Movers, motion chooser and path are created only when absent, so a repeated call keeps the
    // existing ones; the path's settings are loaded anew each time.
    if (!linear_move_) linear_move_ = std::make_unique<RunnerAIMove_Linear>(body, setter);
    if (!curve_move_) curve_move_ = std::make_unique<RunnerAIMove_Curve>(body, setter);
    if (!accel_move_) accel_move_ = std::make_unique<RunnerAIMove_Accel>(body, setter);
    if (!motion_) motion_ = std::make_unique<RunnerAIMotion>(this);
    if (!runPath_) runPath_ = std::make_unique<RunnerAIRunPath>();
    runPath_->Initialize(GetAttrib(ActorAttributeType::R_AddRatio_CurvedMove),
                        Const(RunnerMotionConstType::defaultLinearPathBlend), RunSpeed());
    // Forced, because a new runner may already hold this state and an unforced change to the same
    // state is ignored. It needs motion_, created above.
    SetRunnerState(runnerState::wait, 0.0f, true);
}

// Puts the runner back on his start base with a clean state. The lead distance and the force flag
// are not touched; OnEnterWait uses the kept lead distance to decide whether a new one must be
// asked for.
void RunnerAI::Reset() {
    currentBase_ = targetBase_ = reserveBase_ = startBase_;
    if (motion_) motion_->Reset();
    switch (playerRole_) {
    case E_PLAYER_POSITION::ePP_RUNNER_1B: runState_ = runDirection::OnBase1B; break;
    case E_PLAYER_POSITION::ePP_RUNNER_2B: runState_ = runDirection::OnBase2B; break;
    case E_PLAYER_POSITION::ePP_RUNNER_3B: runState_ = runDirection::OnBase3B; break;
    // Any other role, such as the runner who starts from no base, keeps the run direction he had.
    default: break;
    }
    isCatchHold_ = isCurveMoveByNetwork_ = isOut_ = isScore_ = isJudgeResultWait_ = isMustReturn_ = false;
    isSteal_ = isOverrunMove_ = OverrunCheckForce_ = false;
    isBaseReach_ = isAdvance_ = isEnableRun_ = isUpdateState_ = isSync_ = true;
    // SetRunnerState has stamped stateTime_ just before OnEnterWait calls this, and the zero
    // replaces that stamp. Elapsed time in wait is therefore the clock's own reading.
    stateTime_ = stealDelay_ = rewindStealDelay_ = rewindNorTime_ = progressTime_ = totalRunTime_ = syncTime_ = 0.0f;
    rewindStateHash_ = 0;
    syncSpeed_ = 1.0f;
    moveEndType_ = MoveEndType::reach;
    nextRunType_ = runnerMoveType::total;
    returnType_ = runner_lead_return::normal;
    triggerName_.clear();
    state_ = runnerState::wait;
    moveType_ = runnerMoveType::None;
    startPos_ = endPos_ = engine::Vector3();
    // Stops the mover but leaves runnerMove_ pointing at it, so later code may still read its
    // times.
    StopCurrentMove();
}

// The machine.

void RunnerAI::SetRunnerState(runnerState newState, float remainTime, bool isForceState) {
    if (!IsRunnerRole() || !motion_) return;
    // Asking for the current state again does nothing, so its timer and motions don't restart; a
    // forced change runs both the exit and the enter handler again.
    if (newState == currState_ && !isForceState) return;
    OnExitState();
    currState_ = newState;
    isUpdateState_ = true;
    // remainTime is elapsed time as the handlers see it, also while a catch-up stretches it.
    stateTime_ = Clock() - remainTime / syncSpeed_;
    OnEnterState(remainTime, isForceState);
}

// When the catch-up ends the state's start moves so that the elapsed time goes on from where the
// catch-up left it instead of falling back to the clock's own.
void RunnerAI::Tick(float curTime) {
    if (!isSync_ && curTime > syncTime_) {
        // At clock 12 with start 10 and a stretch of 1.5 the elapsed time is 3. The start moves to
        // 9, so that with the factor back at 1 it still reads 3. The factor must be reset after
        // this line, not before.
        stateTime_ = curTime - (curTime - stateTime_) * syncSpeed_;
        syncSpeed_ = 1.0f;
        syncTime_ = 0.0f;
        isSync_ = true;
    }
    OnUpdateState(StateElapsed(curTime));
}

void RunnerAI::OnEnterState(float remainTime, bool isForceState) {
    switch (currState_) {
    case runnerState::wait: OnEnterWait(); break;
    case runnerState::lead: OnEnterLead(); break;
    case runnerState::steal: isSteal_ = AIFunc::IsStealScene(); break;
    case runnerState::returnbase: OnEnterReturnBase(); break;
    case runnerState::hold: OnEnterHold(); break;
    case runnerState::run: OnEnterRun(remainTime, isForceState); break;
    case runnerState::halfway: OnEnterHalfway(); break;
    case runnerState::halfway_return: OnEnterHalfwayReturn(); break;
    case runnerState::reach: OnEnterReach(remainTime, isForceState); break;
    case runnerState::turn: OnEnterTurn(); break;
    case runnerState::movestop: OnEnterMoveStop(); break;
    case runnerState::tagup: OnEnterTagup(); break;
    case runnerState::moveDugout: OnEnterMoveDugout(); break;
    default: break;
    }
}

// States without a case, such as lead, reach and movestop, do nothing per tick and last until
// something else changes the state.
void RunnerAI::OnUpdateState(float progress) {
    switch (currState_) {
    case runnerState::wait: OnUpdateWait(progress); break;
    case runnerState::steal: OnUpdateSteal(progress); break;
    case runnerState::returnbase: OnUpdateReturnBase(progress); break;
    case runnerState::hold: OnUpdateHold(progress); break;
    case runnerState::run: OnUpdateRun(progress); break;
    case runnerState::halfway: OnUpdateHalfway(progress); break;
    case runnerState::halfway_return: OnUpdateHalfwayReturn(progress); break;
    case runnerState::turn: OnUpdateTurn(progress); break;
    case runnerState::tagup: OnUpdateTagup(progress); break;
    case runnerState::moveDugout: OnUpdateMoveDugout(progress); break;
    default: break;
    }
}

void RunnerAI::OnExitState() {
    switch (currState_) {
    case runnerState::wait: OnExitWait(); break;
    case runnerState::returnbase: StopCurrentMove(); break;
    default: break;
    }
}

// Gives a point on the clock, not a duration. It goes into the records sent to the other client,
// and CalibrateToSender compares it with the sender's value, so both sides must compute it alike.
// States without a length of their own answer with the present time.
float RunnerAI::GetStateEndTime(float curTime) const {
    const float reach = runnerMove_ ? runnerMove_->GetReachTime() : 0.0f;
    switch (currState_) {
    case runnerState::steal: return stateTime_ + stealDelay_ + reach;
    case runnerState::returnbase: return stateTime_ + Const(RunnerMotionConstType::LeadReturn_Stand_Time);
    case runnerState::hold:
    case runnerState::halfway_return:
    case runnerState::moveDugout: return runnerMove_ ? stateTime_ + reach : curTime;
    case runnerState::stealcancel_return: return stateTime_;
    case runnerState::run: {
        if (!runnerMove_) return curTime;
        float end = runnerMove_->startTime + reach;
        if (runnerMove_ == accel_move_.get()) {
            if (nextRunType_ == runnerMoveType::Linear) end += linear_move_->GetReachTime();
            if (nextRunType_ == runnerMoveType::Curve) end += curve_move_->GetReachTime();
        }
        return end;
    }
    // Once he stands at the halfway point there is nothing left to wait for, so the end is now and
    // no longer the end of the move.
    case runnerState::halfway: return runnerMove_ && !runnerMove_->moveEnd ? stateTime_ + reach : curTime;
    case runnerState::turn: return stateTime_ + Const(RunnerMotionConstType::time_turn);
    case runnerState::tagup: return runnerMove_ ? stateTime_ + reach : stateTime_ + 1.0f;
    default: return curTime;
    }
}

void RunnerAI::SetTime(float fTime) { stateTime_ = Clock() - fTime / syncSpeed_; }

// The state's start moves with the factor, so that the elapsed time does not jump.
void RunnerAI::SetMultiSync(float speed, float fTime) {
    const float clock = Clock();
    // Must be read before the factor changes. At clock 10 with start 8 the elapsed time is 2; a
    // new factor of 2 moves the start to 9, and 1 times 2 is still 2. Factors below 1 are raised
    // to 1, so time is never slowed. Tick ends the stretch after fTime, but only once
    // SetSync(false) has been called.
    const float elapsed = StateElapsed(clock);
    syncSpeed_ = std::max(speed, 1.0f);
    syncTime_ = fTime;
    stateTime_ = clock - elapsed / syncSpeed_;
}

// Bases and flags.

void RunnerAI::SetTargetBase(MBaseType eBase, bool bForce) {
    if (bForce) {
        targetBase_ = eBase;
    } else if (Value(currentBase_) < Value(targetBase_)) {
        // Between bases, an advancing runner keeps his target unless forced. With current base 1
        // and target 2, a request for base 1 is taken only when isAdvance_ is false, which is why
        // the handlers that send him back clear that flag first.
        if (!isAdvance_) targetBase_ = eBase;
    } else {
        // A runner can't be sent below the base he started from: with start base 2, a request for
        // base 1 becomes base 2.
        if (Value(eBase) < Value(startBase_)) eBase = startBase_;
        targetBase_ = eBase;
    }
    // The reserve follows the request even when the target above was kept, so the two may differ
    // afterwards.
    if (Value(eBase) <= Value(MBaseType::BaseH)) reserveBase_ = eBase;
}

// Takes ownership of the chooser and drops the former one. With a null chooser SetRunnerState
// refuses every change.
void RunnerAI::SetMotion(std::unique_ptr<RunnerAIMotion> chooser) { motion_ = std::move(chooser); }

void RunnerAI::ResetAtTheBox() {
    // Clears the start base too, whereas Reset would put the other bases back onto it.
    startBase_ = currentBase_ = targetBase_ = reserveBase_ = MBaseType::None;
    isOut_ = isScore_ = isForce_ = isBaseReach_ = false;
}

void RunnerAI::SetNextBase(MBaseType eBase) {
    if (Value(eBase) <= Value(MBaseType::BaseH)) reserveBase_ = eBase;
}

void RunnerAI::SetOut(bool _isOut) {
    isOut_ = _isOut;
    AniParamFunc::SetBool(actor_, std::string(engine::EnumName(atk_common::bOut)), isOut_);
    // An out settles any pending judgement. Taking the out back with false doesn't bring that wait
    // back.
    if (isOut_) isJudgeResultWait_ = false;
    AIFunc::RefreshForcePlayer_InPlay(playerRole_, isOut_);
}

// The state stays as it is. SetBaseRun_Network calls this before placing the body where the
// sender's runner was and entering the next states.
void RunnerAI::SetStopMove() {
    StopCurrentMove();
    moveEndType_ = MoveEndType::reach;
}

void RunnerAI::SetActive(bool active) {
    if (actor_) actor_->SetActive(active);
}

void RunnerAI::SetLeadPosition(float position, bool isTool) {
    leadEndPosition_ = position;
    const engine::Vector3 point = GetLeadPathPos(currentBase_, position);
    // The path begins at the lead point and not at the base, so it has to be updated whenever the
    // lead changes. Unless isTool is set, the body itself stays where it is.
    if (runPath_) runPath_->SetStartPos(point, Value(startBase_), Value(startBase_));
    if (!isTool) return;
    if (ActorObject* body = model()) body->SetPosition(point, true);
    SetRunnerState(runnerState::lead, 0.0f, true);
}

engine::Vector3 RunnerAI::GetLeadPathPos(MBaseType startBase, float dist) {
    const engine::Vector3 from = Utility::GetBasePos(startBase);
    const engine::Vector3 to = Utility::GetBasePos(Value(startBase) + 1);
    // The distance is a length along the line, not a fraction: from (0,0,0) towards (20,0,0), 3
    // gives (3,0,0). It is not clamped, so a negative value lies behind the base.
    return from + (to - from).Normalized() * dist;
}

void RunnerAI::SetBaseWait() {
    if (ActorAnimation* anim = actorAnim()) anim->ForcePlayAnimation("ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT", 0, 0.0f);
}

// Movers.

void RunnerAI::StopCurrentMove() {
    if (runnerMove_) runnerMove_->StopMove();
}

// True in the very step in which the move ends and on every later call, so a caller that wants to
// act once needs its own latch, as OnUpdateHalfway has with onEndMotion. Without a mover it is
// false.
bool RunnerAI::AdvanceMove(float progress) {
    if (!runnerMove_) return false;
    if (runnerMove_->moveEnd) return true;
    runnerMove_->Tick(progress);
    return runnerMove_->moveEnd;
}

void RunnerAI::StartLinear(engine::Vector3 from, engine::Vector3 to, float reachTime) {
    // The line starts at the present clock, so time already spent in the state doesn't count
    // towards it, unlike the line in OnEnterTagup.
    SetLinearMove(Clock(), from, to, reachTime, false, true);
}

// Rewind.

void RunnerAI::RecordRunnerInfo(float recordTime) {
    if (engine::Ref<engine::Animator> anim = animator()) {
        const engine::AnimatorStateInfo info = anim->GetCurrentStateInfo(0);
        rewindStateHash_ = info.fullPathHash;
        rewindNorTime_ = info.normalizedTime;
    }
    // A trigger set but not yet played is not part of the animator state saved above, so it is
    // kept separately and set again on rewind.
    triggerName_ = actorAnim() ? actorAnim()->GetNoPlayedTrigger() : std::string();
    state_ = currState_;
    if (runnerMove_ && runnerMove_->setupDone) {
        moveType_ = GetMoveType();
        startPos_ = runnerMove_->GetStartPos();
        endPos_ = runnerMove_->GetEndPos();
        // Progress counts from the start of the move when one is set up, otherwise from the start
        // of the state: a move begun at 10 and recorded at 12.5 gives 2.5.
        progressTime_ = recordTime - runnerMove_->startTime;
    } else {
        moveType_ = runnerMoveType::None;
        startPos_ = endPos_ = FootPos();
        progressTime_ = recordTime - stateTime_;
    }
}

void RunnerAI::RewindRunner() {
    // This is where the recorded move began, not where the runner was at the time of recording;
    // the restored progress brings him along the path when the mover next ticks.
    if (ActorObject* body = model()) body->SetPosition(startPos_, true);
    if (engine::Ref<engine::Animator> anim = animator()) {
        anim->Play(rewindStateHash_, 0, rewindNorTime_);
        if (!triggerName_.empty()) anim->SetTrigger(triggerName_);
    }
    // Entering the state runs its handler, which may start another mover and stamps a new start
    // time. The recorded time and mover are therefore put back after this call.
    if (currState_ != state_) SetRunnerState(state_, 0.0f, false);
    if (motion_) motion_->onEndMotion = false;
    SetTime(progressTime_);
    switch (moveType_) {
    case runnerMoveType::Accel:
        runnerMove_ = accel_move_.get();
        moveEndType_ = MoveEndType::accelEnd;
        break;
    case runnerMoveType::Linear: runnerMove_ = linear_move_.get(); break;
    case runnerMoveType::Curve: runnerMove_ = curve_move_.get(); break;
    default: break;
    }
    // A move that has ended since the recording has to be reopened, or the update handlers would
    // treat it as finished at once.
    if (runnerMove_ && moveType_ != runnerMoveType::None) runnerMove_->moveEnd = false;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (info && info->IsBigHomeRun()) {
        currentBase_ = startBase_;
        targetBase_ = Base(Value(startBase_) + 1);
    }
}

// wait, lead, steal.

void RunnerAI::OnEnterWait() {
    Reset();
    AniParamFunc::SetBool(actor_, LeadFlag(), false);
    // Reset has just set currentBase_ to the start base, so this applies to runners starting on a
    // base, and only while no positive lead distance is known.
    if (Value(currentBase_) > 0 && leadEndPosition_ <= 0.0f) AIFunc::SetAILeadPosition(Value(currentBase_));
}

void RunnerAI::OnUpdateWait(float progress) {
    if (Value(currentBase_) >= 1 && progress > ODefine::Change_Second_Lead_Time)
        SetRunnerState(runnerState::lead, progress - ODefine::Change_Second_Lead_Time, false);
}

void RunnerAI::OnExitWait() {
    AniParamFunc::SetBool(actor_, LeadFlag(), true);
    if (Value(currentBase_) < 1 || Clock() - stateTime_ >= ODefine::Change_Second_Lead_Time) return;
    // A runner on base who leaves wait before the lead time is up is put at his lead distance at
    // once; later on his position is left alone. A forced re-entry into wait passes through here
    // as well.
    if (ActorObject* body = model()) body->SetPosition(GetLeadPathPos(currentBase_, leadEndPosition_), true);
}

void RunnerAI::OnEnterLead() {
    const Option* option = Instance::OPTION;
    if (option && option->GetFlag(Option::Flag::Disable_AI_Additional_Lead)) return;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    int type = 0;
    // These situations fix the action whatever his speed. Otherwise the speed decides: up to and
    // including the first threshold there is no action, above it type 2, and above the higher one
    // type 3.
    if ((info && (info->outCount > 1 || info->StealOrHoldOrWildPitch)) || currentBase_ == MBaseType::Base3) {
        type = 2;
    } else {
        const float speed = GetAttrib(ActorAttributeType::R_Default_Speed);
        if (speed > ODefine::Second_Lead_RunnerSpeed) type = speed > ODefine::Steal_Fake_RunnerSpeed ? 3 : 2;
    }
    if (type != 0 && motion_) motion_->SetLeadAction(type);
}

void RunnerAI::OnUpdateSteal(float progress) {
    if (progress <= stealDelay_) return;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return;
    const MBaseType next = Base(Value(startBase_) + 1);
    // The run order carries no reach motion; the head-first one is set after it, with a separate
    // motion for home. Until the delay has passed the runner simply stays in this state.
    offense->SetBaseRun(this, next, runner_reach::none, true);
    if (motion_)
        motion_->SetReachMotion(next == MBaseType::BaseH ? runner_reach::base4_head_first
                                                        : runner_reach::base23_head_first,
                               false, false);
}

// returnbase, hold.

void RunnerAI::OnEnterReturnBase() {
    // Has to be cleared before SetTargetBase, which would otherwise keep the next base as the
    // target of an advancing runner.
    isAdvance_ = false;
    isBaseReach_ = true;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->SetAheadBaseRunner(playerRole_, currentBase_, false, true);
    SetTargetBase(currentBase_, false);
    // The base number plus 8 is the on-base direction: base 2 gives 10. The range check keeps a
    // runner with no base from getting a meaningless value.
    if (Value(currentBase_) >= 1 && Value(currentBase_) <= 3) runState_ = static_cast<runDirection>(Value(currentBase_) + 8);
    AniParamFunc::SetBool(actor_, LeadFlag(), false);
    if (motion_) motion_->SetRunEventAction(runner_event::lead_return, 0);
}

void RunnerAI::OnUpdateReturnBase(float progress) {
    if (!runnerMove_) return;
    if (runnerMove_->moveEnd) {
        // The end is tested before the tick, so reach begins one step after the move finishes,
        // with the overshoot carried over: progress 1.3 on a move of 1.2 enters it with 0.1.
        SetRunnerState(runnerState::reach, progress - runnerMove_->GetReachTime(), false);
        return;
    }
    runnerMove_->Tick(progress);
}

void RunnerAI::OnEnterHold() {
    SetForce(false);
    isBaseReach_ = false;
    isAdvance_ = false;
    SetTargetBase(startBase_, false);
    // He runs from where he stands now, so a caller that wants another starting point must place
    // the body before the state change, as ApplyChangeToBase does.
    SetMove(FootPos(), Utility::GetBasePos(startBase_), runnerMoveType::Linear, false);
    if (motion_) motion_->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::OnUpdateHold(float progress) {
    if (!runnerMove_) return;
    if (runnerMove_->moveEnd) {
        SetRunnerState(runnerState::reach, progress - runnerMove_->GetReachTime(), false);
        return;
    }
    runnerMove_->Tick(progress);
    if (!motion_ || motion_->onEndMotion) return;
    // The slide starts by time left, not by distance, and onEndMotion lets it start once: with a
    // reach time of 1.5 and a constant of 0.4 it begins at 1.1.
    if (linear_move_->reachTime - progress <= Const(RunnerMotionConstType::time_hold_sliding)) {
        motion_->onEndMotion = true;
        motion_->SetRunEventAction(runner_event::hold, 5);
    }
}

// halfway, halfway_return.

void RunnerAI::OnEnterHalfway() {
    // Cleared so that the motion at the halfway point can play once in this state too.
    if (motion_) motion_->onEndMotion = false;
    isBaseReach_ = false;
    isAdvance_ = true;
    // Turns an on-base direction into the run to the next base: 9 for first becomes 2, the run to
    // second. Any other direction is left as it is.
    if (runState_ >= runDirection::OnBase1B && runState_ <= runDirection::OnBase3B)
        runState_ = static_cast<runDirection>(static_cast<int>(runState_) - 7);
    SetTargetBase(Base(Value(currentBase_) + 1), false);
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetAheadBaseRunner(playerRole_, targetBase_, false, false);
    const engine::Vector3 point = AIFunc::CalcHalfwayPosition(this);
    if (motion_) motion_->SetHalfWayLookBlend();
    SetMove(FootPos(), point, runnerMoveType::Linear, false);
    if (motion_) motion_->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::OnUpdateHalfway(float progress) {
    if (!runnerMove_) return;
    // Reaching the point doesn't change the state. He waits there until a new order sends him on
    // or back.
    if (!AdvanceMove(progress)) return;
    if (!motion_ || motion_->onEndMotion) return;
    motion_->onEndMotion = true;
    motion_->SetRunEventAction(runner_event::half_way, 0);
}

void RunnerAI::OnEnterHalfwayReturn() {
    if (motion_) motion_->onEndMotion = false;
    isAdvance_ = false;
    SetNextBase(currentBase_);
    SetTargetBase(currentBase_, false);
    // The base number plus 4 is the return direction, so base 2 gives 6, the return to second.
    if (Value(currentBase_) >= 1 && Value(currentBase_) <= 3) runState_ = static_cast<runDirection>(Value(currentBase_) + 4);
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetAheadBaseRunner(playerRole_, targetBase_, false, false);
    SetMove(FootPos(), Utility::GetBasePos(targetBase_), runnerMoveType::Linear, false);
    if (motion_) {
        motion_->SetReachMotion_Distance(false);
        motion_->SetRunStepMotion(runner_runstep::run, true);
    }
}

void RunnerAI::OnUpdateHalfwayReturn(float progress) {
    if (!runnerMove_ || !motion_) return;
    if (runnerMove_->moveEnd) {
        // The reach motion normally starts by distance below; this catches a runner who arrives
        // without having played it, for instance when the distance is zero and the test below is
        // skipped.
        if (!motion_->onEndMotion) motion_->PlayReachMotion(true);
        SetRunnerState(runnerState::reach, progress - runnerMove_->GetReachTime(), false);
        return;
    }
    runnerMove_->Tick(progress);
    if (motion_->onEndMotion || motion_->reachmotionDist <= 0.0f) return;
    if (CalcDistance_Runner2Base(targetBase_) <= motion_->reachmotionDist) motion_->PlayReachMotion(true);
}

// turn, movestop, tagup, moveDugout.

void RunnerAI::OnEnterTurn() {
    StopCurrentMove();
    moveEndType_ = MoveEndType::reach;
    if (motion_) motion_->reachmotionDist = 0.0f;
    isBaseReach_ = false;
    // isAdvance_ must already hold the new direction: from second it gives the run to third when
    // set and the return to second when not. A runner with no base keeps his direction.
    switch (currentBase_) {
    case MBaseType::Base3: runState_ = isAdvance_ ? runDirection::RunToH : runDirection::Return3B; break;
    case MBaseType::Base2: runState_ = isAdvance_ ? runDirection::RunTo3B : runDirection::Return2B; break;
    case MBaseType::Base1: runState_ = isAdvance_ ? runDirection::RunTo2B : runDirection::Return1B; break;
    default: break;
    }
    if (motion_) motion_->SetRunEventAction(runner_event::turn, 0);
}

void RunnerAI::OnUpdateTurn(float progress) {
    const float excess = progress - Const(RunnerMotionConstType::time_turn);
    // The run begins with the part of the step beyond the turn time already spent, so a long step
    // doesn't delay him.
    if (excess > 0.0f) SetRunnerState(runnerState::run, excess, false);
}

void RunnerAI::OnEnterMoveStop() {
    // Every base goes back to the start base, while the body isn't moved here.
    targetBase_ = currentBase_ = startBase_;
    if (motion_) motion_->SetRunEventAction(runner_event::ball_dead, 0);
}

void RunnerAI::OnEnterTagup() {
    isAdvance_ = false;
    isBaseReach_ = true;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetAheadBaseRunner(playerRole_, currentBase_, false, false);
    SetTargetBase(currentBase_, false);
    runState_ = static_cast<runDirection>(Value(currentBase_) + 8);
    if (motion_) motion_->reachmotionDist = ODefine::Tagup_Reach_Distance;
    const engine::Vector3 from = model() ? model()->GetPosition() : engine::Vector3();
    const engine::Vector3 to = Utility::GetBasePos(startBase_);
    const float speed = RunSpeed();
    // Distance over speed: 6 at a speed of 8 takes 0.75. A speed of zero gives a reach time of
    // zero instead of a division by zero.
    const float reach = speed > 0.0f ? engine::Vector3::Distance(from, to) / speed : 0.0f;
    // The line starts with the state and not with the present clock, so time carried into the
    // state counts as already run.
    SetLinearMove(stateTime_, from, to, reach, false, true);
    if (motion_) motion_->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::OnUpdateTagup(float progress) {
    if (!runnerMove_ || runnerMove_->moveEnd) return;
    runnerMove_->Tick(progress);
    if (!motion_ || motion_->onEndMotion) return;
    if (CalcDistance_Runner2Base(targetBase_) > motion_->reachmotionDist) return;
    // Ends the move by hand as soon as he is within the tag-up distance, so he stops short of the
    // base centre, and the first test above ends each later update. He stays in this state until
    // ordered on.
    runnerMove_->moveEnd = true;
    motion_->onEndMotion = true;
    motion_->SetRunEventAction(runner_event::tag_up, currentBase_ == MBaseType::Base3 ? 10 : 0);
}

void RunnerAI::OnEnterMoveDugout() {
    engine::Vector3 destination = Utility::GetDugOutPos(isHomeTeam());
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    bool others = false;
    if (offense)
        for (const RunnerAI* other : offense->runnerAI) others = others || (other && other != this);
    // With fewer than three outs and another runner still on, play can go on. A runner out at
    // first or third whose dugout lies on the tested side then gets a point at that base's own x
    // instead of the dugout.
    if (info && info->outCount <= 2 && others) {
        if (targetBase_ == MBaseType::Base3 && destination.x > 0.0f)
            destination = engine::Vector3(Utility::GetBasePos(MBaseType::Base3).x, destination.y, 0.0f);
        else if (targetBase_ == MBaseType::Base1 && destination.x < 0.0f)
            destination = engine::Vector3(Utility::GetBasePos(MBaseType::Base1).x, destination.y, 0.0f);
    }
    ActorObject* body = model();
    if (body) body->LookAt(destination);
    const engine::Vector3 from = body ? body->GetPosition() : engine::Vector3();
    const float speed = RunSpeed();
    // Twice the time his run speed needs, so he leaves at half speed: 30 at a speed of 6 takes 10
    // and not 5.
    const float reach = speed > 0.0f ? 2.0f * engine::Vector3::Distance(from, destination) / speed : 0.0f;
    StartLinear(from, destination, reach);
    if (!motion_) return;
    motion_->SetRunStepMotion(runner_runstep::run, true);
    motion_->SetRunCastType(RunCastType::none, isAdvance_);
    motion_->SetRunBlend(Const(RunnerMotionConstType::defaultRunAccelBlend),
                        Const(RunnerMotionConstType::defaultRunDirectionBlend));
}

// The result is ignored because arrival leads to no other state.
void RunnerAI::OnUpdateMoveDugout(float progress) { AdvanceMove(progress); }

} // namespace Vark::Mechanism
