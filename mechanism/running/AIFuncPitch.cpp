// AIFunc: the runners around a pitch (wait step, leads, steals, fake steals, pick-offs), walks and
// hit-by-pitch, ground doubles, home runs, the ends of a turn and of a half-inning, and the batter's
// steps and box clearing.
#include "mechanism/Actor.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/ODefine.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "mechanism/running/RunnerAIMotion.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace Vark::Mechanism {

namespace {

using Role = E_PLAYER_POSITION;
using State = runnerState;

int Value(MBaseType base) { return static_cast<int>(base); }
MBaseType Base(int base) { return static_cast<MBaseType>(base); }
// Relies on the numeric order of `runDirection`: base 1 maps to value 9, base 2 to 10. Reordering
// that enum would break the walk and ground-double code.
runDirection OnBase(int base) { return static_cast<runDirection>(base + 8); }

// Looks a runner up by slot, where 0 is the batter and 1 to 3 are the runners. Null covers both a
// missing manager and an empty slot.
RunnerAI* Slot(int slot) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense ? offense->GetRunner(slot) : nullptr;
}

// Looks up by role instead, where 11, 12 and 13 are the runners of first, second and third base.
RunnerAI* RunnerOf(Role role) {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense ? offense->GetRunner(role) : nullptr;
}

// A runner already in the lead state is left alone, so the state is not entered a second time.
void TakeLead(RunnerAI& runner) {
    if (runner.currState() != State::lead) runner.SetRunnerState(State::lead, 0.0f, false);
}

void SetReach(RunnerAI& runner, runner_reach reach) {
    if (runner.motion()) runner.motion()->SetReachMotion(reach, false, false);
}

float MotionConst(RunnerMotionConstType type) { return RunnerMotionConstTBL::GetData(type); }

} // namespace

// Before the pitch.

void AIFunc::OnEnterPitchAndSteal() {
    // Slot 0 is left out because the batter has no lead to reset. Empty bases need no test here,
    // since the callee accepts null.
    for (int slot = 1; slot <= 3; ++slot) SetRunnerRunStep(Slot(slot), runner_runstep::wait);
}

void AIFunc::SetRunnerRunStep(RunnerAI* runner, runner_runstep step) {
    if (!runner) return;
    switch (step) {
    case runner_runstep::wait:
        // Waiting clears the animator's lead flag as well as setting the lead action; the running
        // steps go to the motion object only.
        AniParamFunc::SetBool(runner->GetActor(), "bLead", false);
        if (runner->motion()) runner->motion()->SetLeadAction(1);
        break;
    case runner_runstep::cast_run:
    case runner_runstep::run:
    case runner_runstep::end:
        if (runner->motion()) runner->motion()->SetRunStepMotion(step, true);
        break;
    default: break;
    }
}

void AIFunc::SetAILeadPosition(int nBase) {
    // Base 1 becomes role 11. The range test comes after the lookup, but still before anything is
    // changed on the runner.
    RunnerAI* runner = RunnerOf(static_cast<Role>(nBase + 10));
    if (!runner || nBase < 1 || nBase > 3) return;
    runner->SetLeadPosition(DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::BaseLeadOffDistance) +
                                runner->GetAttrib(ActorAttributeType::R_AddDist_Lead),
                            false);
}

// The pitcher's motion starts (a pitch, or with bHold a pick-off throw).

