// AIFunc: the runners' reactions at the hit, when the ball has flown its judging distance, and at
// the fielder's catch or miss. Only the client that controls the offence gives run orders; flags
// set before that test hold on both clients.
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;
using State = runnerState;
using Catch = HITBALL_CATCH_TYPE;

// The fielder's planned catch plus this is when the runners learn whether he caught it.
constexpr float kCatchMargin = 0.2f;

int Value(MBaseType base) { return static_cast<int>(base); }
MBaseType Base(int base) { return static_cast<MBaseType>(base); }
// The numbers matter because types are tested by range: 1 to 3 are handled as infield flies, 4 to
// 6 as outfield flies, 7, 8 and 13 as ground balls, 10 to 12 as hits. A new or moved value would
// change its handling at the catch.
int Type(Catch type) { return static_cast<int>(type); }

OffenseManager* Offense() { return Instance::OFFENSE_MANAGER; }
InfoContainer* Info() { return Instance::INFO_CONTAINER; }

// The hub holds both from its set-up on: a play event that finds one missing says which, once.
bool HubReady(const char* event) {
    // The handlers that run behind this test use the two pointers without testing them again, so
    // an event must pass it before it calls them.
    if (Info() && Offense()) return true;
    engine::Log::ErrorOnce(engine::Format("[RUNNER] AIFunc::{0}: the hub has no {1}", event,
                                          Info() ? "offense manager" : "info container"));
    return false;
}

// Slot 0 is the batter, slots 1 to 3 are the runners on base. An empty slot or a missing manager
// gives null, which the order helpers below accept and ignore.
RunnerAI* Slot(int slot) {
    const OffenseManager* offense = Offense();
    return offense ? offense->GetRunner(slot) : nullptr;
}

// Without a manager the answer is no, so no orders are given.
bool MyControl() {
    const OffenseManager* offense = Offense();
    return offense && offense->IsMyClientControl();
}

int CurrOuts() {
    const OffenseManager* offense = Offense();
    return offense ? offense->currOutCount : 0;
}

float CatchRemainTime() {
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    // The -1 means that no catch is expected. With the margin added it is still negative (-0.8),
    // so it fails the tests for a time above zero.
    return defense ? defense->GetCatchRemainTime() : -1.0f;
}

void BaseRun(RunnerAI* runner, int base) {
    if (OffenseManager* offense = Offense(); offense && runner)
        offense->SetBaseRun(runner, Base(base), runner_reach::none, false);
}

void OrderState(RunnerAI* runner, State state) {
    if (OffenseManager* offense = Offense(); offense && runner) offense->SetRunnerState(runner, state);
}

void Schedule(RunnerDecisionType type, float time) {
    if (OffenseManager* offense = Offense()) offense->SetHitRunningDecisionType(type, time);
}

void SetCatchHoldAll(bool hold) {
    if (OffenseManager* offense = Offense()) offense->SetCatchHold(hold, Role::ePP_NONE);
}

// While the batter waits, IsEnableRun2TargetBase refuses his advance and lets a runner go back to
// the base he is bound for.
void BatterJudgeWait(bool wait) {
    if (RunnerAI* batter = Slot(0)) batter->SetJudgeResultWait(wait);
}

bool IsFly(Catch type) { return Type(type) >= 1 && Type(type) <= 6; }
bool IsOutfieldFly(Catch type) { return Type(type) >= 4 && Type(type) <= 6; }

// One base beyond his start: he reserves his start base and heads back (from the reach state to
// the start base, else to the base he last touched); two or more beyond: out.
void SendBackBeyondStart(RunnerAI& runner) {
    const int start = Value(runner.startBase());
    const int current = Value(runner.currentBase());
    // With first as start base and second as current base he reserves first, and is sent to first
    // if he is in the reach state or to second if he is not. With third as current base he is out.
    // At his start base nothing happens, so callers must cover that case.
    if (current == start + 1) {
        runner.SetNextBase(runner.startBase());
        BaseRun(&runner, runner.currState() == State::reach ? start : current);
    } else if (current > start + 1) {
        runner.SetOut(true);
    }
}

// Not a hit: the runners on base go back.
void CheckState_NonHit() {
    // Set on the runners directly and without asking who controls the offence, so it happens on
    // both clients.
    for (int slot = 1; slot <= 3; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetRunnerState(State::returnbase, 0.0f, false);
}

void OnBallDead() {
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        // A thief already under way is stopped and his target put back to his start base;
        // everybody else simply returns. Like the non-hit case, this does not depend on control.
        if (runner->isSteal() && runner->currState() == State::run) {
            runner->SetTargetBase(runner->startBase(), false);
            runner->SetRunnerState(State::movestop, 0.0f, false);
        } else {
            runner->SetRunnerState(State::returnbase, 0.0f, false);
        }
    }
}

