// RunnerAI: the run and reach states: the choice and chaining of the movers, the overrun check
// near a base, the arrival and the run-through.
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/EventManager.h"
#include "mechanism/InfoContainer.h"
#include "mechanism/Instance.h"
#include "mechanism/Utility.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/atk_common.h"
#include "mechanism/atk_runner.h"
#include "mechanism/running/move/RunnerAIMove_Accel.h"
#include "mechanism/running/move/RunnerAIMove_Curve.h"
#include "mechanism/running/move/RunnerAIMove_Linear.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Vark::Mechanism {

namespace {

int Value(MBaseType base) { return static_cast<int>(base); }

MBaseType Base(int value) { return static_cast<MBaseType>(value); }

template <class E>
std::string Param(E member) {
    return std::string(engine::EnumName(member));
}

} // namespace

void RunnerAI::OnEnterRun(float, bool isByNetwork) {
    stealDelay = 0.0f;
    isBaseReach = false;
    AIFunc::RefreshForcePlayer_InPlay(playerRole, false);
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (offense) {
        offense->SetOnBaseRunner(startBase, playerRole, false, false);
        offense->SetAheadBaseRunner(playerRole, targetBase, false, false);
    }
    switch (runState) {
    case runDirection::OnBatterBox: runState = runDirection::RunTo1B; break;
    case runDirection::OnBase1B: runState = isAdvance ? runDirection::RunTo2B : runDirection::Return1B; break;
    case runDirection::OnBase2B: runState = isAdvance ? runDirection::RunTo3B : runDirection::Return2B; break;
    case runDirection::OnBase3B: runState = isAdvance ? runDirection::RunToH : runDirection::Return3B; break;
    default: break;
    }
    CheckDelayedSteal();
    AniParamFunc::SetBool(actor, Param(atk_common::Advance), isAdvance);
    AniParamFunc::SetBool(actor, Param(atk_runner::bLead), false);
    runnerMoveType type = runnerMoveType::Accel;
    if (Value(targetBase) > Value(startBase) + 1) type = isAdvance ? runnerMoveType::total : runnerMoveType::Linear;
    SetMove(FootPos(), Utility::GetBasePos(targetBase), type, isByNetwork);
    if (!motion) return;
    motion->onEndMotion = false;
    motion->SetReachMotion_Distance(true);
    motion->SetRunStepMotion(runner_runstep::run, true);
}

void RunnerAI::CheckDelayedSteal() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!isAdvance || !offense || !offense->isStealScene || Value(targetBase) != Value(startBase) + 1) return;
    isForce = false;
    isSteal = true;
}

void RunnerAI::SetMove(engine::Vector3 from, engine::Vector3 to, runnerMoveType type, bool isByNetwork) {
    bool linear = true;
    if (type == runnerMoveType::Linear) {
        linear = true;
    } else if (type == runnerMoveType::Curve) {
        linear = false;
    } else if (isByNetwork) {
        linear = !isCurveMoveByNetwork;
    } else {
        runPathType pathType = runPathType::OutField;
        CheckMoveType(pathType, linear);
    }
    isOverrunMove = false;
    OverrunCheckForce = false;
    const float speed = RunSpeed();
    if (runPath) runPath->SetRunSpeed(speed);
    const float start = Instance::OFFENSE_MANAGER ? Instance::OFFENSE_MANAGER->curTime : 0.0f;
    const float straightTime = speed > 0.0f ? engine::Vector3::Distance(from, to) / speed : 0.0f;
    if (type == runnerMoveType::Accel) {
        nextRunType = linear ? runnerMoveType::Linear : runnerMoveType::Curve;
        const bool batter = playerRole == E_PLAYER_POSITION::ePP_BATTER && isAdvance;
        SetAccelMove(start, from, to, AccelRunData(AIFunc::GetAccelFirstSpeed(), speed, AIFunc::GetAccelMoveDist()),
                     !linear, batter);
    } else if (linear) {
        SetLinearMove(start, from, to, straightTime, true, true);
    } else {
        SetCurveMove(start, speed);
    }
    if (!runnerMove) SetLinearMove(start, from, to, straightTime, true, true);
    stateTime = start;
}