void AIFunc::OnPitcherThrowMotionStart(bool bHold) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    // The timer starts before the info container is checked, so it runs even when the steal
    // handling below is skipped.
    if (offense) offense->StartTimer();
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    const float holdDelay = info->RunnerHoldDelay;
    // Goes from third base back to first, because each steal depends on the flag of the runner
    // ahead. With bases full and steals flagged for first and second only, second is cancelled
    // first, and first then sees the cleared flag and is cancelled too. The opposite order would
    // send the runner from first towards an occupied base.
    for (int role = 13; role >= 11; --role) {
        const int type = role - 11;
        RunnerAI* runner = RunnerOf(static_cast<Role>(role));
        if (!runner) {
            // An empty base must not keep a steal flag, so it is cleared here.
            info->SetIsSteal(type, false);
            continue;
        }
        if (info->GetIsSteal(type)) {
            if (CheckFrontRunnerSteal(static_cast<Role>(role))) {
                // A pick-off throw uses one common delay; a pitch uses the delay stored for that
                // base.
                SetStealState(static_cast<Role>(role), true, bHold ? holdDelay : info->GetStealDelayTime(type));
            } else {
                info->SetIsSteal(type, false);
                TakeLead(*runner);
            }
        } else if (!bHold) {
            TakeLead(*runner);
        }
    }
}

// A steal is possible when nobody is ahead or the runner ahead is stealing as well. For role 11
// the next role is 12, whose steal flag has index 1.
bool AIFunc::CheckFrontRunnerSteal(Role role) {
    if (role == Role::ePP_RUNNER_3B) return true;
    const int next = static_cast<int>(role) + 1;
    if (!RunnerOf(static_cast<Role>(next))) return true;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info && info->GetIsSteal(next - 11);
}

// Only starts steals: passing false for `isSteal` changes nothing and does not cancel one in
// progress.
void AIFunc::SetStealState(Role role, bool isSteal, float delayTime) {
    RunnerAI* runner = RunnerOf(role);
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!runner || !isSteal || !offense) return;
    offense->SetStealScene(true);
    runner->SetStealDelay(delayTime);
    runner->SetForce(false);
    runner->SetBaseReach(false);
    offense->SetAheadBaseRunner(role, Base(Value(runner->startBase()) + 1), false, false);
    // The state is entered last, once the delay, the cleared force and reach flags and the next
    // base are in place. A runner who started on second is sent to third.
    runner->SetRunnerState(State::steal, 0.0f, false);
}

// Pitch released and after the pitch.

void AIFunc::FakeStealAction() {
    // Sends back the runners on second and first whose animator holds lead type 3, unless they are
    // really stealing. The runner on third is not considered.
    for (Role role : {Role::ePP_RUNNER_2B, Role::ePP_RUNNER_1B}) {
        RunnerAI* runner = RunnerOf(role);
        if (!runner || runner->isSteal()) continue;
        if (AniParamFunc::GetInt(runner->GetActor(), "LeadType") == 3) runner->SetRunnerState(State::returnbase, 0.0f, false);
    }
}

// Unlike the fake-steal return, this covers third base too and does not look at the lead type.
void AIFunc::SetRunnerLeadReturn() {
    for (int role = 11; role <= 13; ++role) {
        RunnerAI* runner = RunnerOf(static_cast<Role>(role));
        if (runner && !runner->isSteal()) runner->SetRunnerState(State::returnbase, 0.0f, false);
    }
}

// Pick-off throw.

void AIFunc::OnHold_RunnerSet() {
    for (int slot = 3; slot >= 1; --slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetRunnerState(State::lead, 0.0f, false);
}

void AIFunc::OnHold_RunnerRun() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    // A hold base outside 1 to 3 skips the pick-off reaction, but the batter still clears the box
    // if the runner on third is stealing home.
    const int hold = Value(info->HoldBase);
    if (hold >= 1 && hold <= 3) OnHold(info->HoldBase);
    if (const RunnerAI* third = Slot(3); third && third->isSteal()) SetBatterOnHomeSteal();
}

// Acts only on the client that controls the offense. The runner whose start base is the throw's
// target holds, the others return, and stealing runners keep their state.
void AIFunc::OnHold(MBaseType targetBase) {
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!offense || !offense->IsMyClientControl()) return;
    for (int slot = 1; slot <= 3; ++slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner || runner->isSteal()) continue;
        if (runner->startBase() == targetBase) {
            offense->SetRunnerState(runner, State::hold);
            offense->SetAheadBaseRunner(runner->playerRole(), runner->targetBase(), false, false);
        } else {
            offense->SetRunnerState(runner, State::returnbase);
        }
    }
}