void CheckState_Common() {
    const OffenseManager* offense = Offense();
    for (int slot = 1; slot <= 3; ++slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (runner->motion()) runner->motion()->SetReachMotion(runner_reach::none, false, false);
        // The delay is compared with the running clock, so it is a point in time: a steal set for
        // 1.5 has not begun at 1.2. A steal already under way keeps its mark, which later lets
        // IsEnableRunAI pass it without timing.
        if (runner->isSteal() && offense && runner->stealDelay() > offense->curTime) {
            // His steal had not started: an ordinary runner to the next base.
            runner->SetIsSteal(false);
            runner->SetStealDelay(1000.0f);
            if (MyControl()) BaseRun(runner, Value(runner->startBase()) + 1);
        }
    }
}

// The further on a runner is, the more he may risk. The one on third gets the tag-up order without
// a check, the one on second must first pass the fly ball check, and the one on first goes halfway
// at most. A runner who fails his tests gets no order.
void OnTagUpMove() {
    if (!MyControl()) return;
    OrderState(Slot(3), State::tagup);
    if (RunnerAI* second = Slot(2)) {
        if (AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, second, false, true))
            OrderState(second, State::tagup);
        else if (AIFunc::IsStealStopState(second, true))
            OrderState(second, State::halfway);
    }
    if (RunnerAI* first = Slot(1); first && AIFunc::IsStealStopState(first, true)) OrderState(first, State::halfway);
}

// For outfield balls and home runs. Tag-up, hold and wait flags are set first, because both
// clients need them; after the control test come the time of the next decision and the first
// orders.
void HitState_OutField(Catch d) {
    InfoContainer* info = Info();
    bool homerun = false;
    if (info->hitResult == Match::HitResult::Homerun) {
        AIFunc::CheckState_Tagup(d);
        homerun = true;
    } else if (IsOutfieldFly(d)) {
        AIFunc::CheckState_Tagup(d);
    } else if (d == Catch::OutfieldHit_Short || d == Catch::OutfieldHit_Long) {
        SetCatchHoldAll(false);
        BatterJudgeWait(false);
    }
    if (!MyControl()) return;
    const BallManager* balls = Instance::BALL_MANAGER;
    const BallPhysics* ball = balls && balls->ballPhysics ? balls->ballPhysics.Get() : nullptr;
    const float distance = homerun ? ODefine::Homerun_Expect_Distance : ODefine::Hit_Expect_Distance;
    const float flown = ball ? ball->GetZPosTime(distance) : 0.0f;
    const float caught = CatchRemainTime() + kCatchMargin;
    // Whichever comes first sets the time of the decision. A catch due in 2.8 counts as 3.0 with
    // the margin, so it wins against a ball that needs 3.4 to fly the distance. A hard outfield
    // fly goes by the catch in any case, if both judgements of the ball agree on it.
    const bool catchFirst = (caught > 0.0f && caught < flown) ||
                            (d == Catch::HardOutfieldFly && info->hitBallCatchType == Catch::HardOutfieldFly);
    // With two outs nobody has to wait for the catch, so all run and no later decision is
    // scheduled.
    if (info->outCount >= 2) {
        AIFunc::SetAllRunnerRun();
        return;
    }
    if (catchFirst)
        Schedule(RunnerDecisionType::CatchTime, caught);
    else
        Schedule(RunnerDecisionType::BallDistTime, flown);
    if (homerun || IsOutfieldFly(d))
        OnTagUpMove();
    else if (d == Catch::OutfieldHit_Short || d == Catch::OutfieldHit_Long)
        AIFunc::SetAllRunnerRun();
}

// Infield flies and line drives; a line drive sends the runners straight back.
void HitState_InFieldFly(Catch d, bool lineDrive) {
    OffenseManager* offense = Offense();
    const bool twoOuts = CurrOuts() == 2;
    if (twoOuts) BatterJudgeWait(true);
    // The marks are set ahead of the orders because IsEnableRun2TargetBase lets a forced runner go
    // back only if he is marked as having to return.
    offense->SetupRunnerMustReturn();
    if (!twoOuts) {
        SetCatchHoldAll(true);
        // For the two infield flies this opens the tag-up scene and blocks running. A line drive
        // is not among its tag-up types, so there it just clears the scene.
        AIFunc::CheckState_Tagup(d);
    }
    if (!MyControl()) return;
    if (twoOuts) {
        AIFunc::SetAllRunnerRun();
        return;
    }
    if (lineDrive)
        AIFunc::SetAllRunnerReturnRun();
    else
        offense->SetReturnRunner(false);
    Schedule(RunnerDecisionType::CatchTime, CatchRemainTime());
}

