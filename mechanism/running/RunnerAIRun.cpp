// RunnerAI: the run and reach states: the choice and chaining of the movers, the overrun check
// near a base, the arrival and the run-through.
#include "mechanism/Actor.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "mechanism/running/move/RunnerAIMove_Accel.h"
#include "mechanism/running/move/RunnerAIMove_Curve.h"
#include "mechanism/running/move/RunnerAIMove_Linear.h"
#include "mechanism/running/move/RunnerAIRunPath.h"
#include "mechanism/types/atk_common.h"
#include "mechanism/types/atk_runner.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Vark::Mechanism {

namespace {

int Value(MBaseType base) { return static_cast<int>(base); }

MBaseType Base(int value) { return static_cast<MBaseType>(value); }

// The enum member's name is used as the animator parameter name, so renaming a member changes
// which parameter the calls below address.
template <class E>
std::string Param(E member) {
    return std::string(engine::EnumName(member));
}

} // namespace

// Turns a standing runner into a running one: the standing state becomes a run or return state,
// then the mover and the run step are set up. targetBase_, startBase_ and isAdvance_ must already
// be right, because the direction, the path and the mover type are all taken from them.
void RunnerAI::OnEnterRun(float, bool isByNetwork) {
    stealDelay_ = 0.0f;
    isBaseReach_ = false;
    AIFunc::RefreshForcePlayer_InPlay(playerRole_, false);
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (offense) {
        offense->SetOnBaseRunner(startBase_, playerRole_, false, false);
        offense->SetAheadBaseRunner(playerRole_, targetBase_, false, false);
    }
    // A base awarded but not reached yet (ball four on a wild pitch) is run to first.
    const int awarded = static_cast<int>(runState_) - static_cast<int>(runDirection::OnBatterBox);
    // For example, a state one past OnBatterBox with currentBase_ 0 gives awarded 1 and becomes
    // run state 1. Without this the switch would treat him as standing on first and send an
    // advancing runner straight to second.
    if (awarded >= 1 && awarded <= 3 && Value(currentBase_) < awarded) runState_ = static_cast<runDirection>(awarded);
    switch (runState_) {
    case runDirection::OnBatterBox: runState_ = runDirection::RunTo1B; break;
    case runDirection::OnBase1B: runState_ = isAdvance_ ? runDirection::RunTo2B : runDirection::Return1B; break;
    case runDirection::OnBase2B: runState_ = isAdvance_ ? runDirection::RunTo3B : runDirection::Return2B; break;
    case runDirection::OnBase3B: runState_ = isAdvance_ ? runDirection::RunToH : runDirection::Return3B; break;
    default: break;
    }
    // Has to come before SetMove, whose path choice reads isSteal_.
    CheckDelayedSteal();
    AniParamFunc::SetBool(actor_, Param(atk_common::Advance), isAdvance_);
    AniParamFunc::SetBool(actor_, Param(atk_runner::bLead), false);
    runnerMoveType type = runnerMoveType::Accel;
    // A target more than one base past the start, such as start 1 and target 3, gets no
    // acceleration leg. For an advance, total matches no fixed type in SetMove, so the path check
    // there still picks between straight and curved.
    if (Value(targetBase_) > Value(startBase_) + 1) type = isAdvance_ ? runnerMoveType::total : runnerMoveType::Linear;
    SetMove(FootPos(), Utility::GetBasePos(targetBase_), type, isByNetwork);
    if (!motion_) return;
    motion_->onEndMotion = false;
    motion_->SetReachMotion_Distance(true);
    motion_->SetRunStepMotion(runner_runstep::run, true);
}

// In a steal scene an advance of exactly one base is marked as an unforced steal. The mark keeps
// the path straight in CheckMoveType and changes the reach distance request in OnAccelMoveEnd.
void RunnerAI::CheckDelayedSteal() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!isAdvance_ || !offense || !offense->isStealScene || Value(targetBase_) != Value(startBase_) + 1) return;
    isForce_ = false;
    isSteal_ = true;
}

