/*
 * Estimates how soon the player with the ball, or about to catch it, could make a play at the four
 * bases or the relay man, and picks the play to make. ExpectTime_Simple fills the plan slots,
 * where a plan becomes a tag, a run, a toss, a throw or a throw through the relay.
 * SelectBestDefense_Situation then weighs those plans against the runners' remaining times,
 * special situations first and the general choice last, so the plans must be filled beforehand.
 * The double-play fields outlive a single selection: they carry the pivot man from the first leg
 * to the throw to first.
 */
#include "mechanism/fielding/DTimeExpectManager.h"

#include "engine/core/Random.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DFieldFormationFunction.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowFunc.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/RunnerAI.h"

#include <algorithm>
#include <cmath>

namespace Vark::Mechanism {

namespace {

using engine::Vector3;
using DefState = DEFENSE_STATE_TYPE;
// Stands for a play that cannot be made; as a reach time it loses to a runner with a finite
// remaining time.
constexpr float kMaxFloat = std::numeric_limits<float>::max();

// Without an option object a flag reads as off, so the features guarded by the Disable flags stay
// on.
bool OptionFlag(Option::Flag flag) {
    const Option* option = Instance::OPTION;
    return option && option->GetFlag(flag);
}

int OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info ? info->outCount : 0;
}

bool StealOrHoldOrWildPitch() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info && info->StealOrHoldOrWildPitch;
}

// A null runner answers false here and in the helpers below, so the results of a runner lookup can
// be passed in unchecked.
bool Alive(const RunnerAI* r) { return r && !r->isOut() && !r->isScore(); }
bool InBox(const RunnerAI* r) { return r && r->runState() == runDirection::OnBatterBox; }
// Not out, not scored, and not arrived (or still in the batter's box).
bool LiveToFirst(const RunnerAI* r) { return Alive(r) && (!r->isBaseReach() || InBox(r)); }
bool LiveNotArrived(const RunnerAI* r) { return Alive(r) && !r->isBaseReach(); }

RunnerAI* Ahead(MBaseType base) { return AIFunc::GetBaseAheadRunner(base, false); }
float Remain(MBaseType base) { return AIFunc::GetRunnerRemainTime(base); }

bool IsBase(MBaseType b) { return b >= MBaseType::Base1 && b <= MBaseType::BaseH; }
bool HolderInfielder(const DBaseDefenseTimeInfo* plan) { return plan && plan->Player && plan->Player->isInfielder(); }
bool IsEmpty(const DBaseDefenseTimeInfo* plan) { return !plan || plan->Type == DefState::None; }

} // namespace

// Gives two clock times: startTime, when the player can act after recovering from his catch, and
// startTimeNoDelay, the catch itself without the recovery. Neither is earlier than now. For a
// throw caught at 12.0 with a delay of 0.3, they are 12.3 and 12.0 when asked at 11.5, and both
// 12.5 when asked at 12.5.
void DTimeExpectFunc::CalcPlayerDefenseStartTime(const DPlayer* player, float CurTime, float& startTime,
                                                 float& startTimeNoDelay) {
    startTime = startTimeNoDelay = CurTime;
    if (!player) return;
    const DefenseManager* dm = Instance::DEFENSE_MANAGER;
    const DHitCatchManager* hit = dm ? dm->HIT_CATCH_MANAGER() : nullptr;
    const DLoseBallCatchManager* loose = dm ? dm->LOSE_BALL_CATCH_MANAGER() : nullptr;
    const DThrowCatchManager* throwCatch = dm ? dm->THROW_CATCH_MANAGER() : nullptr;
    switch (player->GetState()) {
    case DefState::PitcherHold: startTime = CurTime + DDefine::Hold_Throw_ReadyTime; break;
    case DefState::CatcherCatch:
    case DefState::HitCatch:
    case DefState::RunToBase:
    case DefState::HaveBall: startTime = std::max(startTime, player->GetCatchDelayEndTime()); break;
    case DefState::LoseBallCatch:
        if (loose) startTime = loose->Time() + DDefine::Minimum_Catch_Delay;
        break;
    case DefState::ThrowCatch:
        if (throwCatch) startTime = throwCatch->Time() + DDefine::Throw_Catch_Delay;
        break;
    default: break;
    }
    // A second pass sets the time without recovery. The first three states have no catch still to
    // come, so both times are equal; a player running to a base falls to the default and could act
    // now.
    switch (player->GetState()) {
    case DefState::PitcherHold:
    case DefState::CatcherCatch:
    case DefState::HaveBall: startTimeNoDelay = startTime; break;
    case DefState::HitCatch:
        if (hit) startTimeNoDelay = hit->Time();
        break;
    case DefState::LoseBallCatch:
        if (loose) startTimeNoDelay = loose->Time();
        break;
    case DefState::ThrowCatch:
        if (throwCatch) startTimeNoDelay = throwCatch->Time();
        break;
    default: startTimeNoDelay = CurTime; break;
    }
    startTime = std::max(startTime, CurTime);
    startTimeNoDelay = std::max(startTimeNoDelay, CurTime);
}

// A player still waiting for the ball is reckoned from the place where he will catch it, not from
// where he stands.
Vector3 DTimeExpectFunc::CalcPlayerDefenseStartPos(const DPlayer* player) {
    if (!player) return Vector3();
    const DefenseManager* dm = Instance::DEFENSE_MANAGER;
    if (dm) {
        if (player->GetState() == DefState::ThrowCatch && dm->THROW_MANAGER()) return dm->THROW_MANAGER()->TargetPos();
        if (player->GetState() == DefState::LoseBallCatch && dm->LOSE_BALL_CATCH_MANAGER())
            return dm->LOSE_BALL_CATCH_MANAGER()->CatchPos();
        const DHitCatchManager* hit = dm->HIT_CATCH_MANAGER();
        // Once the catch time has passed, he may have moved on with the ball, so his own position
        // is used again.
        if (player->GetState() == DefState::HitCatch && hit && dm->CurTime < hit->Time()) return hit->CatchPos();
    }
    return player->GetFootStepPos();
}