void HitState_GroundBall() {
    RunnerAI* batter = Slot(0);
    // Without a batter the whole event is dropped: the runners get no orders and no decision is
    // scheduled.
    if (!batter) return;
    batter->SetJudgeResultWait(false);
    if (!MyControl()) return;
    if (CurrOuts() == 2) {
        AIFunc::SetAllRunnerRun();
    } else {
        // The order from third to first matters: the check for a runner behind reads the state of
        // the one ahead, who must have had his order by then.
        for (int slot = 3; slot >= 1; --slot) {
            RunnerAI* runner = Slot(slot);
            if (!runner) continue;
            if (AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, true))
                BaseRun(runner, Value(runner->startBase()) + 1);
            else
                OrderState(runner, State::returnbase);
        }
    }
    Schedule(RunnerDecisionType::CatchTime, CatchRemainTime());
}

void HitState_Hit() {
    BatterJudgeWait(false);
    if (MyControl()) AIFunc::SetAllRunnerRun();
}

// Serves both the wild pitch and the lost ball. The runner ahead is handled first because those
// behind follow his move, and the target counts from the current base, so a runner who has already
// gained a base can gain another.
void HitState_WildPitch() {
    if (!MyControl()) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (runner && AIFunc::IsEnableRunAI(EnableRunCheck::on_wildPitch, runner, false, false))
            BaseRun(runner, Value(runner->currentBase()) + 1);
    }
}

// The ball is in the air and may still be caught, so with fewer than two outs all runners are held
// and brought back towards their start bases until the catch is decided.
void Expect_FlyBall() {
    if (!MyControl()) return;
    const InfoContainer* info = Info();
    if (info->outCount >= 2) {
        AIFunc::SetAllRunnerAdvance();
        return;
    }
    SetCatchHoldAll(true);
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        runner->SetJudgeResultWait(true);
        // Two or more bases beyond his start he waits for the catch with his start base reserved:
        // the fly may drop, so he is put out only if it is caught (at the catch).
        if (Value(runner->currentBase()) > Value(runner->startBase()) + 1)
            runner->SetNextBase(runner->startBase());
        else if (Value(runner->currentBase()) > Value(runner->startBase()))
            SendBackBeyondStart(*runner);
        else if (runner->currState() == State::halfway)
            OrderState(runner, State::halfway_return);
        else
            BaseRun(runner, Value(runner->startBase()));
    }
    // If the catch is already past or no defence is there, no decision is scheduled.
    if (const float remain = CatchRemainTime(); remain > 0.0f) Schedule(RunnerDecisionType::CatchTime, remain);
}

void CheckState_CatchFailed_RunnerValid() {
    const InfoContainer* info = Info();
    RunnerAI* batter = Slot(0);
    if (info->isFoul || !batter || batter->isOut()) return;
    // The batter stops waiting before his base is judged, since the miss has settled that he was
    // not caught. This happens on both clients.
    batter->SetJudgeResultWait(false);
    AIFunc::IsValidBaseReach(batter);
}

// With two outs and a missed ball, an AI batter may try for one base more than he was running to.
void CheckState_CatchFailed_Batter_Process() {
    OffenseManager* offense = Offense();
    RunnerAI* batter = Slot(0);
    if (!MyControl() || !batter || CurrOuts() != 2) return;
    if (batter->isBaseReach())
        offense->SetOnBaseRunner(batter->startBase(), batter->playerRole(), batter->isJudgeResultWait(), false);
    // The run check comes last on purpose: when it refuses it can order the runner behind back,
    // and that must not happen for a batter already ruled out by the earlier tests.
    if (!batter->isAI() || batter->isAdvance() || offense->isTagupScene ||
        !AIFunc::IsEnableRunAI(EnableRunCheck::not_reach_base_default, batter, false, false))
        return;
    // The change names the base after his target, while the target set next is the one after his
    // current base. Running to first, he has second as the new goal and touches first on the way.
    offense->SetChangeToBase(batter->playerRole(), false, Base(Value(batter->targetBase()) + 1), batter->startBase(), false);
    batter->SetTargetBase(Base(Value(batter->currentBase()) + 1), false);
    if (batter->motion()) {
        batter->motion()->SetReachMotion(runner_reach::none, false, false);
        batter->motion()->reachmotionDist = RunnerMotionConstTBL::GetData(RunnerMotionConstType::AIOverrunCheckFadeTime);
    }
}