// Settles the path shape first, then sets up the mover for it. Linear and Curve are taken as
// asked; for the other types the shape comes from the network flag or from CheckMoveType.
void RunnerAI::SetMove(engine::Vector3 from, engine::Vector3 to, runnerMoveType type, bool isByNetwork) {
    bool linear = true;
    if (type == runnerMoveType::Linear) {
        linear = true;
    } else if (type == runnerMoveType::Curve) {
        linear = false;
    } else if (isByNetwork) {
        linear = !isCurveMoveByNetwork_;
    } else {
        runPathType pathType = runPathType::OutField;
        CheckMoveType(pathType, linear);
    }
    // Cleared only after CheckMoveType has read it, since a run that carries on past a base gets
    // its curve from this flag.
    isOverrunMove_ = false;
    OverrunCheckForce_ = false;
    const float speed = RunSpeed();
    if (runPath_) runPath_->SetRunSpeed(speed);
    const float start = Instance::OFFENSE_MANAGER ? Instance::OFFENSE_MANAGER->curTime : 0.0f;
    // A speed of 0 gives time 0 instead of a division by zero; 27 units at speed 9 give 3 seconds.
    const float straightTime = speed > 0.0f ? engine::Vector3::Distance(from, to) / speed : 0.0f;
    if (type == runnerMoveType::Accel) {
        // Set before SetAccelMove, which reads it to prepare the second leg and may still change
        // it to Linear.
        nextRunType_ = linear ? runnerMoveType::Linear : runnerMoveType::Curve;
        const bool batter = playerRole_ == E_PLAYER_POSITION::ePP_BATTER && isAdvance_;
        SetAccelMove(start, from, to, AccelRunData(AIFunc::GetAccelFirstSpeed(), speed, AIFunc::GetAccelMoveDist()),
                     !linear, batter);
    } else if (linear) {
        SetLinearMove(start, from, to, straightTime, true, true);
    } else {
        SetCurveMove(start, speed);
    }
    // If no mover has been chosen so far, for instance because the curve had no path, the runner
    // goes straight to the base.
    if (!runnerMove_) SetLinearMove(start, from, to, straightTime, true, true);
    // The state clock and the mover share one start time, so elapsed time means the same to both.
    stateTime_ = start;
}

// Returns and steals run straight; an advance curves only on the hit types listed below. Without
// an InfoContainer the catch type counts as 0.
void RunnerAI::CheckMoveType(runPathType& type, bool& isLinearMove) const {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const int catchType = info ? static_cast<int>(info->hitBallCatchType) : 0;
    type = runPathType::OutField;
    if (!isAdvance_ || isSteal_) {
        isLinearMove = true;
    } else {
        // The last test compares numeric values, so the order of HITBALL_CATCH_TYPE matters: each
        // type placed after WildPitch also gives a curve.
        isLinearMove = !(catchType == static_cast<int>(HITBALL_CATCH_TYPE::OutfieldHit_Long) ||
                         catchType == static_cast<int>(HITBALL_CATCH_TYPE::HomeRun) ||
                         catchType > static_cast<int>(HITBALL_CATCH_TYPE::WildPitch));
        if (catchType <= static_cast<int>(HITBALL_CATCH_TYPE::InfieldGroundHit)) type = runPathType::Infield;
    }
    // Comes last so that it overrides the choices above, even for a steal.
    if (isOverrunMove_) isLinearMove = false;
}