// The relay has no fixed spot, so its target is wherever the relay man stands.
Vector3 DTimeExpectFunc::GetDefenseTargetPos(const DPlayer* baseOwner, MBaseType base) {
    if (base == MBaseType::Relay && baseOwner) return baseOwner->GetFootStepPos();
    return Utility::GetBasePos(base);
}

float DTimeExpectFunc::GetBaseCoverTime(MBaseType base, float CurTime, Vector3 ownerPos, Vector3 target) {
    // The relay man is his own target and therefore already there.
    if (base == MBaseType::Relay) return CurTime;
    return CurTime + DFieldFormationFunction::Calc_SpeedBaseCover(ownerPos, target) + DDefine::Default_Base_Cover_Delay;
}

// Tells whether a throw to first with the given motion beats the batter with room to spare.
// Callers must go by the return value: the two times are filled in as soon as a flight time is
// known, even if a later test answers false. The base argument is ignored, and first is used
// throughout.
bool DTimeExpectFunc::EasyThrowCheck(const DPlayer* thrower, MBaseType, float CurTime, float throwStart,
                                     float motionTime, Vector3 startPos, Vector3 targetPos, float& throwTime,
                                     float& totalTime) {
    throwTime = totalTime = kMaxFloat;
    // The easy throw is considered only when one runner is left, the batter included, or with two
    // outs.
    if (AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter) != 1 && OutCount() != 2) return false;
    const RunnerAI* batter = Instance::GetRunner(E_PLAYER_POSITION::ePP_BATTER);
    if (!batter || !batter->model() || batter->isOut() || batter->isScore() || batter->isBaseReach()) return false;
    if (batter->runState() != runDirection::OnBatterBox && batter->runState() != runDirection::RunTo1B) return false;
    float tF = 0.0f;
    if (!DThrowFunc::CalcThrowTime(thrower, startPos, targetPos, MBaseType::Base1, tF, true)) return false;
    throwTime = tF;
    // Seconds from now, not a clock time. With now at 10.0, a start at 10.5, a motion of 0.4 and a
    // flight of 1.3, the total is 2.2.
    totalTime = throwStart + motionTime + tF - CurTime;
    const float dist = Vector3::Distance(batter->FootPos(), Utility::GetBasePos(MBaseType::Base1));
    const float speed = AIFunc::CalcRunnerSpeed(batter, true, -1);
    if (speed <= 0.0f) return false;
    // The batter must be both far enough from the base and late enough; a slow batter close to it
    // does not qualify.
    return dist > DDefine::Easy_To_1B_Min_Dist_Margin && dist / speed > totalTime + DDefine::Easy_To_1B_Min_Time_Margin;
}

DTimeExpectManager::DTimeExpectManager(DefenseManager* cm) : dManager(cm) { Reset(); }

void DTimeExpectManager::Reset() {
    // Slot 0 is skipped because GetExpectDefense hands out only slots 1 to 5.
    for (size_t i = 1; i < TimeExpectPerBase.size(); ++i) TimeExpectPerBase[i].Init();
    // Forgetting the pivot man here means a reset between the two legs drops the planned second
    // throw.
    SetupDouble = false;
    SetupDoubleThrower = nullptr;
    BestDefense = MBaseType::None;
    StartTime = kMaxFloat;
    tightTargetMargin = DDefine::Defense_Tight_Margin;
}

// Refills the five plans from one start time and one start position. Call it again when the clock
// or the holder changes, since the plans keep the times they were given.
void DTimeExpectManager::ExpectTime_Simple(DPlayer* player) {
    if (!player || !dManager) return;
    float start = 0.0f;
    float startNoDelay = 0.0f;
    DTimeExpectFunc::CalcPlayerDefenseStartTime(player, dManager->CurTime, start, startNoDelay);
    const Vector3 startPos = DTimeExpectFunc::CalcPlayerDefenseStartPos(player);
    // The order matters. Relay comes first because a base too far for a direct throw copies the
    // relay plan. First base comes last because the outfielder's extra 0.25 seconds is added to
    // the shared start times and would otherwise leak into the other bases.
    for (MBaseType base : {MBaseType::Relay, MBaseType::BaseH, MBaseType::Base3, MBaseType::Base2, MBaseType::Base1}) {
        if (base == MBaseType::Base1 && !player->isInfielder()) {
            const DLoseBallCatchManager* loose = dManager->LOSE_BALL_CATCH_MANAGER();
            // A ball picked up off the ground is exempt from the extra time.
            if (!(loose && loose->SetupDone)) {
                start += 0.25f;
                startNoDelay += 0.25f;
            }
        }
        ExpectTime_PerBase(*GetExpectDefense(base), player, base, start, startNoDelay, startPos, false);
    }
}