void RunnerAI::CheckMoveType(runPathType& type, bool& isLinearMove) const {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const int catchType = info ? static_cast<int>(info->hitBallCatchType) : 0;
    type = runPathType::OutField;
    if (!isAdvance || isSteal) {
        isLinearMove = true;
    } else {
        isLinearMove = !(catchType == static_cast<int>(HITBALL_CATCH_TYPE::OutfieldHit_Long) ||
                         catchType == static_cast<int>(HITBALL_CATCH_TYPE::HomeRun) ||
                         catchType > static_cast<int>(HITBALL_CATCH_TYPE::WildPitch));
        if (catchType <= static_cast<int>(HITBALL_CATCH_TYPE::InfieldGroundHit)) type = runPathType::Infield;
    }
    if (isOverrunMove) isLinearMove = false;
}

void RunnerAI::SetAccelMove(float moveStartTime, engine::Vector3 _start, engine::Vector3 _end,
                            const AccelRunData& _accelRunData, bool _nextIsCurve, bool _isBatter) {
    if (!accel_move) return;
    accel_move->SetPath(moveStartTime, _start, _end, _accelRunData, _nextIsCurve, _isBatter);
    moveEndType = engine::Vector3::Distance(_start, _end) < _accelRunData.AccelDistance ? MoveEndType::reach
                                                                                         : MoveEndType::accelEnd;
    const float T = accel_move->GetReachTime();
    const engine::Vector3 E = accel_move->GetEndPos();
    const engine::Vector3 base = Utility::GetBasePos(startBase);
    if (engine::Vector3::Distance(E, base) > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall))
        nextRunType = runnerMoveType::Linear;
    if (nextRunType == runnerMoveType::Linear && linear_move) {
        const float speed = _accelRunData.lastSpeed;
        const float reach = speed > 0.0f ? engine::Vector3::Distance(_end, E) / speed : 0.0f;
        linear_move->SetPath(moveStartTime + T, E, _end, reach, true, false);
    } else if (nextRunType == runnerMoveType::Curve && runPath && curve_move) {
        runPath->ApplyAccelDist(E, engine::Vector3::Distance(base, E), Value(startBase), Value(startBase), true);
        curve_move->SetForecastPath(runPath->GetPathList(runPathType::OutField, Value(startBase)));
        if (auto path = runPath->GetPath(runPathType::OutField, Value(startBase), Value(currentBase)))
            curve_move->SetPath(path, false, moveStartTime + T);
    }
    runnerMove = accel_move.get();
    runnerMove->curveMove = false;
}

void RunnerAI::SetLinearMove(float moveStartTime, engine::Vector3 from, engine::Vector3 to, float reachTime,
                             bool isForce, bool isLookat) {
    if (!linear_move) return;
    linear_move->SetPath(moveStartTime, from, to, reachTime, isForce, isLookat);
    moveEndType = MoveEndType::reach;
    nextRunType = runnerMoveType::total;
    runnerMove = linear_move.get();
    runnerMove->curveMove = false;
}

void RunnerAI::SetCurveMove(float moveStartTime, float runnerSpeed) {
    if (!runPath || !curve_move) return;
    runPath->SetRunSpeed(runnerSpeed);
    curve_move->SetForecastPath(runPath->GetPathList(runPathType::OutField, Value(startBase)));
    auto path = runPath->GetPath(runPathType::OutField, Value(startBase), Value(currentBase));
    if (!path) return;
    curve_move->SetPath(path, false, moveStartTime);
    moveEndType = MoveEndType::reach;
    nextRunType = runnerMoveType::total;
    runnerMove = curve_move.get();
    runnerMove->curveMove = true;
}