// Walk and hit-by-pitch: forced runners move up one base; a stealing runner with every base behind
// him taken moves up too, and on a hit-by-pitch one without goes back.

void AIFunc::OnBaseOnBalls(bool bHBP) {
    // The batter's slot is included and comes last, after the runners ahead of him have been given
    // their new targets.
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        bool moveUp = runner->isForce();
        if (!moveUp && runner->isSteal()) {
            bool behindTaken = true;
            // Only the slots between the batter and this runner are tested. A stealing runner on
            // first has none, so he moves up; one on second moves up only if first is occupied.
            for (int behind = 1; behind < slot; ++behind)
                if (!Slot(behind)) behindTaken = false;
            if (behindTaken)
                moveUp = true;
            else if (bHBP)
                runner->SetTargetBase(runner->startBase(), true);
        }
        // Stops a running stealer on a hit-by-pitch whether or not he is awarded a base, so this
        // must stay ahead of the `moveUp` test.
        if (bHBP && runner->isSteal() && runner->currState() == State::run) runner->SetRunnerState(State::movestop, 0.0f, false);
        if (!moveUp) continue;
        if (slot >= 1) SetReach(*runner, slot == 3 ? runner_reach::base4_normal : runner_reach::base23_normal);
        // Called with false for the other slots as well, so only the runner from third is marked
        // as scoring.
        runner->SetScore(slot == 3);
        runner->SetBaseReach(true);
        const int next = Value(runner->startBase()) + 1;
        runner->SetRunDirection(OnBase(next));
        runner->SetTargetBase(Base(next), true);
    }
}

void AIFunc::OnGroundDouble() {
    if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->isGroundDoubleAwarded = true;
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        // Two bases from where the runner started. First gives 3, so he stops at third; second
        // gives 4 and third gives 5, and both are turned into home and a run.
        const int base = Value(runner->startBase()) + 2;
        if (base > 3) {
            runner->SetScore(true);
            runner->SetRunDirection(runDirection::OnBaseH);
            runner->SetTargetBase(MBaseType::BaseH, true);
        } else {
            runner->SetRunDirection(OnBase(base));
            runner->SetTargetBase(Base(base), true);
        }
    }
}

bool AIFunc::IsGroundDoubleAwarded() {
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    return offense && offense->isGroundDoubleAwarded;
}

// Home run.

void AIFunc::OnHitHomerun() {
    for (int slot = 3; slot >= 1; --slot)
        if (RunnerAI* runner = Slot(slot))
            SetReach(*runner, slot == 3 ? runner_reach::base4_normal : runner_reach::base23_normal);
}

// Moves everyone home at once: runners on base are deactivated, while the batter stays active in
// the wait state.
void AIFunc::OnHomerun() {
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = Slot(slot);
        if (!runner) continue;
        if (slot >= 1) {
            runner->SetActive(false);
            runner->SetTargetBase(MBaseType::BaseH, true);
        } else {
            // The wait state's entry resets his bases: the target is set after it.
            runner->SetRunnerState(State::wait, 0.0f, true);
            runner->SetTargetBase(MBaseType::BaseH, false);
        }
        // A runner already out still gets the home target and direction, but no run.
        if (!runner->isOut()) runner->SetScore(true);
        runner->SetRunDirection(runDirection::OnBaseH);
    }
}

// End of a turn and of a half-inning.

void AIFunc::OnStrikeOut() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // With fewer than three outs a strikeout leaves the runners where they are. The batter is not
    // sent to the dugout here either.
    if (!info || info->outCount < 3) return;
    for (int slot = 1; slot <= 3; ++slot)
        if (RunnerAI* runner = Slot(slot)) runner->SetRunnerState(State::moveDugout, 0.0f, false);
}