// Decides how the holder could get the ball to this base. A base owner who already has it tags or
// runs; otherwise he carries it if he gets there first or is very close, and tosses or throws if
// not. When none of these works, the relay plan is tried.
void DTimeExpectManager::ExpectTime_PerBase(DBaseDefenseTimeInfo& plan, DPlayer* player, MBaseType base,
                                            float startTime, float startTimeNoDelay, Vector3 startPos, bool fromRelay) {
    plan.Init();
    const DFieldFormationManager* formation = dManager ? dManager->FIELD_FORMATION_MANAGER() : nullptr;
    DPlayer* owner = formation ? formation->GetBaseOwner(base, false) : nullptr;
    // Returning just after Init leaves an empty plan, which the selectors skip.
    if (!owner || !player) return;
    const RunnerAI* runner = Ahead(base);
    // A tag is needed only against a live runner who is still on his way and not forced.
    plan.tagNeed = runner && !runner->isForce() && !runner->isOut() && !runner->isScore() && !runner->isBaseReach();
    plan.Player = player;
    plan.Hold = player->GetState() == DefState::PitcherHold;
    plan.CatcherStealThrow = player->GetState() == DefState::CatcherCatch;
    if (const DHitCatchManager* hit = dManager->HIT_CATCH_MANAGER()) {
        plan.PlayerOnRunningCatch = hit->IsOnRunningCatch();
        plan.RunCatchMoveVector = hit->GetMoveVector();
        plan.PlayerOnDivingCatch = hit->IsOnDivingCatch();
    }
    if (player == owner && ExpectTime_BaseOwner(plan, base, startTime)) return;
    const Vector3 target = DTimeExpectFunc::GetDefenseTargetPos(owner, base);
    plan.Base = base;
    plan.StartTime = startTime;
    const float ownRun = DFieldFormationFunction::Calc_SpeedBaseCover(startPos, target);
    const float ownerTime =
        DTimeExpectFunc::GetBaseCoverTime(base, dManager->CurTime, owner->GetFootStepPos(), target);
    const float dist = Vector3::Distance(startPos, target);
    // An outfielder too close to the relay man, or with a relay man too far out, plans a throw to
    // second instead. The result still sits in the relay slot, and the last argument keeps the
    // nested call from turning back to the relay.
    if (base == MBaseType::Relay && !player->isInfielder() &&
        (dist < DDefine::Toss_Distance || target.Magnitude() > DDefine::Infielder_Relay_Max_Position)) {
        ExpectTime_PerBase(plan, player, MBaseType::Base2, startTime, startTimeNoDelay, startPos, true);
        return;
    }
    // The holder carries the ball when he would beat the owner to the base. Starting at 10.0 with
    // a 2.0 second run he arrives at 12.0: an owner due at 11.5 gets a throw, one due at 12.5 does
    // not.
    if (dist >= DDefine::Min_Throw_Dist && player != owner && !(startTime + ownRun < ownerTime)) {
        plan.Target = owner;
        // A toss is planned from the time without recovery, as it normally cancels the catch
        // delay.
        if (dist < DDefine::Toss_Distance && !OptionFlag(Option::Flag::Disable_Toss)) {
            Setup_ExpectTime_Toss(plan, startPos, target, startTimeNoDelay, dist, ownerTime);
            return;
        }
        if (Setup_ExpectTime_Throw(plan, startPos, target, startTime, startTimeNoDelay, ownerTime)) return;
        if (!fromRelay && Setup_ExpectTime_Throw_ToRelay(plan, TimeExpectPerBase[static_cast<size_t>(MBaseType::Relay)],
                                                         base, target))
            return;
        // Neither a throw nor the relay works. The type was never set, so IsEmpty rejects this
        // plan although its base and target are filled in.
        return;
    }
    Setup_ExpectTime_RuntoBase(plan, startTime + ownRun);
}

// Handles a holder who is himself the owner of the base. True means the plan is settled, even if
// it was left empty; false sends the caller on, and as thrower and owner are the same man, that
// ends in a run to the base.
bool DTimeExpectManager::ExpectTime_BaseOwner(DBaseDefenseTimeInfo& plan, MBaseType base, float startTime) {
    DPlayer* holder = plan.Player.Get();
    const auto tagPlan = [&] {
        plan.Base = base;
        plan.StartTime = plan.ActionStartTime = startTime;
        plan.ReachTime = DDefine::Default_Tag_Ready_Time;
        plan.Type = DefState::Tag;
        return true;
    };
    switch (holder->GetState()) {
    case DefState::CatcherCatch:
    case DefState::HaveBall:
        // Too far from the base to tag there, so he first walks the ball over. The tag stays on
        // record through RunForTag.
        if (plan.tagNeed && Vector3::Distance(holder->GetFootStepPos(), Utility::GetBasePos(base)) > DDefine::Default_Tag_Dist) {
            plan.Target = holder;
            plan.Base = base;
            plan.StartTime = plan.ActionStartTime = startTime;
            plan.ReachTime = DFieldFormationFunction::Calc_WalkBaseCover(holder->GetFootStepPos(), Utility::GetBasePos(base));
            plan.RunForTag = true;
            plan.Type = DefState::RunToBase;
            return true;
        }
        return tagPlan();
    case DefState::RunToBase: {
        // He is already running the ball to a base: to this one the plan holds that run's arrival;
        // any other base stays unplanned.
        const DRunToBaseManager* run = dManager ? dManager->RUN_TO_BASE_MANAGER() : nullptr;
        if (run && run->SetupDone && run->Player() == holder && run->Base() == base) {
            plan.Target = holder;
            plan.Base = base;
            plan.StartTime = plan.ActionStartTime = run->Info.StartTime;
            // ReachTime is a length counted from StartTime, so the run's arrival on the clock is
            // converted.
            plan.ReachTime = run->Info.Time - run->Info.StartTime;
            plan.RunForTag = plan.tagNeed;
            plan.Type = DefState::RunToBase;
        }
        return true;
    }
    case DefState::ThrowCatch: {
        const DThrowCatchManager* tc = dManager ? dManager->THROW_CATCH_MANAGER() : nullptr;
        // He can tag at once only if the throw comes to him on a base. A throw caught elsewhere
        // leaves him to run there.
        if (tc && IsBase(tc->Base()) && tc->Info.OnBaseCatch) return tagPlan();
        return false;
    }
    default: return false;
    }
}

