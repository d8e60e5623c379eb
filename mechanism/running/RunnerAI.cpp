#include "mechanism/running/RunnerAI.h"

#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/Option.h"
#include "mechanism/Utility.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/atk_common.h"
#include "mechanism/atk_runner.h"
#include "mechanism/running/move/RunnerAIMove_Accel.h"
#include "mechanism/running/move/RunnerAIMove_Curve.h"
#include "mechanism/running/move/RunnerAIMove_Linear.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "tables/RunnerMotionConstTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

namespace {

float Const(RunnerMotionConstType type) { return RunnerMotionConstTBL::GetData(type); }

int Value(MBaseType base) { return static_cast<int>(base); }

MBaseType Base(int value) { return static_cast<MBaseType>(value); }

const std::string& LeadFlag() {
    static const std::string name(engine::EnumName(atk_runner::bLead));
    return name;
}

} // namespace

RunnerAI::RunnerAI() = default;
RunnerAI::~RunnerAI() = default;

RunnerAI::RunnerAI(RunnerAI&& other) noexcept { *this = std::move(other); }

// The motion chooser moves along and is bound to its new runner.
RunnerAI& RunnerAI::operator=(RunnerAI&& other) noexcept {
    if (this == &other) return *this;
    actor = std::move(other.actor);
    motion = std::move(other.motion);
    runPath = std::move(other.runPath);
    runnerMove = std::move(other.runnerMove);
    linear_move = std::move(other.linear_move);
    curve_move = std::move(other.curve_move);
    accel_move = std::move(other.accel_move);
    playerRole = std::move(other.playerRole);
    startBase = std::move(other.startBase);
    currState = std::move(other.currState);
    currentBase = std::move(other.currentBase);
    targetBase = std::move(other.targetBase);
    reserveBase = std::move(other.reserveBase);
    runState = std::move(other.runState);
    isForce = std::move(other.isForce);
    isOut = std::move(other.isOut);
    isBaseReach = std::move(other.isBaseReach);
    isScore = std::move(other.isScore);
    isJudgeResultWait = std::move(other.isJudgeResultWait);
    isMustReturn = std::move(other.isMustReturn);
    isAdvance = std::move(other.isAdvance);
    isSteal = std::move(other.isSteal);
    isEnableRun = std::move(other.isEnableRun);
    isUpdateState = std::move(other.isUpdateState);
    stealDelay = std::move(other.stealDelay);
    rewindStealDelay = std::move(other.rewindStealDelay);
    leadEndPosition = std::move(other.leadEndPosition);
    isCatchHold = std::move(other.isCatchHold);
    stateTime = std::move(other.stateTime);
    isCurveMoveByNetwork = std::move(other.isCurveMoveByNetwork);
    moveEndType = std::move(other.moveEndType);
    nextRunType = std::move(other.nextRunType);
    totalRunTime = std::move(other.totalRunTime);
    returnType = std::move(other.returnType);
    rewindStateHash = std::move(other.rewindStateHash);
    rewindNorTime = std::move(other.rewindNorTime);
    triggerName = std::move(other.triggerName);
    state = std::move(other.state);
    moveType = std::move(other.moveType);
    startPos = std::move(other.startPos);
    endPos = std::move(other.endPos);
    progressTime = std::move(other.progressTime);
    isSync = std::move(other.isSync);
    syncSpeed = std::move(other.syncSpeed);
    syncTime = std::move(other.syncTime);
    isOverrunMove = std::move(other.isOverrunMove);
    OverrunCheckForce = std::move(other.OverrunCheckForce);
    other.runnerMove = nullptr;
    if (motion) motion->runner = this;
    return *this;
}

// Clock, speed and role.

float RunnerAI::Clock() const {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense ? offense->curTime : 0.0f;
}

float RunnerAI::RunSpeed() const { return AIFunc::CalcRunnerSpeed(this, true, -1); }

bool RunnerAI::IsRunnerRole() const {
    const int role = actor ? static_cast<int>(actor->playerRole) : 0;
    return role >= 10 && role <= 13;
}

void RunnerAI::SetPlayerRole(E_PLAYER_POSITION role) {
    playerRole = role;
    const int value = static_cast<int>(role);
    startBase = value >= 10 && value <= 13 ? Base(value - 10) : MBaseType::None;
    if (actor) actor->SetPlayerPosition(role);
}