// From the lead runner back, so that a runner has left his slot before the one behind moves in.
void AIFunc::OnTurnEnd() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    OffenseManager* offense = Instance::OFFENSE_MANAGER;
    if (!info || !offense) return;
    for (int slot = 3; slot >= 0; --slot) {
        RunnerAI* runner = offense->GetRunner(slot);
        if (!runner) continue;
        // On the third out the roles stay as they are and only the parts are switched.
        if (info->outCount >= 3) {
            if (runner->GetActor()) runner->GetActor()->SwitchPartsRole();
            continue;
        }
        // The old role is read before the refresh, which needs it to say whose role is being
        // replaced.
        const Role role = runner->playerRole();
        // Someone who is out or whose target is home gives up his role. Otherwise the target base
        // sets the new one: a target of second gives role 12.
        if (runner->isOut() || runner->targetBase() == MBaseType::BaseH) {
            offense->RefreshRunnerRole(role, Role::ePP_NONE, true);
            continue;
        }
        offense->RefreshRunnerRole(role, static_cast<Role>(Value(runner->targetBase()) + 10), false);
        if (runner->GetActor()) runner->GetActor()->SwitchPartsRole();
    }
}

void AIFunc::OnChangeInning() {
    for (int slot = 0; slot <= 3; ++slot) {
        RunnerAI* runner = Slot(slot);
        // Runners already on their way, such as those sent by `OnStrikeOut`, are skipped so that
        // their walk is not restarted.
        if (!runner || runner->currState() == State::moveDugout) continue;
        runner->SetStopMove();
        runner->SetRunnerState(State::moveDugout, 0.0f, true);
    }
}

// The batter.

void AIFunc::SwitchBatterToRunnerParts() {
    if (RunnerAI* batter = Slot(0))
        if (batter->GetActor()) batter->GetActor()->SwitchBatter2RunnerParts();
}

// Plays the batter's step, then schedules the hit and run events that belong to it. The motion
// comes before the info check, so it plays even when nothing can be scheduled.
void AIFunc::SetBatterHitStep(batter_hitstep hitstep, bool rewind) {
    RunnerAI* batter = Slot(0);
    if (batter && batter->motion()) batter->motion()->OnBatterHitStepMotion(hitstep);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return;
    const bool left = batter && batter->isLeftHand();
    // A home-run swing trots round on the home-run event, never on the run call.
    const bool homerunSwing =
        info->swingType == batter_swing::hit_homerun_1 || info->swingType == batter_swing::hit_homerun_2;
    float time = 0.0f;
    switch (hitstep) {
    case batter_hitstep::swing: time = GetSwingTime(info->swingType, left); break;
    case batter_hitstep::hit:
        // The manager is looked up again when the callback runs, so no pointer taken now is kept
        // through the delay.
        DInvokeManager::Invoke("offense_OnHit", [] {
            if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->OnHit();
        }, MotionConst(RunnerMotionConstType::time_hit_event_delay));
        // The run call after a hit waits for both steps: with 0.2 seconds for the hit and 0.5 for
        // the swing, it comes after 0.7.
        time = GetHitStepTime(batter_hitstep::hit, info->swingType, info->isBuntReady, left) +
               GetHitStepTime(batter_hitstep::swing, info->swingType, info->isBuntReady, left);
        break;
    default: break;
    }
    if (hitstep != batter_hitstep::swing && hitstep != batter_hitstep::hit) return;
    const bool noRewind = Instance::OPTION && Instance::OPTION->GetFlag(Option::Flag::Disable_HitRewind);
    // Requires a fair hit without a home-run swing, and either `rewind` or the option that
    // disables the hit rewind. With both of these off, no run call is scheduled here.
    if (!info->isHit || info->isFoul || homerunSwing || !(noRewind || rewind)) return;
    DInvokeManager::Invoke("offense_OnRun", [] {
        if (OffenseManager* offense = Instance::OFFENSE_MANAGER) offense->OnRun();
    }, time);
}