void DTimeExpectManager::Setup_ExpectTime_Toss(DBaseDefenseTimeInfo& plan, Vector3 startPos, Vector3 target,
                                               float startTime, float dist, float ownerTime) {
    // The clamp is needed because a late receiver can bring a toss here from beyond Toss_Distance.
    // Halfway between the two distances gives a ratio of 0.5 and the middle flight time.
    const float ratio = std::clamp((dist - DDefine::Min_Throw_Dist) / (DDefine::Toss_Distance - DDefine::Min_Throw_Dist),
                                   0.0f, 1.0f);
    const float t = DDefine::Toss_ThrowTime_Min + (DDefine::Toss_ThrowTime_Max - DDefine::Toss_ThrowTime_Min) * ratio;
    plan.StartTime = startTime;
    plan.ActionStartTime = startTime + DDefine::Toss_Motion_Time;
    // If the ball arrives after the receiver is set, the ball's own time counts. Otherwise the
    // plan stretches to his arrival and he takes the toss on the run. From 10.0 with a motion of
    // 0.3 and a flight of 0.5 the ball is there at 10.8: a receiver set by 10.6 gives 0.8, one
    // arriving at 11.2 gives 1.2.
    if (startTime + DDefine::Toss_Motion_Time + t > ownerTime + DDefine::Throw_Catch_Motion_Time) {
        plan.ReachTime = DDefine::Toss_Motion_Time + t;
    } else {
        plan.ReachTime = ownerTime - plan.StartTime;
        plan.ThrowTargetRunCatch = true;
    }
    plan.Type = DefState::Throw;
    plan.Toss = true;
    plan.CancelDelay = true;
    if (plan.PlayerOnDivingCatch) {
        float angle = 0.0f;
        DThrowFunc::ThrowAngle(plan.Player.Get(), plan.RunCatchMoveVector, target, angle);
        plan.throwLRAngle = angle;
        // Off a dive the catch delay is cancelled only if a toss is possible from that motion.
        if (!DThrowFunc::DivingTossPossible(plan.Player.Get(), plan.RunCatchMoveVector, startPos, target, angle))
            plan.CancelDelay = false;
    }
}

namespace {

// A throw's plan in seconds on the defence clock: the start, the throw motion's length, the
// arrival at the target and the flight.
struct ThrowTiming {
    // The start and reach fields are clock times, motion and flight are lengths. Nothing keeps
    // them in step by itself, so code that moves the start or the motion must also settle the
    // arrival.
    float start;
    float motion;
    float reach;
    float flight;
};

// A running or diving catch may throw at once: the throw angle, and no catch delay when the
// throw is possible from that motion.
void SetupSpecialThrow(DBaseDefenseTimeInfo& plan, Vector3 startPos, Vector3 target) {
    DPlayer* thrower = plan.Player.Get();
    float angle = 0.0f;
    // A running catch takes precedence if both marks are set. CancelDelay is only ever raised
    // here; when the throw is not possible, it keeps its value.
    if (plan.PlayerOnRunningCatch) {
        DThrowFunc::ThrowAngle(thrower, plan.RunCatchMoveVector, target, angle);
        plan.throwLRAngle = angle;
        if (DThrowFunc::RunningThrowPossible(thrower, plan.RunCatchMoveVector, startPos, target, angle))
            plan.CancelDelay = true;
    } else if (plan.PlayerOnDivingCatch) {
        DThrowFunc::ThrowAngle(thrower, plan.RunCatchMoveVector, target, angle);
        plan.throwLRAngle = angle;
        if (DThrowFunc::DivingThrowPossible(thrower, plan.RunCatchMoveVector, startPos, target, angle))
            plan.CancelDelay = true;
    }
}

// A long outfield throw may go off target, an infielder's may be wild; a throw that is neither
// may bounce once.
void SetupThrowError(DBaseDefenseTimeInfo& plan, bool infielder, float dist) {
    DPlayer* thrower = plan.Player.Get();
    const auto oneBound = [&] {
        // Compares the chance with a whole-number draw from 0 upwards, so a chance of 5 passes on
        // draws 0 to 4.
        if (DDefine::OneBound_Probability > static_cast<float>(engine::Random::Range(0, 100))) plan.ThrowBound = true;
    };
    // Short outfield throws and a pitcher's hold throws fall through both branches and get neither
    // an error nor a bounce.
    if (!infielder && dist > DDefine::Outfielder_Throw_NotPerfect_Dist) {
        if (DPlayerFunc::IsOutfielderThrow_OffTarget(thrower))
            plan.ThrowError = true;
        else
            oneBound();
    } else if (infielder && !plan.Hold) {
        if (DPlayerFunc::IsThrowError(thrower)) {
            plan.ThrowError = true;
            // A wild throw waits out the full catch delay. This takes effect because the start
            // time is picked only after this function has run.
            plan.CancelDelay = false;
        } else {
            oneBound();
        }
    }
}

// An easy throw to first: a shorter motion for the pitcher, the third baseman and the shortstop,
// else the common one, when it makes the play.
void SetupEasyThrowToFirst(DBaseDefenseTimeInfo& plan, Vector3 startPos, Vector3 target, float now,
                           ThrowTiming& timing) {
    DPlayer* thrower = plan.Player.Get();
    const E_PLAYER_POSITION role = thrower->DefenseRole();
    float throwTime = 0.0f;
    float total = 0.0f;
    // The timing changes only when the check succeeds, so a failed try leaves the ordinary throw
    // as it was. The total counts from now, hence the added clock time for the arrival.
    const auto check = [&](float motion, bool& flag) {
        if (DTimeExpectFunc::EasyThrowCheck(thrower, plan.Base, now, timing.start, motion, startPos, target, throwTime,
                                            total)) {
            flag = true;
            timing.motion = motion;
            timing.reach = total + now;
        }
    };
    if (role == E_PLAYER_POSITION::ePP_P)
        check(DDefine::Easy_To_1B_P_MotionTime, plan.easyTo1B_P);
    else if (role == E_PLAYER_POSITION::ePP_3B || role == E_PLAYER_POSITION::ePP_SS)
        check(DDefine::Easy_To_1B_3B_SS_MotionTime, plan.easyTo1B_SS_3B);
    // The common motion is also tried for the pitcher, third baseman and shortstop when their own
    // shorter one did not make the play.
    if (!plan.easyTo1B_P && !plan.easyTo1B_SS_3B) check(DDefine::Easy_To_1B_Common_MotionTime, plan.easyTo1B_Common);
}

// The receiver gets to the target after the throw would: no error, and the throw waits for him
// or he runs onto it. False when a toss serves instead.
bool SetupLateReceiver(DBaseDefenseTimeInfo& plan, float startTime, float dist, float ownerTime, ThrowTiming& timing) {
    plan.ThrowError = false;
    plan.ThrowBound = false;
    // How long the receiver still needs once the ball has left the hand at the earliest release.
    const float spare = ownerTime - timing.start - timing.motion;
    if (spare > 1.0f) {
        plan.CancelDelay = false;
        plan.ThrowTargetRunCatch = true;
        // Delays the start so that the ball is in the air for 2 seconds at most. With the receiver
        // due at 15.0, a start at 10.0 and a motion of 0.5, the spare time is 4.5; the start moves
        // to 12.5, and the ball flies from 13.0 to 15.0.
        if (spare > 2.0f) timing.start = ownerTime - (timing.motion + 2.0f);
        timing.reach = ownerTime;
    } else if (dist < DDefine::Toss_Distance_Max_BasePlayerLate) {
        return false;
    } else {
        // With little time to spare, the receiver takes the ball standing. The start is counted
        // back from the moment he is set: due at 12.0 with a catch motion of 0.2, a motion of 0.5
        // and a flight of 1.3, the throw starts at 10.4.
        plan.CancelDelay = false;
        plan.ThrowTargetRunCatch = false;
        timing.reach = ownerTime + DDefine::Throw_Catch_Motion_Time;
        timing.start = timing.reach - (timing.motion + timing.flight);
    }
    plan.FrontDelay = timing.start - startTime;
    // A hold throw, or the option against running catches, replaces the timing above with a
    // standing catch, so FrontDelay has to be worked out again.
    if (plan.Hold || OptionFlag(Option::Flag::Disable_RunCatch)) {
        plan.ThrowTargetRunCatch = false;
        timing.reach = ownerTime + DDefine::Throw_Catch_Motion_Time;
        timing.start = timing.reach - (timing.motion + timing.flight);
        plan.FrontDelay = timing.start - startTime;
    }
    return true;
}

} // namespace