void RunnerAI::OnUpdateRun(float progress) {
    if (!runnerMove) return;
    if (runnerMove->moveEnd) {
        totalRunTime += runnerMove->GetReachTime();
        if (moveEndType == MoveEndType::reach)
            OnMoveEndReach(progress);
        else
            OnAccelMoveEnd(progress);
        return;
    }
    runnerMove->Tick(progress);
    const float d = CalcDistance_Runner2Base(targetBase);
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const bool ending = motion && motion->onEndMotion;
    const float reachDist = motion ? motion->reachmotionDist : 0.0f;
    const float fade = RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
    const bool forward = runState >= runDirection::RunTo1B && runState <= runDirection::RunTo3B;
    if (offense && offense->IsMyClientControl() && forward) {
        if (info && info->outCount >= 3 && !isOut && !isScore) {
            isUpdateState = false;
            SetNextBase(Base(Value(targetBase) + 1));
            if (motion) {
                motion->SetReachMotion(runner_reach::none, false, false);
                motion->reachmotionDist = fade;
            }
            return;
        }
        const bool near = moveRemainTime() < 1.0f && d <= reachDist + 1.0f;
        if (!ending && isAdvance && isUpdateState && (near || OverrunCheckForce)) {
            OverrunCheckForce = false;
            if (!AIFunc::CheckNextBase(this)) {
                offense->SetOverrunCheckHurry();
            } else if (IsEnableAIRunCheck()) {
                isUpdateState = false;
                if (AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, this, false, false)) {
                    SetNextBase(Base(Value(targetBase) + 1));
                    if (motion) {
                        motion->SetReachMotion(runner_reach::none, false, false);
                        motion->reachmotionDist = fade;
                    }
                    offense->SetReserveNextBaseRun(this);
                }
            }
        }
    }
    if (!motion || motion->onEndMotion || d > motion->reachmotionDist) return;
    if (Value(reserveBase) > Value(targetBase)) {
        isOverrunMove = true;
    } else {
        isOverrunMove = false;
        motion->PlayReachMotion(true);
    }
}

void RunnerAI::OnAccelMoveEnd(float progress) {
    const float rest = progress - (accel_move ? accel_move->GetReachTime() : 0.0f);
    if (nextRunType == runnerMoveType::Curve && curve_move && curve_move->setupDone) {
        runnerMove = curve_move.get();
        runnerMove->curveMove = true;
    } else if (nextRunType == runnerMoveType::Linear && linear_move && linear_move->setupDone) {
        runnerMove = linear_move.get();
        runnerMove->curveMove = false;
    } else {
        SetMove(accel_move ? accel_move->GetEndPos() : FootPos(), Utility::GetBasePos(targetBase),
                runnerMoveType::Linear, false);
    }
    moveEndType = MoveEndType::reach;
    SetTime(rest);
    runnerMove->Tick(rest);
    if (motion) motion->SetReachMotion_Distance(!isSteal);
}

void RunnerAI::OnMoveEndReach(float progress) {
    if (motion && !motion->onEndMotion && Value(targetBase) >= Value(reserveBase)) motion->PlayReachMotion(true);
    SetRunnerState(runnerState::reach, progress - runnerMove->GetReachTime(), false);
}