bool RunnerAI::isLeftHand() const { return actor && actor->isLeftHand; }
bool RunnerAI::isHomeTeam() const { return actor && actor->isHomeTeam; }
ActorObject* RunnerAI::model() const { return actor ? actor->model.get() : nullptr; }
ActorAnimation* RunnerAI::actorAnim() const { return actor ? actor->actorAnim.get() : nullptr; }

engine::Ref<engine::Animator> RunnerAI::animator() const {
    return actor && actor->actorAnim ? actor->actorAnim->animator : engine::Ref<engine::Animator>();
}

float RunnerAI::GetAttrib(ActorAttributeType type) const {
    return actor && actor->actorAttrib ? actor->actorAttrib->GetAttrib(type) : 0.0f;
}

bool RunnerAI::isAI() const {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense && (offense->IsAIControl() || offense->IsReplayRecording());
}

bool RunnerAI::curvedMove() const { return runnerMove && runnerMove->curveMove; }

float RunnerAI::moveRemainTime() const {
    return runnerMove ? runnerMove->GetRemainTime(Clock() - stateTime) : -1.0f;
}

runnerMoveType RunnerAI::GetMoveType() const {
    if (!runnerMove) return runnerMoveType::None;
    if (runnerMove == accel_move.get()) return runnerMoveType::Accel;
    if (runnerMove == linear_move.get()) return runnerMoveType::Linear;
    if (runnerMove == curve_move.get()) return runnerMoveType::Curve;
    return runnerMoveType::None;
}