// Plans a direct throw, or returns false when it is out of range so that the caller can try the
// relay. The error draw must come before the start is picked, since it can take back a cancelled
// catch delay, and the easy throw must come before the late-receiver test, which needs the final
// arrival.
bool DTimeExpectManager::Setup_ExpectTime_Throw(DBaseDefenseTimeInfo& plan, Vector3 startPos, Vector3 target,
                                                float startTime, float startTimeNoDelay, float ownerTime) {
    DPlayer* thrower = plan.Player.Get();
    const bool infielder = thrower->isInfielder();
    const float dist = Vector3::Distance(startPos, target);
    if (!infielder && IsBase(plan.Base) && dist > DDefine::Throw_Tough_Max_Dist) return false;
    float flight = 0.0f;
    if (!DThrowFunc::CalcThrowTime(thrower, startPos, target, plan.Base, flight)) return false;
    if (!OptionFlag(Option::Flag::Disable_SpecialThrow)) SetupSpecialThrow(plan, startPos, target);
    if (!OptionFlag(Option::Flag::Disable_ThrowError)) SetupThrowError(plan, infielder, dist);

    ThrowTiming timing{};
    // A cancelled delay lets the throw start shortly after the catch, but never later than the
    // normal start. With a normal start at 12.6, a catch at 12.0 and a minimum delay of 0.1, it
    // starts at 12.1.
    timing.start = plan.CancelDelay ? std::min(startTime, startTimeNoDelay + DDefine::Minimum_Catch_Delay) : startTime;
    timing.motion = infielder ? DDefine::General_Throw_Time_Infield : DDefine::General_Throw_Time;
    timing.reach = timing.start + timing.motion + flight;
    timing.flight = flight;
    if (plan.Base == MBaseType::Base1 && dManager)
        SetupEasyThrowToFirst(plan, startPos, target, dManager->CurTime, timing);
    // The receiver would arrive after the ball. A false answer means he is close enough for a
    // toss, which replans the timing from the normal start.
    if (ownerTime > timing.reach && !SetupLateReceiver(plan, startTime, dist, ownerTime, timing)) {
        Setup_ExpectTime_Toss(plan, startPos, target, startTime, dist, ownerTime);
        return true;
    }
    plan.StartTime = timing.start;
    plan.ActionStartTime = timing.start + timing.motion;
    // The length covers motion and flight together; DThrowManager::Setup takes the motion off
    // again through ActionStartTime.
    plan.ReachTime = timing.reach - timing.start;
    plan.Type = DefState::Throw;
    // A juggle changes only the plan's base. The plan keeps its slot, type and times, so the
    // selection still weighs it for the base it was made for.
    if (!plan.Hold && !plan.CatcherStealThrow && !OptionFlag(Option::Flag::Disable_Juggle) &&
        DPlayerFunc::IsJuggle(thrower))
        plan.Base = MBaseType::Juggle;
    return true;
}