// `bBunt` affects only the hit step. The swing step learns of a bunt from `swingType`, so callers
// must keep the two consistent.
float AIFunc::GetHitStepTime(batter_hitstep step, batter_swing swingType, bool bBunt, bool isLeft) {
    switch (step) {
    case batter_hitstep::swing: return GetSwingTime(swingType, isLeft);
    case batter_hitstep::hit:
        return MotionConst(bBunt ? RunnerMotionConstType::time_bunt_hit : RunnerMotionConstType::time_hit);
    case batter_hitstep::ready: return MotionConst(RunnerMotionConstType::time_hit_ready);
    default: return 0.0f;
    }
}

float AIFunc::GetSwingTime(batter_swing swingType, bool isLeft) {
    switch (swingType) {
    case batter_swing::bunt_swing: return MotionConst(RunnerMotionConstType::time_bunt_swing);
    case batter_swing::hit_power: return MotionConst(RunnerMotionConstType::time_power_swing);
    case batter_swing::hit_normal: {
        const InfoContainer* info = Instance::INFO_CONTAINER;
        const int area = info ? static_cast<int>(info->strikezoneType) : 0;
        if (area < 1 || area > 9) return 0.0f;
        // Nine consecutive constants per hand, picked by zone area: 47 to 55 for right-handers and
        // 56 to 64 for left-handers. Area 5 reads 51 or 60, so the enum's numbering must not
        // shift. Areas outside 1 to 9 have already returned 0.
        return MotionConst(static_cast<RunnerMotionConstType>((isLeft ? 55 : 46) + area));
    }
    default: return 0.0f;
    }
}

void AIFunc::GetSwingMotion(bool isBunt, engine::Vector3 aim, batter_swing& swingType, strikezoneArea& zoneType) {
    RunnerAI* batter = Slot(0);
    // Both outputs are filled even without a batter, so callers do not read unset values.
    if (!batter || !batter->motion()) {
        swingType = batter_swing::none;
        zoneType = strikezoneArea::mid_center;
        return;
    }
    batter->motion()->GetHitSwingMotion(isBunt, aim, swingType, zoneType);
}

void AIFunc::SetBatterOnHomeSteal() {
    RunnerAI* batter = Slot(0);
    if (batter && batter->motion()) batter->motion()->SetClearBatterBoxMotion(Batter_ClearBox::Clear_Normal);
}

void AIFunc::SetBatterOnWildPitch() {
    RunnerAI* batter = Slot(0);
    if (!batter || !batter->motion()) return;
    const RunnerAI* third = Slot(3);
    Batter_ClearBox clear = Batter_ClearBox::Clear_Normal;
    if (third) {
        const runDirection state = third->runState();
        // The batter signals the runner on third according to whether he is running: a run sign if
        // so, a stop sign if not. With third base empty he just clears the box.
        clear = state == runDirection::RunTo2B || state == runDirection::RunTo3B || state == runDirection::RunToH
                    ? Batter_ClearBox::Clear_RunSign
                    : Batter_ClearBox::Clear_StopSign;
    }
    batter->motion()->SetClearBatterBoxMotion(clear);
}

void AIFunc::SetBatterSafeSign_WildPitch() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    // Ball four and hit-by-pitch results give no sign.
    if (info && (info->hitResult == Match::HitResult::Balls || info->hitResult == Match::HitResult::HitByPitch)) return;
    RunnerAI* batter = Slot(0);
    if (!batter || !batter->GetActor()) return;
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    // Without a defense the wait is -1, so a non-negative limit triggers the sign. Otherwise the
    // tag wait has to be strictly shorter than the limit.
    const float tagWait = defense ? defense->GetTagWaitTime() : -1.0f;
    if (ODefine::Batter_SafeSign_Time_difference > tagWait) AniParamFunc::SetTrigger(batter->GetActor(), "tRunnerArrive");
}

} // namespace Vark::Mechanism