void RunnerAI::OnEnterReach(float, bool isForceState) {
    if (isForceState) {
        OnEnterReach_ByPacket();
        return;
    }
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (motion) motion->SetReachmotion_BaseReach();
    if (!isOut && !isScore && isAdvance)
        if (EventManager* events = Instance::EVENT_MANAGER)
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerArrive, Value(currentBase) + 1);
    if (targetBase == MBaseType::BaseH) {
        const int end = AniParamFunc::GetInt(actor, Param(atk_runner::nEndType));
        if (end == 200 || end == 201 || end == 202) AIFunc::SetBatterSafeSign_WildPitch();
    }
    if (!CheckVaildBaseReach()) return;
    if (motion) {
        motion->onEndMotion = false;
        motion->reachmotionDist = 0.0f;
    }
    isBaseReach = true;
    isSteal = false;
    isEnableRun = true;
    currentBase = targetBase;
    if (isMustReturn && currentBase == startBase) {
        SetJudgeResultWait(false);
        SetMustReturn(false);
    }
    if (offense) offense->SetOnBaseRunner(currentBase, playerRole, isJudgeResultWait, true);
    AIFunc::IsValidBaseReach(this);
    const bool control = offense && offense->IsMyClientControl();
    if (Value(reserveBase) > Value(targetBase)) {
        if (IsOverrunCancel()) {
            targetBase = reserveBase = currentBase;
            if (runnerMove) runnerMove->curveMove = false;
            if (motion) motion->SetReachMotion(runner_reach::base23_break, true, false);
        } else {
            if (motion) motion->SetReachMotion(runner_reach::none, false, false);
            if (!isJudgeResultWait) SetForce(false);
            if (!control) return;
            SetTargetBase(reserveBase, false);
            runState = AIFunc::GetNextRunState(runState, false);
            SetRunnerState(runnerState::run, 0.0f, false);
            offense->SetChangeToBase(playerRole, false, targetBase, startBase, false);
            return;
        }
    } else if (isMustReturn && Value(currentBase) == Value(startBase) + 1) {
        if (motion) motion->SetReachMotion_Distance(false);
    } else if (isMustReturn && Value(currentBase) == Value(startBase) + 2) {
        if (motion) motion->SetReachMotion(runner_reach::none, false, false);
        if (!control) return;
        reserveBase = startBase;
        targetBase = Base(Value(startBase) + 1);
        runState = static_cast<runDirection>(Value(startBase) + 5);
        SetRunnerState(runnerState::run, 0.0f, false);
        offense->SetChangeToBase(playerRole, false, targetBase, startBase, false);
        return;
    }
    targetBase = reserveBase = currentBase;
    runState = static_cast<runDirection>(Value(currentBase) + 8);
    if (runnerMove) runnerMove->curveMove = false;
    if (offense && Value(currentBase) >= 1 && Value(currentBase) <= 3)
        offense->ForceBackRun_PrevRunner(playerRole, currentBase);
}

// Unlike the own arrival it does not ask whether the arrival counts, keeps the run direction,
// and neither sends a returning runner back nor pushes anyone back: the records bring those.
void RunnerAI::OnEnterReach_ByPacket() {
    if (motion) motion->SetReachMotion(runner_reach::none, false, false);
    if (!isOut && !isScore && isAdvance)
        if (EventManager* events = Instance::EVENT_MANAGER)
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerArrive, Value(currentBase) + 1);
    isSteal = false;
    isBaseReach = true;
    isEnableRun = true;
    currentBase = targetBase;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetOnBaseRunner(currentBase, playerRole, isJudgeResultWait, true);
    AIFunc::IsValidBaseReach(this);
    if (Value(reserveBase) <= Value(targetBase)) return;
    SetTargetBase(reserveBase, false);
    if (!isJudgeResultWait) SetForce(false);
}

bool RunnerAI::CheckVaildBaseReach() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return !isOut;
    const Match::HitResult result = info->hitResult;
    if (result == Match::HitResult::HitByPitch || result == Match::HitResult::GroundDouble) return false;
    if (result == Match::HitResult::Balls && isForce) {
        if (motion) motion->SetRunEventAction(runner_event::ball_dead, 0);
        return false;
    }
    return !info->IsInfieldFly && !isOut;
}

bool RunnerAI::IsEnableAIRunCheck() const {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (info && info->OffenseControlType == MControlType::Replay_Playing) return false;
    return isAI() && !(offense && offense->isTagupScene);
}

bool RunnerAI::IsOverrunCancel() const {
    if (AIFunc::IsEnableUseAI() && !AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, this, false, false) &&
        !isMustReturn)
        return true;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const RunnerAI* ahead = offense ? offense->GetRunnerAIAheadToBase(reserveBase) : nullptr;
    return ahead && !ahead->isAdvance;
}

} // namespace Vark::Mechanism