// Lets an outfielder reach a distant base through the relay man by copying the relay plan's first
// leg and adding an estimate of the second. The address test stops the relay slot from being
// copied onto itself.
bool DTimeExpectManager::Setup_ExpectTime_Throw_ToRelay(DBaseDefenseTimeInfo& plan, const DBaseDefenseTimeInfo& relay,
                                                        MBaseType targetBase, Vector3 target) {
    if (!plan.Player || plan.Player->isInfielder() || !relay.Target || &plan == &relay) return false;
    plan.Base = MBaseType::Relay;
    plan.Type = DefState::ThrowToRelay;
    plan.StartTime = relay.StartTime;
    plan.ActionStartTime = relay.ActionStartTime;
    plan.FrontDelay = relay.FrontDelay;
    plan.ReachTime = relay.ReachTime;
    plan.Target = relay.Target;
    float t = 0.0f;
    if (DThrowFunc::CalcThrowTime(relay.Target.Get(), relay.Target->GetFootStepPos(), target, targetBase, t))
        plan.RelayExpectTime = plan.StartTime + plan.ReachTime + t + DDefine::General_Throw_Time_Infield +
                               DDefine::Minimum_Catch_Delay;
    else
        plan.RelayExpectTime = kMaxFloat;
    return true;
}

// The holder is his own target, and the arrival comes in as a clock time, so the start is taken
// off to get the length.
void DTimeExpectManager::Setup_ExpectTime_RuntoBase(DBaseDefenseTimeInfo& plan, float arrival) {
    plan.Target = plan.Player;
    plan.ActionStartTime = plan.StartTime;
    plan.ReachTime = arrival - plan.StartTime;
    plan.RunForTag = plan.tagNeed;
    plan.Type = DefState::RunToBase;
}

DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType base) {
    const int i = static_cast<int>(base);
    // Bases outside the five slots give null, which IsEmpty treats like an empty plan.
    if (i < 1 || i > 5) return nullptr;
    return &TimeExpectPerBase[static_cast<size_t>(i)];
}

const DBaseDefenseTimeInfo* DTimeExpectManager::GetExpectDefense(MBaseType base) const {
    const int i = static_cast<int>(base);
    if (i < 1 || i > 5) return nullptr;
    return &TimeExpectPerBase[static_cast<size_t>(i)];
}

float DTimeExpectManager::GetExpectTime(MBaseType base) const {
    const DBaseDefenseTimeInfo* plan = GetExpectDefense(base);
    return plan ? plan->GetReachTime(0.0f) : kMaxFloat;
}

// An empty plan (no owner, or nothing the holder can do there) answers the largest float: the
// base is not reachable rather than reachable at once.
float DTimeExpectManager::GetExpectTimeFromNow(MBaseType base, bool runnerForce) const {
    const DBaseDefenseTimeInfo* plan = GetExpectDefense(base);
    if (IsEmpty(plan) || !dManager) return kMaxFloat;
    float now = dManager->CurTime;
    const DHitCatchManager* hit = dManager->HIT_CATCH_MANAGER();
    // While a fly ball is still in the air no play can begin, so the time is counted from the
    // catch at the earliest.
    if (hit && hit->SetupDone && !hit->PlayDone && hit->GetCatchInfo() && hit->GetCatchInfo()->IsFly)
        now = std::max(now, hit->Time());
    if (plan->Type == DefState::ThrowToRelay) return plan->GetRelayExpectTimeFromNow(now, runnerForce);
    return plan->GetReachTimeFromNow(now, runnerForce);
}

// Tries the plays from the most specific to the general one; the first that answers wins. Null
// means no throw for now, either because nothing can be made or because waiting is better. It also
// changes state: BestDefense, the margin and the double-play fields are updated on the way.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_Situation(bool userControl, MBaseType userBase,
                                                                      bool errorCheck) {
    // With the margin at 0, CheckBestDefenseBase can yield no near-miss candidate, so an error
    // check accepts only plays that beat the runner outright.
    tightTargetMargin = errorCheck ? 0.0f : DDefine::Defense_Tight_Margin;
    BestDefense = MBaseType::None;
    if (OutCount() >= 3 || !dManager) return nullptr;
    const float now = dManager->CurTime;
    if (userControl && IsBase(userBase))
        if (DBaseDefenseTimeInfo* plan = SelectUserTag(userBase, now)) return plan;
    const bool stealPlay = StealOrHoldOrWildPitch();
    // In a steal, hold or wild pitch the outs at first and the double play are skipped.
    if (stealPlay && errorCheck) return SelectBestDefense_General();
    if (!stealPlay) {
        if (DBaseDefenseTimeInfo* plan = SelectOutAtFirst(now)) return plan;
        if (DBaseDefenseTimeInfo* plan = SelectDoublePlay(now)) return plan;
        // An error check goes straight to the general choice and ignores both the waiting rule and
        // the last-runner plays.
        if (errorCheck) return SelectBestDefense_General();
        if (CheckWaitForFakeRunning()) return nullptr;
    }
    if (DBaseDefenseTimeInfo* plan = SelectLastRunnerPlay(now)) return plan;
    return SelectBestDefense_General();
}

// The caller supplies the time, so the comparisons within a selection share the same now.
float DTimeExpectManager::PlanFromNow(MBaseType base, bool runnerForce, float now) const {
    const DBaseDefenseTimeInfo* plan = GetExpectDefense(base);
    return IsEmpty(plan) ? kMaxFloat : plan->GetReachTimeFromNow(now, runnerForce);
}

// The user's base, when its plan is a tag in time on a live runner who is not forced.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectUserTag(MBaseType userBase, float now) {
    const RunnerAI* r = Ahead(userBase);
    DBaseDefenseTimeInfo* plan = GetExpectDefense(userBase);
    // The margin lets a slightly late tag through. With a margin of 0.3, a runner 1.0 second away
    // and a tag taking 1.1 seconds, 1.0 is more than 0.8 and the tag is chosen.
    if (r && !r->isOut() && !r->isScore() && !r->isBaseReach() && !r->isForce() && plan && plan->Type == DefState::Tag &&
        Remain(userBase) > PlanFromNow(userBase, false, now) - tightTargetMargin) {
        BestDefense = userBase;
        return plan;
    }
    return nullptr;
}