bool RunnerAI::GetIsCurve() const {
    if (currState != runnerState::run || !runnerMove) return false;
    if (runnerMove == curve_move.get()) return true;
    return runnerMove == accel_move.get() && nextRunType == runnerMoveType::Curve;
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

// Creation and reset.

void RunnerAI::Initialize(Actor* _actor) {
    actor = _actor;
    if (!actor || !actor->model) return;
    SetPlayerRole(actor->playerRole);
    Actor* owner = actor;
    const RunnerAIMove::PositionSetter setter = [owner](engine::Vector3 position, bool force) {
        if (owner->model) owner->model->SetPosition(position, force);
    };
    const engine::Ref<engine::Object> body = actor->model->sceneObject;
    if (!linear_move) linear_move = std::make_unique<RunnerAIMove_Linear>(body, setter);
    if (!curve_move) curve_move = std::make_unique<RunnerAIMove_Curve>(body, setter);
    if (!accel_move) accel_move = std::make_unique<RunnerAIMove_Accel>(body, setter);
    if (!motion) motion = std::make_unique<RunnerAIMotion>(this);
    if (!runPath) runPath = std::make_unique<RunnerAIRunPath>();
    runPath->Initialize(GetAttrib(ActorAttributeType::R_AddRatio_CurvedMove),
                        Const(RunnerMotionConstType::defaultLinearPathBlend), RunSpeed());
    SetRunnerState(runnerState::wait, 0.0f, true);
}

void RunnerAI::Reset() {
    currentBase = targetBase = reserveBase = startBase;
    if (motion) motion->Reset();
    switch (playerRole) {
    case E_PLAYER_POSITION::ePP_RUNNER_1B: runState = runDirection::OnBase1B; break;
    case E_PLAYER_POSITION::ePP_RUNNER_2B: runState = runDirection::OnBase2B; break;
    case E_PLAYER_POSITION::ePP_RUNNER_3B: runState = runDirection::OnBase3B; break;
    default: break;
    }
    isCatchHold = isCurveMoveByNetwork = isOut = isScore = isJudgeResultWait = isMustReturn = false;
    isSteal = isOverrunMove = OverrunCheckForce = false;
    isBaseReach = isAdvance = isEnableRun = isUpdateState = isSync = true;
    stateTime = stealDelay = rewindStealDelay = rewindNorTime = progressTime = totalRunTime = syncTime = 0.0f;
    rewindStateHash = 0;
    syncSpeed = 1.0f;
    moveEndType = MoveEndType::reach;
    nextRunType = runnerMoveType::total;
    returnType = runner_lead_return::normal;
    triggerName.clear();
    state = runnerState::wait;
    moveType = runnerMoveType::None;
    startPos = endPos = engine::Vector3();
    StopCurrentMove();
}

// The machine.

void RunnerAI::SetRunnerState(runnerState newState, float remainTime, bool isForceState) {
    if (!IsRunnerRole() || !motion) return;
    if (newState == currState && !isForceState) return;
    OnExitState();
    currState = newState;
    isUpdateState = true;
    // remainTime is elapsed time as the handlers see it, also while a catch-up stretches it.
    stateTime = Clock() - remainTime / syncSpeed;
    OnEnterState(remainTime, isForceState);
}

// When the catch-up ends the state's start moves so that the elapsed time goes on from where the
// catch-up left it instead of falling back to the clock's own.
void RunnerAI::Tick(float curTime) {
    if (!isSync && curTime > syncTime) {
        stateTime = curTime - (curTime - stateTime) * syncSpeed;
        syncSpeed = 1.0f;
        syncTime = 0.0f;
        isSync = true;
    }
    OnUpdateState(StateElapsed(curTime));
}

void RunnerAI::OnEnterState(float remainTime, bool isForceState) {
    switch (currState) {
    case runnerState::wait: OnEnterWait(); break;
    case runnerState::lead: OnEnterLead(); break;
    case runnerState::steal: isSteal = AIFunc::IsStealScene(); break;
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

void RunnerAI::OnUpdateState(float progress) {
    switch (currState) {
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
    switch (currState) {
    case runnerState::wait: OnExitWait(); break;
    case runnerState::returnbase: StopCurrentMove(); break;
    default: break;
    }
}

float RunnerAI::GetStateEndTime(float curTime) const {
    const float reach = runnerMove ? runnerMove->GetReachTime() : 0.0f;
    switch (currState) {
    case runnerState::steal: return stateTime + stealDelay + reach;
    case runnerState::returnbase: return stateTime + Const(RunnerMotionConstType::LeadReturn_Stand_Time);
    case runnerState::hold:
    case runnerState::halfway_return:
    case runnerState::moveDugout: return runnerMove ? stateTime + reach : curTime;
    case runnerState::stealcancel_return: return stateTime;
    case runnerState::run: {
        if (!runnerMove) return curTime;
        float end = runnerMove->startTime + reach;
        if (runnerMove == accel_move.get()) {
            if (nextRunType == runnerMoveType::Linear) end += linear_move->GetReachTime();
            if (nextRunType == runnerMoveType::Curve) end += curve_move->GetReachTime();
        }
        return end;
    }
    case runnerState::halfway: return runnerMove && !runnerMove->moveEnd ? stateTime + reach : curTime;
    case runnerState::turn: return stateTime + Const(RunnerMotionConstType::time_turn);
    case runnerState::tagup: return runnerMove ? stateTime + reach : stateTime + 1.0f;
    default: return curTime;
    }
}

void RunnerAI::SetTime(float fTime) { stateTime = Clock() - fTime / syncSpeed; }

// The state's start moves with the factor, so that the elapsed time does not jump.
void RunnerAI::SetMultiSync(float speed, float fTime) {
    const float clock = Clock();
    const float elapsed = StateElapsed(clock);
    syncSpeed = std::max(speed, 1.0f);
    syncTime = fTime;
    stateTime = clock - elapsed / syncSpeed;
}

// Bases and flags.

void RunnerAI::SetTargetBase(MBaseType eBase, bool bForce) {
    if (bForce) {
        targetBase = eBase;
    } else if (Value(currentBase) < Value(targetBase)) {
        if (!isAdvance) targetBase = eBase;
    } else {
        if (Value(eBase) < Value(startBase)) eBase = startBase;
        targetBase = eBase;
    }
    if (Value(eBase) <= Value(MBaseType::BaseH)) reserveBase = eBase;
}

void RunnerAI::SetNextBase(MBaseType eBase) {
    if (Value(eBase) <= Value(MBaseType::BaseH)) reserveBase = eBase;
}

void RunnerAI::SetOut(bool _isOut) {
    isOut = _isOut;
    AniParamFunc::SetBool(actor, std::string(engine::EnumName(atk_common::bOut)), isOut);
    if (isOut) isJudgeResultWait = false;
    AIFunc::RefreshForcePlayer_InPlay(playerRole, isOut);
}

void RunnerAI::SetStopMove() {
    StopCurrentMove();
    moveEndType = MoveEndType::reach;
}

void RunnerAI::SetActive(bool active) {
    if (actor) actor->SetActive(active);
}

void RunnerAI::SetLeadPosition(float position, bool isTool) {
    leadEndPosition = position;
    const engine::Vector3 point = GetLeadPathPos(currentBase, position);
    if (runPath) runPath->SetStartPos(point, Value(startBase), Value(startBase));
    if (!isTool) return;
    if (ActorObject* body = model()) body->SetPosition(point, true);
    SetRunnerState(runnerState::lead, 0.0f, true);
}

engine::Vector3 RunnerAI::GetLeadPathPos(MBaseType startBase, float dist) {
    const engine::Vector3 from = Utility::GetBasePos(startBase);
    const engine::Vector3 to = Utility::GetBasePos(Value(startBase) + 1);
    return from + (to - from).Normalized() * dist;
}

void RunnerAI::SetBaseWait() {
    if (ActorAnimation* anim = actorAnim()) anim->ForcePlayAnimation("ATTACKER.RUNNER.RUN_ACTION.RUN_WAIT", 0, 0.0f);
}

// Movers.

void RunnerAI::StopCurrentMove() {
    if (runnerMove) runnerMove->StopMove();
}

bool RunnerAI::AdvanceMove(float progress) {
    if (!runnerMove) return false;
    if (runnerMove->moveEnd) return true;
    runnerMove->Tick(progress);
    return runnerMove->moveEnd;
}

void RunnerAI::StartLinear(engine::Vector3 from, engine::Vector3 to, float reachTime) {
    SetLinearMove(Clock(), from, to, reachTime, false, true);
}

// Rewind.

void RunnerAI::RecordRunnerInfo(float recordTime) {
    if (engine::Ref<engine::Animator> anim = animator()) {
        const engine::AnimatorStateInfo info = anim->GetCurrentStateInfo(0);
        rewindStateHash = info.fullPathHash;
        rewindNorTime = info.normalizedTime;
    }
    triggerName = actorAnim() ? actorAnim()->GetNoPlayedTrigger() : std::string();
    state = currState;
    if (runnerMove && runnerMove->setupDone) {
        moveType = GetMoveType();
        startPos = runnerMove->GetStartPos();
        endPos = runnerMove->GetEndPos();
        progressTime = recordTime - runnerMove->startTime;
    } else {
        moveType = runnerMoveType::None;
        startPos = endPos = FootPos();
        progressTime = recordTime - stateTime;
    }
}

void RunnerAI::RewindRunner() {
    if (ActorObject* body = model()) body->SetPosition(startPos, true);
    if (engine::Ref<engine::Animator> anim = animator()) {
        anim->Play(rewindStateHash, 0, rewindNorTime);
        if (!triggerName.empty()) anim->SetTrigger(triggerName);
    }
    if (currState != state) SetRunnerState(state, 0.0f, false);
    if (motion) motion->onEndMotion = false;
    SetTime(progressTime);
    switch (moveType) {
    case runnerMoveType::Accel:
        runnerMove = accel_move.get();
        moveEndType = MoveEndType::accelEnd;
        break;
    case runnerMoveType::Linear: runnerMove = linear_move.get(); break;
    case runnerMoveType::Curve: runnerMove = curve_move.get(); break;
    default: break;
    }
    if (runnerMove && moveType != runnerMoveType::None) runnerMove->moveEnd = false;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (info && info->IsBigHomeRun()) {
        currentBase = startBase;
        targetBase = Base(Value(startBase) + 1);
    }
}

// wait, lead, steal.

void RunnerAI::OnEnterWait() {
    Reset();
    AniParamFunc::SetBool(actor, LeadFlag(), false);
    if (Value(currentBase) > 0 && leadEndPosition <= 0.0f) AIFunc::SetAILeadPosition(Value(currentBase));
}

void RunnerAI::OnUpdateWait(float progress) {
    if (Value(currentBase) >= 1 && progress > ODefine::Change_Second_Lead_Time)
        SetRunnerState(runnerState::lead, progress - ODefine::Change_Second_Lead_Time, false);
}

void RunnerAI::OnExitWait() {
    AniParamFunc::SetBool(actor, LeadFlag(), true);
    if (Value(currentBase) < 1 || Clock() - stateTime >= ODefine::Change_Second_Lead_Time) return;
    if (ActorObject* body = model()) body->SetPosition(GetLeadPathPos(currentBase, leadEndPosition), true);
}

void RunnerAI::OnEnterLead() {
    const Option* option = Instance::OPTION;
    if (option && option->GetFlag(Option::Flag::Disable_AI_Additional_Lead)) return;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    int type = 0;
    if ((info && (info->outCount > 1 || info->StealOrHoldOrWildPitch)) || currentBase == MBaseType::Base3) {
        type = 2;
    } else {
        const float speed = GetAttrib(ActorAttributeType::R_Default_Speed);
        if (speed > ODefine::Second_Lead_RunnerSpeed) type = speed > ODefine::Steal_Fake_RunnerSpeed ? 3 : 2;
    }
    if (type != 0 && motion) motion->SetLeadAction(type);
}

void RunnerAI::OnUpdateSteal(float progress) {
    if (progress <= stealDelay) return;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense) return;
    const MBaseType next = Base(Value(startBase) + 1);
    offense->SetBaseRun(this, next, runner_reach::none, true);
    if (motion)
        motion->SetReachMotion(next == MBaseType::BaseH ? runner_reach::base4_head_first
                                                        : runner_reach::base23_head_first,
                               false, false);
}

// returnbase, hold.

void RunnerAI::OnEnterReturnBase() {
    isAdvance = false;
    isBaseReach = true;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->SetAheadBaseRunner(playerRole, currentBase, false, true);
    SetTargetBase(currentBase, false);
    if (Value(currentBase) >= 1 && Value(currentBase) <= 3) runState = static_cast<runDirection>(Value(currentBase) + 8);
    AniParamFunc::SetBool(actor, LeadFlag(), false);
    if (motion) motion->SetRunEventAction(runner_event::lead_return, 0);
}

void RunnerAI::OnUpdateReturnBase(float progress) {
    if (!runnerMove) return;
    if (runnerMove->moveEnd) {
        SetRunnerState(runnerState::reach, progress - runnerMove->GetReachTime(), false);
        return;
    }
    runnerMove->Tick(progress);
}

void RunnerAI::OnEnterHold() {
    SetForce(false);
    isBaseReach = false;
    isAdvance = false;
    SetTargetBase(startBase, false);
    SetMove(FootPos(), Utility::GetBasePos(startBase), runnerMoveType::Linear, false);
    if (motion) motion->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::OnUpdateHold(float progress) {
    if (!runnerMove) return;
    if (runnerMove->moveEnd) {
        SetRunnerState(runnerState::reach, progress - runnerMove->GetReachTime(), false);
        return;
    }
    runnerMove->Tick(progress);
    if (!motion || motion->onEndMotion) return;
    if (linear_move->reachTime - progress <= Const(RunnerMotionConstType::time_hold_sliding)) {
        motion->onEndMotion = true;
        motion->SetRunEventAction(runner_event::hold, 5);
    }
}

// halfway, halfway_return.

void RunnerAI::OnEnterHalfway() {
    if (motion) motion->onEndMotion = false;
    isBaseReach = false;
    isAdvance = true;
    if (runState >= runDirection::OnBase1B && runState <= runDirection::OnBase3B)
        runState = static_cast<runDirection>(static_cast<int>(runState) - 7);
    SetTargetBase(Base(Value(currentBase) + 1), false);
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetAheadBaseRunner(playerRole, targetBase, false, false);
    const engine::Vector3 point = AIFunc::CalcHalfwayPosition(this);
    if (motion) motion->SetHalfWayLookBlend();
    SetMove(FootPos(), point, runnerMoveType::Linear, false);
    if (motion) motion->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::OnUpdateHalfway(float progress) {
    if (!runnerMove) return;
    if (!AdvanceMove(progress)) return;
    if (!motion || motion->onEndMotion) return;
    motion->onEndMotion = true;
    motion->SetRunEventAction(runner_event::half_way, 0);
}

void RunnerAI::OnEnterHalfwayReturn() {
    if (motion) motion->onEndMotion = false;
    isAdvance = false;
    SetNextBase(currentBase);
    SetTargetBase(currentBase, false);
    if (Value(currentBase) >= 1 && Value(currentBase) <= 3) runState = static_cast<runDirection>(Value(currentBase) + 4);
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetAheadBaseRunner(playerRole, targetBase, false, false);
    SetMove(FootPos(), Utility::GetBasePos(targetBase), runnerMoveType::Linear, false);
    if (motion) {
        motion->SetReachMotion_Distance(false);
        motion->SetRunStepMotion(runner_runstep::run, true);
    }
}

void RunnerAI::OnUpdateHalfwayReturn(float progress) {
    if (!runnerMove || !motion) return;
    if (runnerMove->moveEnd) {
        if (!motion->onEndMotion) motion->PlayReachMotion(true);
        SetRunnerState(runnerState::reach, progress - runnerMove->GetReachTime(), false);
        return;
    }
    runnerMove->Tick(progress);
    if (motion->onEndMotion || motion->reachmotionDist <= 0.0f) return;
    if (CalcDistance_Runner2Base(targetBase) <= motion->reachmotionDist) motion->PlayReachMotion(true);
}

// turn, movestop, tagup, moveDugout.

void RunnerAI::OnEnterTurn() {
    StopCurrentMove();
    moveEndType = MoveEndType::reach;
    if (motion) motion->reachmotionDist = 0.0f;
    isBaseReach = false;
    switch (currentBase) {
    case MBaseType::Base3: runState = isAdvance ? runDirection::RunToH : runDirection::Return3B; break;
    case MBaseType::Base2: runState = isAdvance ? runDirection::RunTo3B : runDirection::Return2B; break;
    case MBaseType::Base1: runState = isAdvance ? runDirection::RunTo2B : runDirection::Return1B; break;
    default: break;
    }
    if (motion) motion->SetRunEventAction(runner_event::turn, 0);
}

void RunnerAI::OnUpdateTurn(float progress) {
    const float excess = progress - Const(RunnerMotionConstType::time_turn);
    if (excess > 0.0f) SetRunnerState(runnerState::run, excess, false);
}

void RunnerAI::OnEnterMoveStop() {
    targetBase = currentBase = startBase;
    if (motion) motion->SetRunEventAction(runner_event::ball_dead, 0);
}

void RunnerAI::OnEnterTagup() {
    isAdvance = false;
    isBaseReach = true;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetAheadBaseRunner(playerRole, currentBase, false, false);
    SetTargetBase(currentBase, false);
    runState = static_cast<runDirection>(Value(currentBase) + 8);
    if (motion) motion->reachmotionDist = ODefine::Tagup_Reach_Distance;
    const engine::Vector3 from = model() ? model()->GetPosition() : engine::Vector3();
    const engine::Vector3 to = Utility::GetBasePos(startBase);
    const float speed = RunSpeed();
    const float reach = speed > 0.0f ? engine::Vector3::Distance(from, to) / speed : 0.0f;
    SetLinearMove(stateTime, from, to, reach, false, true);
    if (motion) motion->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::OnUpdateTagup(float progress) {
    if (!runnerMove || runnerMove->moveEnd) return;
    runnerMove->Tick(progress);
    if (!motion || motion->onEndMotion) return;
    if (CalcDistance_Runner2Base(targetBase) > motion->reachmotionDist) return;
    runnerMove->moveEnd = true;
    motion->onEndMotion = true;
    motion->SetRunEventAction(runner_event::tag_up, currentBase == MBaseType::Base3 ? 10 : 0);
}

void RunnerAI::OnEnterMoveDugout() {
    engine::Vector3 destination = Utility::GetDugOutPos(isHomeTeam());
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    bool others = false;
    if (offense)
        for (const RunnerAI* other : offense->runnerAI) others = others || (other && other != this);
    if (info && info->outCount <= 2 && others) {
        if (targetBase == MBaseType::Base3 && destination.x > 0.0f)
            destination = engine::Vector3(Utility::GetBasePos(MBaseType::Base3).x, destination.y, 0.0f);
        else if (targetBase == MBaseType::Base1 && destination.x < 0.0f)
            destination = engine::Vector3(Utility::GetBasePos(MBaseType::Base1).x, destination.y, 0.0f);
    }
    ActorObject* body = model();
    if (body) body->LookAt(destination);
    const engine::Vector3 from = body ? body->GetPosition() : engine::Vector3();
    const float speed = RunSpeed();
    const float reach = speed > 0.0f ? 2.0f * engine::Vector3::Distance(from, destination) / speed : 0.0f;
    StartLinear(from, destination, reach);
    if (!motion) return;
    motion->SetRunStepMotion(runner_runstep::run, true);
    motion->SetRunCastType(RunCastType::none, isAdvance);
    motion->SetRunBlend(Const(RunnerMotionConstType::defaultRunAccelBlend),
                        Const(RunnerMotionConstType::defaultRunDirectionBlend));
}

void RunnerAI::OnUpdateMoveDugout(float progress) { AdvanceMove(progress); }

} // namespace Vark::Mechanism