// Sets up the acceleration leg and, in the same call, the straight or curved leg that follows it,
// which OnAccelMoveEnd then only has to switch to.
void RunnerAI::SetAccelMove(float moveStartTime, engine::Vector3 _start, engine::Vector3 _end,
                            const AccelRunData& _accelRunData, bool _nextIsCurve, bool _isBatter) {
    if (!accel_move_) return;
    accel_move_->SetPath(moveStartTime, _start, _end, _accelRunData, _nextIsCurve, _isBatter);
    // When the whole way is shorter than the acceleration distance, say 3 against 5, the runner
    // arrives while still speeding up, so the end of this leg is already the arrival.
    moveEndType_ = engine::Vector3::Distance(_start, _end) < _accelRunData.AccelDistance ? MoveEndType::reach
                                                                                         : MoveEndType::accelEnd;
    const float T = accel_move_->GetReachTime();
    const engine::Vector3 E = accel_move_->GetEndPos();
    const engine::Vector3 base = Utility::GetBasePos(startBase_);
    // Once the acceleration ends further from the start base than this limit, the rest is run
    // straight, whatever shape was chosen before.
    if (engine::Vector3::Distance(E, base) > DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseAdvCheckDistanceFlyBall))
        nextRunType_ = runnerMoveType::Linear;
    if (nextRunType_ == runnerMoveType::Linear && linear_move_) {
        const float speed = _accelRunData.lastSpeed;
        // The second leg is run at the final speed: 20 units left at speed 8 take 2.5 seconds,
        // counted from the end of the acceleration at moveStartTime + T.
        const float reach = speed > 0.0f ? engine::Vector3::Distance(_end, E) / speed : 0.0f;
        linear_move_->SetPath(moveStartTime + T, E, _end, reach, true, false);
    } else if (nextRunType_ == runnerMoveType::Curve && runPath_ && curve_move_) {
        // The path is told where the acceleration ended before it is fetched, so that the curve
        // can take over from that point.
        runPath_->ApplyAccelDist(E, engine::Vector3::Distance(base, E), Value(startBase_), Value(startBase_), true);
        curve_move_->SetForecastPath(runPath_->GetPathList(runPathType::OutField, Value(startBase_)));
        if (auto path = runPath_->GetPath(runPathType::OutField, Value(startBase_), Value(currentBase_)))
            curve_move_->SetPath(path, false, moveStartTime + T);
    }
    // runnerMove_ does not own anything; it points at whichever of the three movers is active, and
    // they must outlive its use.
    runnerMove_ = accel_move_.get();
    runnerMove_->curveMove = false;
}

// A single leg with nothing after it: its end is the arrival, and nextRunType_ total means no
// follow-up.
void RunnerAI::SetLinearMove(float moveStartTime, engine::Vector3 from, engine::Vector3 to, float reachTime,
                             bool isForce, bool isLookat) {
    if (!linear_move_) return;
    linear_move_->SetPath(moveStartTime, from, to, reachTime, isForce, isLookat);
    moveEndType_ = MoveEndType::reach;
    nextRunType_ = runnerMoveType::total;
    runnerMove_ = linear_move_.get();
    runnerMove_->curveMove = false;
}

void RunnerAI::SetCurveMove(float moveStartTime, float runnerSpeed) {
    if (!runPath_ || !curve_move_) return;
    runPath_->SetRunSpeed(runnerSpeed);
    curve_move_->SetForecastPath(runPath_->GetPathList(runPathType::OutField, Value(startBase_)));
    auto path = runPath_->GetPath(runPathType::OutField, Value(startBase_), Value(currentBase_));
    // Leaving before the end type and the mover are touched keeps the previous mover and its state
    // consistent.
    if (!path) return;
    curve_move_->SetPath(path, false, moveStartTime);
    moveEndType_ = MoveEndType::reach;
    nextRunType_ = runnerMoveType::total;
    runnerMove_ = curve_move_.get();
    runnerMove_->curveMove = true;
}