// The third out at first by an infielder, or the second leg of a double play set up before.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectOutAtFirst(float now) {
    DBaseDefenseTimeInfo* first = GetExpectDefense(MBaseType::Base1);
    const RunnerAI* r1 = Ahead(MBaseType::Base1);
    if (OutCount() == 2 && LiveToFirst(r1) && HolderInfielder(first) && !IsEmpty(first) &&
        Remain(MBaseType::Base1) > PlanFromNow(MBaseType::Base1, r1->isForce(), now)) {
        BestDefense = MBaseType::Base1;
        return first;
    }
    // The pivot man stored with the first leg now has the ball. The mark is cleared before the
    // throw is judged, so the second leg gets one chance, even if the runner turns out to be too
    // fast.
    if (SetupDouble && first && SetupDoubleThrower == first->Player) {
        SetupDouble = false;
        SetupDoubleThrower = nullptr;
        if (LiveToFirst(r1) && !IsEmpty(first) &&
            Remain(MBaseType::Base1) > PlanFromNow(MBaseType::Base1, r1->isForce(), now)) {
            BestDefense = MBaseType::Base1;
            return first;
        }
    }
    return nullptr;
}

// A double play through `lead` and then first: both forced runners live, the first out in time
// and the relay to first in time, the pivot reckoned as he will reckon his own throw (an infielder's,
// after a caught throw's delay). `total` gets the seconds until the second out.
bool DTimeExpectManager::FindDoublePlay(MBaseType lead, float now, float& total) const {
    const RunnerAI* r1 = Ahead(MBaseType::Base1);
    const bool firstForcedLive = r1 && r1->isForce() && LiveToFirst(r1);
    const RunnerAI* r = Ahead(lead);
    const DBaseDefenseTimeInfo* plan = GetExpectDefense(lead);
    // The plan's target is the pivot man, so a plan without one cannot start a double play.
    if (!firstForcedLive || !LiveNotArrived(r) || !r->isForce() || IsEmpty(plan) || !plan->Target) return false;
    const float leg1 = PlanFromNow(lead, true, now);
    if (!(leg1 < Remain(lead))) return false;
    float t = 0.0f;
    if (!DThrowFunc::CalcThrowTime(plan->Target.Get(), Utility::GetBasePos(lead), Utility::GetBasePos(MBaseType::Base1),
                                   MBaseType::Base1, t, true))
        return false;
    // With a first leg of 1.5, a catch delay of 0.3, a motion of 0.5 and a flight of 1.2, the
    // second out takes 3.5 seconds. The batter must need longer than that.
    total = leg1 + DDefine::Throw_Catch_Delay + DDefine::General_Throw_Time_Infield + t;
    return total < Remain(MBaseType::Base1);
}

// The first leg of a double play: second to first with an out, else the quicker of the two.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectDoublePlay(float now) {
    b21Double = b41Double = false;
    double21Total = double41Total = kMaxFloat;
    b21Double = FindDoublePlay(MBaseType::Base2, now, double21Total);
    b41Double = FindDoublePlay(MBaseType::BaseH, now, double41Total);
    MBaseType chosen = MBaseType::None;
    // With an out on the board, second is preferred even when the way through home would be
    // quicker. With none out the shorter total wins: 3.4 through home beats 3.6 through second,
    // and a tie goes to second.
    if (OutCount() >= 1) {
        chosen = b21Double ? MBaseType::Base2 : (b41Double ? MBaseType::BaseH : MBaseType::None);
    } else {
        if (b41Double && (!b21Double || double41Total < double21Total))
            chosen = MBaseType::BaseH;
        else if (b21Double)
            chosen = MBaseType::Base2;
    }
    if (chosen == MBaseType::None) return nullptr;
    DBaseDefenseTimeInfo* plan = GetExpectDefense(chosen);
    // Remembers the receiver of the first leg. SelectOutAtFirst compares him with the holder in a
    // later selection and then plays on to first.
    SetupDouble = true;
    SetupDoubleThrower = plan->Target;
    BestDefense = chosen;
    return plan;
}

// The only runner left: the throw home by an infielder in time, or an infielder's tag.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectLastRunnerPlay(float now) {
    if (CheckOnlyRunnerToHomeThrow()) {
        DBaseDefenseTimeInfo* home = GetExpectDefense(MBaseType::BaseH);
        // The margin is added on the runner's side, so a positive one lets the throw go home even
        // when it would arrive a little late.
        if (HolderInfielder(home) &&
            PlanFromNow(MBaseType::BaseH, false, now) < Remain(MBaseType::BaseH) + DDefine::Defense_Tight_Margin_Home) {
            BestDefense = MBaseType::BaseH;
            return home;
        }
    }
    MBaseType tagBase = MBaseType::None;
    if (CheckOnlyRunnerTag(tagBase) && HolderInfielder(GetExpectDefense(tagBase))) {
        BestDefense = tagBase;
        return GetExpectDefense(tagBase);
    }
    return nullptr;
}