void CatchState_InFieldFly(bool bSuccess) {
    // A missed infield fly changes nothing here; the runners keep the orders they have.
    if (!MyControl() || !bSuccess) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (runner->currState() == State::halfway)
            OrderState(runner, State::halfway_return);
        else
            BaseRun(runner, Value(runner->startBase()));
    }
}

void CatchState_GroundBall(bool bSuccess) {
    if (!MyControl() || bSuccess) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        // A second chance after a miss. The false for isHitBall makes the check stricter than at
        // the hit: apart from forced and stealing runners and the special case for third, only the
        // runner from first can still pass.
        if (runner->isForce() || AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, false))
            BaseRun(runner, Value(runner->startBase()) + 1);
    }
}

// Marks and holds are updated on both clients, for a catch as well as for a miss. Orders follow
// only with control and outside a replay.
void CatchState_OutFieldFly(bool bSuccess) {
    OffenseManager* offense = Offense();
    offense->SetupRunnerMustReturn();
    SetCatchHoldAll(false);
    if (!MyControl() || Info()->OffenseControlType == MControlType::Replay_Playing) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        runner->SetJudgeResultWait(true);
        const int start = Value(runner->startBase());
        if (!bSuccess) {
            // The ball dropped, so it is judged like a ground ball: whoever passes goes to the
            // base after his start, the others go back.
            if (AIFunc::IsEnableRunAI(EnableRunCheck::on_groundball, runner, false, false)) {
                runner->SetJudgeResultWait(false);
                BaseRun(runner, start + 1);
            } else if (runner->currState() == State::halfway) {
                OrderState(runner, State::halfway_return);
            } else {
                BaseRun(runner, start);
            }
            continue;
        }
        // The ball was caught, so a base gained too early is lost: one base beyond his start he
        // must go back, two or more and he is out.
        if (Value(runner->currentBase()) > start) {
            SendBackBeyondStart(*runner);
        } else if (runner->currState() == State::halfway) {
            OrderState(runner, State::halfway_return);
        } else if (runner->currState() != State::tagup && runner->currState() != State::reach) {
            // He is neither tagging up nor on his base, so he has to touch it before he may think
            // of running.
            BaseRun(runner, start);
        } else if (AIFunc::IsEnableRunAI(EnableRunCheck::on_flyball, runner, false, false)) {
            // Only a runner who tagged up or stood on his base gets this far. If the check
            // refuses, he gets no order and goes on waiting.
            runner->SetJudgeResultWait(false);
            BaseRun(runner, start + 1);
        }
    }
}

void CatchState_Hit() {
    SetCatchHoldAll(false);
    AIFunc::SetAllRunnerAdvance();
}

} // namespace

// Group orders.

void AIFunc::SetAllRunnerRun() {
    // The target counts from the start base, so repeating the order does not push anybody further:
    // a runner who began on second is sent to third each time. The batter is not included.
    for (int slot = 3; slot >= 1; --slot)
        if (RunnerAI* runner = Slot(slot)) BaseRun(runner, Value(runner->startBase()) + 1);
}

void AIFunc::SetAllRunnerReturnRun() {
    OffenseManager* offense = Offense();
    if (!offense) return;
    for (int slot = 3; slot >= 1; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        // A runner taking his lead has not begun a real run, and so has a way back of his own.
        if (runner->currState() == State::lead)
            offense->SetBaseReturnRun_OnLead(runner);
        else
            BaseRun(runner, Value(runner->startBase()));
    }
}

void AIFunc::SetAllRunnerAdvance() {
    const InfoContainer* info = Info();
    // A big home run has already sent the runners off at the hit, so the later events leave them
    // alone.
    if (info && info->IsBigHomeRun()) return;
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (slot == 0 && (runner->runState() == runDirection::None || runner->runState() == runDirection::OnBatterBox ||
                          runner->runState() == runDirection::TOTAL))
            break;
        // A runner who has already touched a base beyond his start is passed over, so the order
        // does not send him on a second time. Started on first with second as his current base, he
        // gets nothing here.
        if (runner->currentBase() == runner->startBase()) BaseRun(runner, Value(runner->currentBase()) + 1);
    }
}