// One update of the run: a finished mover is handled first, otherwise the mover is ticked, then
// the run-on decision is taken, and last the arrival motion is started if the base is close
// enough. The decision has to precede the motion, as a runner who goes on must not start stopping.
void RunnerAI::OnUpdateRun(float progress) {
    if (!runnerMove_) return;
    if (runnerMove_->moveEnd) {
        // Adds up leg by leg, so a run of acceleration plus a second leg counts both times.
        totalRunTime_ += runnerMove_->GetReachTime();
        if (moveEndType_ == MoveEndType::reach)
            OnMoveEndReach(progress);
        else
            OnAccelMoveEnd(progress);
        return;
    }
    runnerMove_->Tick(progress);
    const float d = CalcDistance_Runner2Base(targetBase_);
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const bool ending = motion_ && motion_->onEndMotion;
    const float reachDist = motion_ ? motion_->reachmotionDist : 0.0f;
    const float fade = RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
    // Home is left out because no base follows it; the range test relies on the three run states
    // being consecutive.
    const bool forward = runState_ >= runDirection::RunTo1B && runState_ <= runDirection::RunTo3B;
    if (offense && offense->IsMyClientControl() && forward) {
        // With the third out made, a runner neither out nor home is simply sent on to the next
        // base, without the AI being asked and without an arrival motion.
        if (info && info->outCount >= 3 && !isOut_ && !isScore_) {
            isUpdateState_ = false;
            SetNextBase(Base(Value(targetBase_) + 1));
            if (motion_) {
                motion_->SetReachMotion(runner_reach::none, false, false);
                motion_->reachmotionDist = fade;
            }
            return;
        }
        // The extra 1.0 opens the decision before the arrival motion is due: with a reach distance
        // of 3 and half a second left, a runner 3.8 away is asked now, while the motion waits
        // until 3.
        const bool near = moveRemainTime() < 1.0f && d <= reachDist + 1.0f;
        if (!ending && isAdvance_ && isUpdateState_ && (near || OverrunCheckForce_)) {
            OverrunCheckForce_ = false;
            // When this check fails isUpdateState_ stays true, so the question comes up again on a
            // later update.
            if (!AIFunc::CheckNextBase(this)) {
                offense->SetOverrunCheckHurry();
            } else if (IsEnableAIRunCheck()) {
                // Cleared whatever the AI answers, so the decision is not asked again on the next
                // update.
                isUpdateState_ = false;
                if (AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, this, false, false)) {
                    SetNextBase(Base(Value(targetBase_) + 1));
                    if (motion_) {
                        motion_->SetReachMotion(runner_reach::none, false, false);
                        motion_->reachmotionDist = fade;
                    }
                    offense->SetReserveNextBaseRun(this);
                }
            }
        }
    }
    // Reads the motion afresh instead of the copies taken above, because the decision may just
    // have changed the reach distance.
    if (!motion_ || motion_->onEndMotion || d > motion_->reachmotionDist) return;
    // A further base is reserved: the arrival motion is skipped, and the flag makes CheckMoveType
    // choose a curve for the next leg.
    if (Value(reserveBase_) > Value(targetBase_)) {
        isOverrunMove_ = true;
    } else {
        isOverrunMove_ = false;
        motion_->PlayReachMotion(true);
    }
}

void RunnerAI::OnAccelMoveEnd(float progress) {
    // The time overshot is handed to the next leg: with progress 1.30 and an acceleration of 1.25
    // seconds, the second mover starts at 0.05, so the figure does not stall at the change.
    const float rest = progress - (accel_move_ ? accel_move_->GetReachTime() : 0.0f);
    if (nextRunType_ == runnerMoveType::Curve && curve_move_ && curve_move_->setupDone) {
        runnerMove_ = curve_move_.get();
        runnerMove_->curveMove = true;
    } else if (nextRunType_ == runnerMoveType::Linear && linear_move_ && linear_move_->setupDone) {
        runnerMove_ = linear_move_.get();
        runnerMove_->curveMove = false;
    } else {
        // If the prepared mover was not set up, a straight one is built from the point where the
        // acceleration ended.
        SetMove(accel_move_ ? accel_move_->GetEndPos() : FootPos(), Utility::GetBasePos(targetBase_),
                runnerMoveType::Linear, false);
    }
    // Without this the end of the second leg would be taken for another acceleration end and the
    // runner would never arrive.
    moveEndType_ = MoveEndType::reach;
    SetTime(rest);
    runnerMove_->Tick(rest);
    if (motion_) motion_->SetReachMotion_Distance(!isSteal_);
}