// Answers true when the ball should be held: an unforced lead runner is far from his base and
// clearly beaten, while a runner behind him could be put out as well.
bool DTimeExpectManager::CheckWaitForFakeRunning() const {
    if (!dManager) return false;
    const float now = dManager->CurTime;
    const auto fromNow = [&](MBaseType b, bool forced) {
        const DBaseDefenseTimeInfo* plan = GetExpectDefense(b);
        return IsEmpty(plan) ? kMaxFloat : plan->GetReachTimeFromNow(now, forced);
    };
    const auto wins = [&](MBaseType b, const RunnerAI* r) {
        return r && fromNow(b, r->isForce()) < Remain(b);
    };
    const RunnerAI* r1 = Ahead(MBaseType::Base1);
    const RunnerAI* r2 = Ahead(MBaseType::Base2);
    const RunnerAI* r3 = Ahead(MBaseType::Base3);
    const RunnerAI* rH = Ahead(MBaseType::BaseH);
    const auto slowLead = [&](const RunnerAI* r, MBaseType b) {
        // The lead runner must be more than 10 away and lose by over 0.25 seconds. If he needs 2.0
        // seconds, a plan of 1.7 qualifies and one of 1.8 does not. An empty plan counts as the
        // largest float and never qualifies.
        return LiveNotArrived(r) && !r->isForce() &&
               Vector3::Distance(r->FootPos(), Utility::GetBasePos(b)) > 10.0f &&
               Remain(b) > fromNow(b, false) + 0.25f;
    };
    if (slowLead(rH, MBaseType::BaseH) &&
        ((LiveToFirst(r1) && wins(MBaseType::Base1, r1)) || (LiveNotArrived(r2) && wins(MBaseType::Base2, r2))))
        return true;
    // With the lead runner going to third, only the play at first counts as the alternative; for
    // home above, both first and second do.
    return slowLead(r3, MBaseType::Base3) && LiveToFirst(r1) && wins(MBaseType::Base1, r1);
}

bool DTimeExpectManager::CheckOnlyRunnerToHomeThrow() const {
    const DBaseDefenseTimeInfo* home = GetExpectDefense(MBaseType::BaseH);
    const RunnerAI* r = Ahead(MBaseType::BaseH);
    return !IsEmpty(home) && LiveNotArrived(r) && home->Type == DefState::Throw && home->Player && !r->isForce() &&
           r->runState() == runDirection::RunToH;
}

// Looks for a single runner left in play who faces a tag by a man just catching a throw. The base
// is written only as a result and is None whenever the answer is false.
bool DTimeExpectManager::CheckOnlyRunnerTag(MBaseType& base) const {
    base = MBaseType::None;
    int count = 0;
    bool pendingTag = false;
    const auto catchingTag = [&](MBaseType b, const RunnerAI* r) {
        const DBaseDefenseTimeInfo* plan = GetExpectDefense(b);
        return plan && plan->Type == DefState::Tag && plan->Player && plan->Player->GetState() == DefState::ThrowCatch &&
               r && !r->isBaseCatchOutState();
    };
    // The runner to first only adds to the count; no tag is looked for there.
    if (LiveNotArrived(Ahead(MBaseType::Base1))) ++count;
    for (MBaseType b : {MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH}) {
        const RunnerAI* r = Ahead(b);
        if (!Alive(r)) continue;
        const bool tag = catchingTag(b, r);
        // A runner who has reached his base normally drops out, but still counts while a tag on
        // him is pending.
        if (r->isBaseReach() && !tag) continue;
        ++count;
        if (tag) {
            pendingTag = true;
            base = b;
        }
    }
    if (count == 1 && pendingTag) return true;
    // The loop may have stored a base although other runners were counted too, so it is cleared
    // again.
    base = MBaseType::None;
    return false;
}

// Sorts a base into won, close or lost. With a margin of 0.3 and a runner 2.0 seconds away, a plan
// of 1.8 sets BestDefense, one of 2.2 becomes the candidate and one of 2.4 changes nothing.
void DTimeExpectManager::CheckBestDefenseBase(MBaseType base, MBaseType& candidate, bool runnerForce) {
    const DBaseDefenseTimeInfo* plan = GetExpectDefense(base);
    if (IsEmpty(plan) || !dManager) return;
    const float r = Remain(base);
    const float p = plan->GetReachTimeFromNow(dManager->CurTime, runnerForce);
    if (r > p) BestDefense = base;
    else if (p - tightTargetMargin < r) candidate = base;
}

// Checks first, second, third and home in turn. A later base overwrites an earlier one, so of
// several plays in time, the one closest to home stands. A near miss matters only if no play is in
// time.
DBaseDefenseTimeInfo* DTimeExpectManager::SelectBestDefense_General() {
    BestDefense = MBaseType::None;
    if (OutCount() >= 3) return nullptr;
    MBaseType candidate = MBaseType::None;
    const RunnerAI* r1 = Ahead(MBaseType::Base1);
    // During a steal, hold or wild pitch, a batter still in the box is not a runner to play on.
    if (LiveToFirst(r1) && HolderInfielder(GetExpectDefense(MBaseType::Base1)) &&
        !(InBox(r1) && StealOrHoldOrWildPitch()))
        CheckBestDefenseBase(MBaseType::Base1, candidate, r1->isForce());
    for (MBaseType b : {MBaseType::Base2, MBaseType::Base3, MBaseType::BaseH}) {
        const RunnerAI* r = Ahead(b);
        if (LiveNotArrived(r)) CheckBestDefenseBase(b, candidate, r->isForce());
    }
    if (BestDefense == MBaseType::None) {
        const DBaseDefenseTimeInfo* relay = GetExpectDefense(MBaseType::Relay);
        const DPlayer* holder = relay ? relay->Player.Get() : nullptr;
        // The relay plan names no player when it was left empty, so the holder is then looked up
        // by the role that has the ball.
        if (!holder && dManager) holder = dManager->GetDPlayer(dManager->BallHavePlayer);
        const DHitCatchManager* hit = dManager ? dManager->HIT_CATCH_MANAGER() : nullptr;
        if (holder && !holder->isInfielder()) {
            // With no base to win, an outfielder sends the ball to the relay man rather than risk
            // a close play, unless the catch manager reports its end motion. An infielder tries
            // the near miss instead, if there is one.
            if (!(hit && hit->IsToEndMotion())) BestDefense = MBaseType::Relay;
        } else if (holder && candidate != MBaseType::None) {
            BestDefense = candidate;
        }
    }
    DBaseDefenseTimeInfo* plan = GetExpectDefense(BestDefense);
    // BestDefense may still name the relay when its plan is empty, so callers should go by the
    // returned pointer.
    return IsEmpty(plan) ? nullptr : plan;
}

} // namespace Vark::Mechanism