void AIFunc::CheckState_Tagup(HITBALL_CATCH_TYPE defType) {
    OffenseManager* offense = Offense();
    if (!offense) return;
    // The scene is cleared before the tests, so a ball that does not qualify, or one hit with two
    // outs, leaves no scene from an earlier play.
    offense->SetTagupScene(false);
    const bool flyToTag = defType == Catch::EasyInfieldFly || defType == Catch::HardInfieldFly ||
                          defType == Catch::EasyOutfieldFly_Short || defType == Catch::EasyOutfieldFly_Long ||
                          defType == Catch::HardOutfieldFly;
    if (offense->currOutCount > 1 || !flyToTag) return;
    offense->SetTagupScene(true);
    // Running stays blocked and held until OnCatchRunnerState lifts both. Until then
    // IsEnableRun2TargetBase refuses an advance.
    offense->SetEnableRun(false, Role::ePP_NONE);
    offense->SetCatchHold(true, Role::ePP_NONE);
}

// Play events.

void AIFunc::OnHitRunnerState(bool bFoul) {
    InfoContainer* info = Info();
    if (!HubReady("OnHitRunnerState")) return;
    // The first judgement of the ball goes before the current one, so the reaction at the hit fits
    // what was first decided. The later events use the current type.
    const Catch d = info->hitBallCatchType_FirstDecision == Catch::None ? info->hitBallCatchType
                                                                 : info->hitBallCatchType_FirstDecision;
    if (!info->isHit && d != Catch::WildPitch) {
        CheckState_NonHit();
        return;
    }
    if (info->isHit && bFoul) {
        // A foul fly can still be caught, so the batter has to wait for the result.
        if (IsFly(d)) BatterJudgeWait(true);
        OnBallDead();
        return;
    }
    CheckState_Common();
    // The home run tests come before the type, so a home run is handled as one whatever catch type
    // it carries. A big one needs no tag-up and no later decision.
    if (info->IsBigHomeRun()) {
        if (MyControl()) SetAllRunnerRun();
    } else if (info->hitResult == Match::HitResult::Homerun) {
        HitState_OutField(d);
    } else {
        switch (d) {
        case Catch::EasyInfieldFly:
        case Catch::HardInfieldFly: HitState_InFieldFly(d, false); break;
        case Catch::InfieldLineDrive: HitState_InFieldFly(d, true); break;
        case Catch::EasyOutfieldFly_Short:
        case Catch::EasyOutfieldFly_Long:
        case Catch::HardOutfieldFly:
        case Catch::OutfieldHit_Short:
        case Catch::OutfieldHit_Long:
        case Catch::HomeRun: HitState_OutField(d); break;
        case Catch::EasyInfieldGround:
        case Catch::HardInfieldGround: HitState_GroundBall(); break;
        case Catch::InfieldGroundHit: HitState_Hit(); break;
        case Catch::WildPitch: HitState_WildPitch(); break;
        default: break;
        }
    }
    // Reached by live balls only; the non-hit and foul exits above leave the steal info as it is.
    info->ResetStealInfo();
}

void AIFunc::OnLoseBallRunnerState() { HitState_WildPitch(); }

void AIFunc::OnExpectRunnerState() {
    const InfoContainer* info = Info();
    if (!HubReady("OnExpectRunnerState")) return;
    const Catch type = info->hitBallCatchType;
    if (IsOutfieldFly(type)) {
        Expect_FlyBall();
    } else if (type == Catch::OutfieldHit_Short || type == Catch::OutfieldHit_Long) {
        SetCatchHoldAll(false);
        SetAllRunnerAdvance();
    } else if (type == Catch::HomeRun) {
        // After a big home run all runners were sent at the hit, so there is nothing to add.
        if (!info->IsBigHomeRun()) SetAllRunnerAdvance();
    }
}

void AIFunc::OnCatchRunnerState(bool bSuccess) {
    OffenseManager* offense = Offense();
    const InfoContainer* info = Info();
    if (!HubReady("OnCatchRunnerState")) return;
    // The blocks set at the hit must be lifted before the handlers run, because their checks
    // refuse a runner who is not enabled to run.
    offense->SetEnableRun(true, Role::ePP_NONE);
    SetCatchHoldAll(false);
    if (!bSuccess) {
        // The scene is closed before the batter is handled, since an open tag-up scene would keep
        // him from trying for the extra base.
        offense->SetTagupScene(false);
        BatterJudgeWait(false);
        CheckState_CatchFailed_RunnerValid();
        CheckState_CatchFailed_Batter_Process();
    }
    // The result is now applied by type range. Types outside the ranges, such as 0 or 9, give the
    // runners no further order.
    const int type = Type(info->hitBallCatchType);
    if (type >= 1 && type <= 3)
        CatchState_InFieldFly(bSuccess);
    else if (type >= 4 && type <= 6)
        CatchState_OutFieldFly(bSuccess);
    else if (type == 7 || type == 8 || type == 13)
        CatchState_GroundBall(bSuccess);
    else if (type >= 10 && type <= 12)
        CatchState_Hit();
}

} // namespace Vark::Mechanism