void RunnerAI::OnMoveEndReach(float progress) {
    // Catches a runner whose arrival motion has not started on the way; one who is running on gets
    // none.
    if (motion_ && !motion_->onEndMotion && Value(targetBase_) >= Value(reserveBase_)) motion_->PlayReachMotion(true);
    SetRunnerState(runnerState::reach, progress - runnerMove_->GetReachTime(), false);
}

// Settles an arrival: it is announced and checked, the base becomes current, and then the runner
// goes on, heads back or stops. A forced state takes the packet version instead.
void RunnerAI::OnEnterReach(float, bool isForceState) {
    if (isForceState) {
        OnEnterReach_ByPacket();
        return;
    }
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (motion_) motion_->SetReachmotion_BaseReach();
    // currentBase_ still holds the base behind him here, so adding 1 names the one reached; this
    // must stay ahead of the assignment below.
    if (!isOut_ && !isScore_ && isAdvance_)
        if (EventManager* events = Instance::EVENT_MANAGER)
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerArrive, Value(currentBase_) + 1);
    if (targetBase_ == MBaseType::BaseH) {
        const int end = AniParamFunc::GetInt(actor_, Param(atk_runner::nEndType));
        if (end == 200 || end == 201 || end == 202) AIFunc::SetBatterSafeSign_WildPitch();
    }
    // An arrival that does not count leaves currentBase_ and the base flags as they were.
    if (!CheckVaildBaseReach()) {
        StopRunThroughOnBase();
        return;
    }
    if (motion_) {
        motion_->onEndMotion = false;
        motion_->reachmotionDist = 0.0f;
    }
    isBaseReach_ = true;
    isSteal_ = false;
    isEnableRun_ = true;
    currentBase_ = targetBase_;
    // Back on his start base the duty to return is fulfilled. The wait flag is cleared before
    // SetOnBaseRunner below is given it.
    if (isMustReturn_ && currentBase_ == startBase_) {
        SetJudgeResultWait(false);
        SetMustReturn(false);
    }
    if (offense) offense->SetOnBaseRunner(currentBase_, playerRole_, isJudgeResultWait_, true);
    AIFunc::IsValidBaseReach(this);
    const bool control = offense && offense->IsMyClientControl();
    if (Value(reserveBase_) > Value(targetBase_)) {
        // A cancelled run-on plays the break motion at once and falls through to the common stop
        // at the end.
        if (IsOverrunCancel()) {
            targetBase_ = reserveBase_ = currentBase_;
            if (runnerMove_) runnerMove_->curveMove = false;
            if (motion_) motion_->SetReachMotion(runner_reach::base23_break, true, false);
        } else {
            if (motion_) motion_->SetReachMotion(runner_reach::none, false, false);
            if (!isJudgeResultWait_) SetForce(false);
            // Only the controlling client starts the next leg.
            if (!control) return;
            // Target and run state are set before the state change, since OnEnterRun works from
            // both.
            SetTargetBase(reserveBase_, false);
            runState_ = AIFunc::GetNextRunState(runState_, false);
            SetRunnerState(runnerState::run, 0.0f, false);
            offense->SetChangeToBase(playerRole_, false, targetBase_, startBase_, false);
            return;
        }
    } else if (isMustReturn_ && Value(currentBase_) == Value(startBase_) + 1) {
        if (motion_) motion_->SetReachMotion_Distance(false);
    } else if (isMustReturn_ && Value(currentBase_) == Value(startBase_) + 2) {
        if (motion_) motion_->SetReachMotion(runner_reach::none, false, false);
        if (!control) return;
        reserveBase_ = startBase_;
        targetBase_ = Base(Value(startBase_) + 1);
        runState_ = static_cast<runDirection>(Value(startBase_) + 5);
        SetRunnerState(runnerState::run, 0.0f, false);
        offense->SetChangeToBase(playerRole_, false, targetBase_, startBase_, false);
        return;
    }
    targetBase_ = reserveBase_ = currentBase_;
    // Standing states are the base value plus 8, so base 1 gives 9; these sums break if
    // runDirection is renumbered.
    runState_ = static_cast<runDirection>(Value(currentBase_) + 8);
    if (runnerMove_) runnerMove_->curveMove = false;
    // Home and the batter's box are excluded; on the bases between, the offence is told to clear
    // the base for this runner.
    if (offense && Value(currentBase_) >= 1 && Value(currentBase_) <= 3)
        offense->ForceBackRun_PrevRunner(playerRole_, currentBase_);
}

// Unlike the own arrival it does not ask whether the arrival counts, keeps the run direction,
// and neither sends a returning runner back nor pushes anyone back: the records bring those.
void RunnerAI::OnEnterReach_ByPacket() {
    if (motion_) motion_->SetReachMotion(runner_reach::none, false, false);
    if (!isOut_ && !isScore_ && isAdvance_)
        if (EventManager* events = Instance::EVENT_MANAGER)
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::RunnerArrive, Value(currentBase_) + 1);
    isSteal_ = false;
    isBaseReach_ = true;
    isEnableRun_ = true;
    currentBase_ = targetBase_;
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER)
        offense->SetOnBaseRunner(currentBase_, playerRole_, isJudgeResultWait_, true);
    AIFunc::IsValidBaseReach(this);
    if (Value(reserveBase_) <= Value(targetBase_)) return;
    // Only the target moves on; the run itself is not started here.
    SetTargetBase(reserveBase_, false);
    if (!isJudgeResultWait_) SetForce(false);
}

// Tells whether the arrival counts. It is more than a query: a forced runner on balls also gets
// the dead-ball event. Without an InfoContainer only an out runner is refused.
bool RunnerAI::CheckVaildBaseReach() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return !isOut_;
    const Match::HitResult result = info->hitResult;
    if (result == Match::HitResult::HitByPitch || result == Match::HitResult::GroundDouble) return false;
    if (result == Match::HitResult::Balls && isForce_) {
        if (motion_) motion_->SetRunEventAction(runner_event::ball_dead, 0);
        return false;
    }
    return !info->IsInfieldFly && !isOut_;
}

// The run-on decision is left to the AI only for AI runners, and not during a replay or a tag-up
// scene.
bool RunnerAI::IsEnableAIRunCheck() const {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (info && info->OffenseControlType == MControlType::Replay_Playing) return false;
    return isAI() && !(offense && offense->isTagupScene);
}

// Asks the AI once more on the base itself, as the situation may have changed since the
// reservation; a runner who must return skips that question.
bool RunnerAI::IsOverrunCancel() const {
    if (AIFunc::IsEnableUseAI() && !AIFunc::IsEnableRunAI(EnableRunCheck::on_reach_base, this, false, false) &&
        !isMustReturn_)
        return true;
    // The reserve base is not free while the runner bound for it goes back, or means to stop on
    // it (his reserve no further); home takes them both.
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const RunnerAI* ahead = offense ? offense->GetRunnerAIAheadToBase(reserveBase_) : nullptr;
    if (!ahead || ahead == this) return false;
    // With reserve base 3, a runner ahead whose own reserve is 3 blocks it, while one reserved
    // beyond it does not, provided he is advancing.
    const bool staysThere = reserveBase_ != MBaseType::BaseH && Value(ahead->reserveBase()) <= Value(reserveBase_);
    return !ahead->isAdvance() || staysThere;
}

// A run-through whose arrival does not count (a dead ball awarding the bases) cannot go on, and no
// mover follows: without the reach motion the figure's run would carry it on past the base.
void RunnerAI::StopRunThroughOnBase() {
    // Without a further reserve base the normal arrival motion applies, so only an interrupted
    // run-through is handled.
    if (!motion_ || motion_->onEndMotion || isOut_ || Value(reserveBase_) <= Value(targetBase_)) return;
    isOverrunMove_ = false;
    motion_->PlayReachMotion(true);
}

} // namespace Vark::Mechanism
