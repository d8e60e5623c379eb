// The defence's plays after a catch: the base defence decision, throws and their catches, tags,
// runs to a base, missed throws, juggles and ball-round throws.
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DCatchIdleManager.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DErrorJudgeManager.h"
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchFunc.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DThrowRoundingInfo.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DUserControllManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

#include <cmath>

namespace Vark::Mechanism {

namespace {

using engine::Vector3;
using Ev = FIELD_FORMATION_EVENT;
using Behav = FIELD_FORMATION_BEHAVIOUR;
using DefState = DEFENSE_STATE_TYPE;
using Commentary = CallBackManager::SoundPlayAction::Mechanism_Commentary;
using EffectSound = CallBackManager::SoundPlayAction::Mechanism_Effect_Sound;
// Degrees in one radian. The loose-ball methods multiply atan2 results by it because they pass
// launch directions to MakeHitBall in degrees.
constexpr float kRad2Deg = 57.295776f;

// True between an action's setup and its completion. A null manager or one never set up counts as
// not pending, so callers can use this directly as a "something is under way" guard.
template <class M>
bool Pending(const M* manager) {
    return manager && manager->SetupDone && !manager->PlayDone;
}

// Without an info container the count reads 0, so the "more than two outs" guards in this code let
// play go on.
int OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info ? info->outCount : 0;
}

bool StealOrHoldOrWildPitch() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info && info->StealOrHoldOrWildPitch;
}

bool OptionFlag(Option::Flag flag) {
    const Option* option = Instance::OPTION;
    return option && option->GetFlag(flag);
}

void PlayCommentary(Commentary type) {
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->PlayCommentary(type);
}

void PlayEffectSound(EffectSound type) {
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->PlayEffectSound(type);
}

void JudgeReport(AI_REPORT report, E_PLAYER_POSITION role, MBaseType base) {
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->OnJudgeReport(report, role, base);
}

bool IsBase(MBaseType b) { return b >= MBaseType::Base1 && b <= MBaseType::BaseH; }

bool InfielderRole(E_PLAYER_POSITION role) { return role >= E_PLAYER_POSITION::ePP_P && role <= E_PLAYER_POSITION::ePP_SS; }

// No runner including the batter is alive, or exactly one is and he is the live runner heading
// for base.
bool LastRunnerHeadingFor(MBaseType base) {
    const int alive = AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter);
    if (alive == 0) return true;
    if (alive != 1) return false;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const RunnerAI* r = offense ? offense->GetRunnerAIAheadToBase(base) : nullptr;
    return r && !r->isOut() && !r->isScore();
}

// The model's forward direction when a scene object exists. Otherwise it falls back to the
// direction from the player's feet toward the world origin, so Play_Rounding still has a facing to
// measure the turn from.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Vector3() - player->GetFootStepPos()).Normalized();
}

// Drops the height so that throw directions and reach distances are measured along the ground. The
// vertical part of a throw comes from LHAngle instead.
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

} // namespace

// ---- The base defence decision ----

void DefenseManager::BaseDefense(MBaseType UserControl, MBaseType arriveBase) {
    if (!IsPlayDone(true, UserControl)) return;
    const bool automatic = UserControl == MBaseType::None;
    // The event and the time estimates below run before the control check, so a client that does
    // not control the defence still updates its formation and expected times. Decisions are made
    // after that check.
    if (automatic) fieldFormationManager->OnEvent(Ev::BaseDefenseFunction);
    DPlayer* holder = GetDPlayer(BallHavePlayer);
    timeExpectManager->ExpectTime_Simple(holder);
    if (!IsMyClientControl()) return;
    // The plans are the last holder's; with the ball loose nobody can carry them out.
    if (!holder) return;
    // Once the turn can end and a first defence has been made, automatic calls stop here. A base
    // named by the user is allowed through and sets the flag, which opens this gate for later
    // calls, including automatic ones.
    if (Utility::IsEnableTurnEnd(false) && FirstDefenseAfterCatchDone && !EndSituationOneMoreThrow) {
        if (automatic) return;
        EndSituationOneMoreThrow = true;
    }
    // Starting a play while a throw or run is pending would overwrite the manager state that its
    // scheduled callbacks still read, so the decision waits until that action sets PlayDone.
    if (OutCount() > 2 || Pending(throwManager.get()) || Pending(runToBaseManager.get())) return;
    if (throwCatchManager->SetupDone && throwCatchManager->Info.isRounding) {
        if (automatic || !EndSituationOneMoreThrow || !DInvokeManager::IsInvoking("OnThrowBallStart")) return;
    }
    // The extra throw is narrow: the plan for the named base must be a plain throw by an
    // infielder, and relay is refused. A request that does not fit is dropped here and does not
    // fall through to the best-plan selection.
    if (EndSituationOneMoreThrow && !automatic) {
        DBaseDefenseTimeInfo* entry = timeExpectManager->GetExpectDefense(UserControl);
        if (entry && entry->Type == DefState::Throw && entry->Player && UserControl != MBaseType::Relay &&
            entry->Player->isInfielder())
            Play_Throw(entry);
        return;
    }
    // The best plan is worked out even when a user controls the defence, because a tag takes
    // priority over a chosen base. If the tag cannot be set up, the plan is cleared and the choice
    // below decides, or the holder keeps the ball.
    DBaseDefenseTimeInfo* entry = timeExpectManager->SelectBestDefense_Situation(IsPlayerControl(), arriveBase, false);
    if (entry && entry->Type == DefState::Tag) {
        if (BaseTagDefense(entry)) return;
        entry = nullptr;
    }
    MBaseType choice = UserControl;
    // With user control, an automatic call spends the reserved base and clears it so that it
    // serves once. With Base2 reserved, choice becomes Base2 and its plan is fetched below. With
    // nothing reserved the holder simply keeps the ball, and the best plan is not played for him.
    if (IsPlayerControl() && automatic) {
        choice = userControlManager->ReservedBase;
        userControlManager->ReservedBase = MBaseType::None;
        if (choice == MBaseType::None) {
            if (holder) holder->SetState(DefState::HaveBall);
            return;
        }
    }
    // A chosen base replaces the best plan. Relay is refused when the holder is in the
    // pitcher-to-shortstop range, and a plan of type None is treated as no plan, which leads to
    // the idle branch.
    if (choice != MBaseType::None) {
        if (choice == MBaseType::Relay && InfielderRole(BallHavePlayer)) return;
        entry = timeExpectManager->GetExpectDefense(choice);
        if (entry && entry->Type == DefState::None) entry = nullptr;
    }
    if (!entry) {
        if (holder) {
            holder->SetState(DefState::HaveBall);
            catchIdleManager->Setup(holder);
        }
        return;
    }
    switch (entry->Type) {
    case DefState::Throw:
    case DefState::ThrowToRelay: Play_Throw(entry); break;
    // The run is set up, its callbacks are scheduled and the formation is told, in that order. The
    // network message goes out only if the setup succeeded, since Info describes the run being
    // sent.
    case DefState::RunToBase:
        runToBaseManager->Setup(entry, CurTime);
        RunToBase_Action();
        fieldFormationManager->OnEvent(Ev::Defender_Run_To_Base);
        if (runToBaseManager->SetupDone)
            if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
                callback->OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(runToBaseManager->Info);
        break;
    default: break;
    }
}

// Lets a throw start before the catch motion has ended. It repeats the guards of BaseDefense, but
// it acts only on a plain throw whose plan allows the delay to be cancelled. In other cases
// nothing changes and the normal end of the catch decides.
void DefenseManager::BaseDefenseBeforeCatchDelay() {
    timeExpectManager->ExpectTime_Simple(GetDPlayer(BallHavePlayer));
    if (!IsMyClientControl()) return;
    if ((Utility::IsEnableTurnEnd(false) && FirstDefenseAfterCatchDone) || OutCount() > 2 ||
        Pending(throwManager.get()) || Pending(runToBaseManager.get()) ||
        (throwCatchManager->SetupDone && throwCatchManager->Info.isRounding))
        return;
    DBaseDefenseTimeInfo* entry = nullptr;
    // The reservation is only read here. It is cleared further down once the throw is certain, so
    // a reserved base whose plan cannot cancel the delay is still there for BaseDefense.
    if (IsPlayerControl()) {
        if (userControlManager->ReservedBase == MBaseType::None) return;
        entry = timeExpectManager->GetExpectDefense(userControlManager->ReservedBase);
    } else {
        entry = timeExpectManager->SelectBestDefense_Situation(false, MBaseType::None, false);
    }
    if (!entry || entry->Type != DefState::Throw || !entry->CancelDelay) return;
    userControlManager->ReservedBase = MBaseType::None;
    // The catch is closed by hand and its end callback removed. Left in the queue, OnHitCatchEnd
    // would still fire after the throw had begun.
    hitCatchManager->PlayDone = true;
    DInvokeManager::RemoveInvoke("OnHitCatchEnd");
    Play_Throw(entry);
}

// ---- Throws ----

void DefenseManager::Play_Throw(DBaseDefenseTimeInfo* SelectedBaseDefense) {
    if (!SelectedBaseDefense) return;
    // False keeps CancelTag from calling BaseDefense, which could pick a second play in the middle
    // of starting this one.
    if (Pending(tagManager.get())) CancelTag(false);
    // A juggle travels as an ordinary plan with Juggle in its Base field. It branches off before
    // the throw setup because it has its own setup, timers and callbacks.
    if (SelectedBaseDefense->Base == MBaseType::Juggle) {
        Play_Throw_Juggle(SelectedBaseDefense);
        return;
    }
    // The player who was waiting for a ball-round throw drops his ready pose. This has to happen
    // before throwCatchManager is set up again below, while Player() still refers to him.
    if (throwCatchManager->SetupDone && throwCatchManager->Info.isRounding && throwCatchManager->Player())
        throwCatchManager->Player()->RemoveActAnimation("RoundingReady");
    // Base values ordered before Relay are caught on the base. Relay and the values after it are
    // not.
    const bool onBase = SelectedBaseDefense->Base < MBaseType::Relay;
    throwManager->Setup(SelectedBaseDefense, CurTime, onBase);
    if (!throwManager->SetupDone) return;
    // The plan was an estimate. Its reach and action times are replaced with those of the chosen
    // throwing motion before the same plan is handed to the catch setup, so thrower and receiver
    // work from one timing.
    SelectedBaseDefense->SetReachTime(throwManager->Calc_RealReachTime(throwManager->Info.Time));
    SelectedBaseDefense->SetActionStartTime(throwManager->Info.BallStartTime);
    Throw_Action();
    const bool toEndMotion = LastRunnerHeadingFor(SelectedBaseDefense->Base);
    throwCatchManager->Setup(SelectedBaseDefense, CurTime, onBase, SelectedBaseDefense->ThrowError, toEndMotion,
                             throwManager->Info.Toss);
    fieldFormationManager->OnEvent(Ev::Throw_Decision);
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
        callback->OnSend_N_MATCH_DEFENDER_THROW(throwManager->Info, throwCatchManager->Info);
}

// Schedules the two halves of a throw, motion and ball release, after removing those of an earlier
// throw. At CurTime 11.8, with Time 12.0 and BallStartTime 12.4, the motion starts in 0.2 s and
// the ball leaves in 0.6 s. If Time has already passed, the motion starts at once.
void DefenseManager::Throw_Action() {
    DInvokeManager::RemoveInvoke("OnThrowMotionStart");
    DInvokeManager::RemoveInvoke("OnThrowBallStart");
    if (!throwManager->SetupDone) return;
    DPlayer* thrower = throwManager->Player();
    if (thrower) fieldFormationManager->RemoveReserveFormationBehaviour(thrower, CurTime, false);
    actManager->ThrowAct(&throwManager->Info);
    if (throwManager->Info.Time <= CurTime) OnThrowMotionStart();
    else DInvokeManager::Invoke("OnThrowMotionStart", [this] { OnThrowMotionStart(); }, throwManager->Info.Time - CurTime);
    DInvokeManager::Invoke("OnThrowBallStart", [this] { OnThrowBallStart(); }, throwManager->Info.BallStartTime - CurTime);
    // Play_Rounding reads this right after Throw_Action to time the receiver's side of a
    // ball-round throw.
    InvokedThrowStartTIme = throwManager->Info.BallStartTime;
}

void DefenseManager::OnThrowMotionStart() {
    // The callback may arrive after the throw is over or without a thrower. OnThrowBallStart sets
    // PlayDone, so a late motion start does nothing.
    if (!throwManager->SetupDone || throwManager->PlayDone || !throwManager->Player()) return;
    const DThrowInfo& info = throwManager->Info;
    if (info.Hold) PlayCommentary(Commentary::Hold);
    else if (!info.isRounding) PlayCommentary(Commentary::Throw);
    if (throwManager->isAttachBall())
        AttachBall(info.Player->DefenseRole(), throwManager->isGloveThrow() ? BallAttachType::Glove : BallAttachType::Hand);
    // The sound leads the release by a quarter of a second: with 0.6 s left until the ball leaves,
    // it plays after 0.35 s. Tosses are silent.
    if (!info.Toss)
        DInvokeManager::Invoke("ThrowSound", [this] { ThrowSound(); }, info.BallStartTime - CurTime - 0.25f);
}

void DefenseManager::ThrowSound() { PlayEffectSound(EffectSound::DefenseThrow); }

void DefenseManager::OnAfterThrow() { fieldFormationManager->OnEvent(Ev::Throw_Ball_After); }

namespace {

// A throw on its way: from where, along which ground direction, how long it flies and when the
// receiver gets it.
struct ThrowRelease {
    Vector3 start;
    Vector3 dir;
    // Estimated seconds to the target. ThrowCatchDelay falls back on it when the ball path gives
    // no usable time.
    float flight = 0.0f;
    float catchDelay = 0.0f;
    bool airResist = true;
};

// A throw out of a hold: the runners go.
void ReleaseHoldRunners() {
    if (InfoContainer* container = Instance::INFO_CONTAINER) container->RunnerHoldDelay = 0.0f;
    if (EventManager* events = Instance::EVENT_MANAGER)
        events->OnEvent_Offense(OFFENSE_EVENT_TYPE::PitcherThrowMotionStart, 1);
    AIFunc::OnHold_RunnerRun();
}

// The throw's speed and height: an even-speed lob for a rounding throw, a toss or a run catch,
// else a flight with air resistance to the receiver's base point.
void PlanThrowFlight(DefenseManager& defense, ThrowRelease& release) {
    DThrowManager& thrower = *defense.THROW_MANAGER();
    DThrowInfo& info = thrower.Info;
    const DThrowCatchInfo& catchInfo = defense.THROW_CATCH_MANAGER()->Info;
    DPlayer* receiver = defense.THROW_CATCH_MANAGER()->Player();
    if (info.isRounding || info.Toss || catchInfo.RunCatch) {
        // The catch height constant is in centimetres and is divided by 100 to match the
        // metre-based positions.
        thrower.CalcDetailEvenSpeed(release.flight, release.start, info.TargetPos,
                                    DDefine::Waist_Hight_Catch_Height / 100.0f);
        release.airResist = false;
        return;
    }
    // A receiver approaching or waiting at a base may be heading for a spot beside it. The throw
    // is then aimed at the end position of his behaviour, where he will stand, not at the base
    // point itself.
    if (info.OnBaseCatch && receiver) {
        const DFieldFormationBehaviour* behav = defense.FIELD_FORMATION_MANAGER()->GetFormationBehaviour(receiver);
        if (behav && (behav->actionType == Behav::Approching_Base || behav->actionType == Behav::Base_Ready_Throw ||
                      behav->actionType == Behav::Base_Hold_Ready))
            info.TargetPos = behav->endPos;
    }
    const bool onBase = info.OnBaseCatch;
    // The end point is the behaviour's; CalcDetail must not move it back to the base.
    if (onBase && receiver && info.TargetPos != Utility::GetBasePos(info.TargetBase)) info.OnBaseCatch = false;
    thrower.CalcDetail(release.flight, release.start, -1.0f, -1.0f);
    // The flag was cleared only for the calculation. It is put back because
    // AdjustThrowToCatchMotion saves and restores it again, and the throw is still one made to a
    // base.
    info.OnBaseCatch = onBase;
}

// Seconds until the throw is `reach` metres out: along the ball path, or the flight time when
// the path never gets there; the planned catch time when the game runs too fast to follow it.
float ThrowCatchDelay(const DefenseManager& defense, const ThrowRelease& release, float reach) {
    if (engine::Time::TimeScale() > DDefine::Too_Fast_Timescale_Standard)
        return defense.THROW_CATCH_MANAGER()->Time() - defense.CurTime;
    const BallPhysics* ball = defense.Ball();
    const float z = ball ? ball->GetZPosTime(reach) : -1.0f;
    return z > 0.0f ? z : std::max(0.0f, release.flight);
}

// The direction is normalised, so only its heading counts. Speed and LHAngle come from Info, so
// the flight has to be calculated before this call.
void MakeThrowBall(DefenseManager& defense, const ThrowRelease& release, bool airResist) {
    const DThrowInfo& info = defense.THROW_MANAGER()->Info;
    defense.BALL_MANAGER()->MakeThrowBall(release.start, release.dir.Normalized(), info.LHAngle, info.Speed * 0.145f,
                                          airResist);
}

// The receiver's catch, or his miss, `delay` seconds ahead; a wide or missed throw is not
// caught on the base.
void ScheduleThrowCatch(DefenseManager& defense, float delay) {
    DefenseManager* self = &defense;
    const DThrowInfo& info = defense.THROW_MANAGER()->Info;
    DThrowCatchInfo& catchInfo = defense.THROW_CATCH_MANAGER()->Info;
    DInvokeManager::Invoke(
        "OnThrowCatch", [self] { self->OnThrowCatch(); }, delay);
    catchInfo.throwWide = info.throwWide;
    if (info.throwWide) catchInfo.OnBaseCatch = false;
    if (catchInfo.catchMiss) {
        catchInfo.throwWide = false;
        catchInfo.OnBaseCatch = false;
        DInvokeManager::RemoveInvoke("OnThrowCatch");
        DInvokeManager::Invoke(
            "OnThrowCatchMiss", [self] { self->OnThrowCatchMiss(); }, delay);
    }
}

// The receiver's catch motion moves the catch point: the throw is made again toward it.
void AdjustThrowToCatchMotion(DefenseManager& defense, ThrowRelease& release, const DThrowCatchMotionInfo& motion) {
    DThrowManager& thrower = *defense.THROW_MANAGER();
    DThrowCatchManager& catcher = *defense.THROW_CATCH_MANAGER();
    DThrowInfo& info = thrower.Info;
    const DPlayer* receiver = catcher.Player();
    // Motion offsets are given for a right-handed player and mirrored for a left-handed one: an
    // XAdjust of 0.3 becomes -0.3.
    const float x = receiver->isLeftHand() ? -motion.XAdjust : motion.XAdjust;
    Vector3 target = CalculateUtility::CalcAdjustXZPosition(release.dir, info.TargetPos, x, 0.0f);
    release.dir = Ground(target) - Ground(release.start);
    // OnThrowBallStart sets the catch's action time before calling here, so this is the time left
    // until the planned catch. The remade throw is fitted to it.
    const float reachFlight = catcher.Time() - defense.CurTime;
    switch (motion.AdjustCalcType) {
    // Keeps the original air-resistance setting and moves the real target. OnBaseCatch is cleared
    // during the calculation so the moved target is kept. The new path can reach the receiver at
    // another moment, so the catch is scheduled again: at a ground distance of 30.0 with ZAdjust
    // 0.6, it comes when the ball is 29.4 out. A planned miss keeps its timer.
    case 1: {
        info.TargetPos = target;
        const bool onBase = info.OnBaseCatch;
        info.OnBaseCatch = false;
        thrower.CalcDetail(reachFlight, release.start, motion.YAdjust, motion.ZAdjust);
        info.OnBaseCatch = onBase;
        MakeThrowBall(defense, release, release.airResist);
        if (!catcher.Info.catchMiss) {
            DInvokeManager::RemoveInvoke("OnThrowCatch");
            release.catchDelay = ThrowCatchDelay(defense, release, release.dir.Magnitude() - motion.ZAdjust);
            DefenseManager* self = &defense;
            DInvokeManager::Invoke(
                "OnThrowCatch", [self] { self->OnThrowCatch(); }, release.catchDelay);
        }
        break;
    }
    // An even-speed throw over the time left, so the catch already scheduled still fits.
    // Info.TargetPos is not changed.
    case 2:
        thrower.CalcDetailEvenSpeed(reachFlight, release.start, target, motion.YAdjust);
        MakeThrowBall(defense, release, false);
        break;
    // Like the previous case, but the sideways offset is applied from the receiver's feet and not
    // from the planned target, so the direction is worked out again.
    case 3: {
        const Vector3 foot = receiver->GetFootStepPos();
        target = CalculateUtility::CalcAdjustXZPosition(release.dir, foot, x, 0.0f);
        release.dir = Ground(target) - Ground(release.start);
        thrower.CalcDetailEvenSpeed(reachFlight, release.start, target, motion.YAdjust);
        MakeThrowBall(defense, release, false);
        break;
    }
    // The ball keeps its first path, although release.dir has already been turned toward the
    // adjusted target.
    default: break;
    }
}

} // namespace

// Releases the ball: plan the flight, make the ball, read the catch time from its path, choose the
// catch motion for the height there, then possibly remake the ball to suit that motion. Each step
// uses the result of the one before, so the order matters.
void DefenseManager::OnThrowBallStart() {
    BallManager* ballManager = BALL_MANAGER();
    if (!ballManager || !throwManager->SetupDone) return;
    DThrowInfo& info = throwManager->Info;
    DThrowCatchInfo& catchInfo = throwCatchManager->Info;
    DPlayer* thrower = info.Player.Get();
    if (info.Hold) ReleaseHoldRunners();
    // These flags must be settled before ScheduleThrowCatch, which reads them to choose between
    // the catch and the miss callback.
    if (info.throwWide && thrower && thrower->isInfielder()) {
        // An infielder's wide throw bounces instead, and the receiver misses it.
        info.throwWide = false;
        info.throwBound = true;
        catchInfo.catchMiss = true;
    }
    ThrowRelease release;
    if (thrower) release.start = throwManager->isGloveThrow() ? thrower->GlovePos() : thrower->ThrowHandPos();
    DPlayer* receiver = throwCatchManager->Player();
    release.flight = throwManager->Calc_RealReachTime(CurTime);
    PlanThrowFlight(*this, release);
    release.dir = Ground(info.TargetPos) - Ground(release.start);
    MakeThrowBall(*this, release, release.airResist);
    // The receiver meets the ball an arm's length before the target, so the reach is shortened by
    // that much.
    release.catchDelay = ThrowCatchDelay(*this, release, release.dir.Magnitude() - DDefine::ArmStretchLength);
    ScheduleThrowCatch(*this, release.catchDelay);
    const BallPhysics* ball = Ball();
    const Vector3 catchPos = ball ? ball->GetPosition(release.catchDelay) : info.TargetPos;
    // The height is stored in centimetres, so a ball 1.2 m up gives 120. It has to be set before a
    // motion is selected. A run catch keeps the motion it already has.
    if (!catchInfo.RunCatch) {
        catchInfo.Height = catchPos.y * 100.0f;
        throwCatchManager->SelectMotion();
        throwCatchManager->SetupMotion();
    }
    throwCatchManager->SetActionTime(CurTime + release.catchDelay);
    if (throwCatchManager->SetupDone && receiver) {
        if (info.throwWide) fieldFormationManager->RemoveReserveFormationBehaviour(receiver, CurTime, true);
        actManager->ThrowCatchAct(&catchInfo, catchPos);
        const DThrowCatchMotionInfo* motion = catchInfo.MotionInfo;
        if (motion && motion->CatchPosAdjust) AdjustThrowToCatchMotion(*this, release, *motion);
    }
    // Stored after any adjustment, so it holds the final ground direction. OnThrowCatchMiss sends
    // a missed ball on along it.
    throwCatchManager->BallDir = Vector3(release.dir.x, 0.0f, release.dir.z);
    // From here the ball belongs to nobody. BaseDefense finds no holder and returns until
    // OnThrowCatch names the receiver.
    throwManager->PlayDone = true;
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    AIFunc::SetRunnerReachMotion(catchInfo.TargetBase);
    fieldFormationManager->OnEvent(Ev::Throw_Ball_Start);
    DInvokeManager::Invoke("OnAfterThrow", [this] { OnAfterThrow(); }, 1.0f);
    if (thrower && !thrower->isInfielder())
        if (CallBackManager* callback = Instance::CALLBACK_MANAGER) {
            callback->SetupThrowToInfieldCam(release.catchDelay);
            callback->OnSetCamTarget(ballManager->ballObject);
        }
}

// Completes a throw: the receiver becomes the holder, the base catch is reported, the end of his
// motion is chosen, and then either a ball-round throw or a new defence decision follows.
void DefenseManager::OnThrowCatch() {
    PlayEffectSound(EffectSound::DefenseCatch);
    FirstDefenseAfterCatchDone = true;
    DPlayer* receiver = throwCatchManager->Player();
    if (!receiver) {
        throwCatchManager->PlayDone = true;
        return;
    }
    const E_PLAYER_POSITION role = receiver->DefenseRole();
    SetBallHavePlayer(role);
    throwCatchManager->PlayDone = true;
    PlayReserve();
    AttachBall(role, throwCatchManager->AttachType());
    const DThrowCatchInfo& info = throwCatchManager->Info;
    const MBaseType base = info.TargetBase;
    // Sent before the outs and the live runners are read below, so an out that results from the
    // report is already counted there.
    if (IsBase(base)) JudgeReport(AI_REPORT::eAR_DEFENDER_BASE_CATCH, role, base);
    const bool b = LastRunnerHeadingFor(base);
    receiver->SetParameter("CatchEndType", 0);
    bool toEnd = false;
    bool inningEnd = false;
    // Three endings are told apart. A third out ends the inning. With no runner left to play on
    // and no tag needed, the receiver goes into his end motion. Otherwise the play continues, and
    // unless this was a ball-round throw, a receiver with a catch motion gets the follow-up act.
    if (OutCount() >= 3) {
        fieldFormationManager->OnEvent(Ev::Inning_End);
        toEnd = inningEnd = true;
    } else if (b && !info.tagNeed) {
        toEnd = true;
    } else if (info.MotionInfo && !info.isRounding) {
        receiver->SetParameter("CatchEndType", 201);
        fieldFormationManager->OnEventPlayer(Ev::Throw_Catch_End_Act, receiver, base, 0.0f);
    }
    receiver->SetParameterBool("ThrowCatchToEndMotion", toEnd);
    // Read back from the animator; one without the parameter (or none) keeps the value just set.
    bool readBack = toEnd;
    if (const engine::Ref<engine::Animator> animator = receiver->animator())
        for (const engine::AnimatorControllerParameter& parameter : animator->Parameters())
            if (parameter.name == "ThrowCatchToEndMotion") readBack = receiver->GetParameterBool("ThrowCatchToEndMotion");
    // With the batter out and the runners finished, the ball goes round the infield, unless the
    // user has a base reserved and the extra throw is still unused. In that case the flag is set,
    // so the BaseDefense call below passes its end-of-turn gate and can spend the reservation.
    if (readBack && !inningEnd && AIFunc::IsRunnerOut(E_PLAYER_POSITION::ePP_BATTER) && AIFunc::IsRunnerTurnEnd()) {
        if (EndSituationOneMoreThrow || userControlManager->ReservedBase == MBaseType::None) {
            Play_Rounding(receiver, CurTime + DDefine::Default_Rounding_Start_Delay);
            return;
        }
        EndSituationOneMoreThrow = true;
    }
    BaseDefense(MBaseType::None, base);
}

// ---- Tags ----

bool DefenseManager::BaseTagDefense(DBaseDefenseTimeInfo* entry) {
    // A false return tells BaseDefense to drop the tag and look for another plan.
    if (!tagManager->Setup(entry, CurTime)) return false;
    BallManager* ballManager = BALL_MANAGER();
    // The ball's height in centimetres, 0 without a ball manager. It is filled in before SetDetail
    // works out the details of the tag.
    tagManager->Info.Height = (ballManager ? ballManager->GetBallPos().y : 0.0f) * 100.0f;
    tagManager->SetDetail();
    if (!IsMyClientControl()) return false;
    DPlayer* tagger = tagManager->Player();
    fieldFormationManager->RemoveReserveFormationBehaviour(tagger, CurTime, false);
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
        callback->OnSend_N_MATCH_TAG(tagManager->Info, BASE_TAG_TYPE::Base_Tag_Cast);
    actManager->TagCastAct(&tagManager->Info);
    const float motionTime = tagManager->Info.motionInfo ? tagManager->Info.motionInfo->MotionTime : 0.0f;
    // The tag runs through a chain of callbacks: the cast motion here, then OnReadyTag,
    // OnTagAction and OnBaseTag. CancelTag has to remove all of the later ones.
    DInvokeManager::Invoke("OnReadyTag", [this] { OnReadyTag(); }, motionTime);
    AIFunc::SetRunnerReachMotion(tagManager->Base());
    return true;
}

void DefenseManager::OnReadyTag() {
    if (!tagManager->SetupDone || tagManager->PlayDone || !tagManager->TargetRunner()) return;
    const RunnerAI* runner = tagManager->TargetRunner();
    const float s = AIFunc::CalcRunnerSpeed(runner, true, -1);
    const float delay = tagManager->Info.motionInfo ? tagManager->Info.motionInfo->DelayTime : 0.0f;
    // Time until the tagging motion must start for the hand to arrive with the runner. If he needs
    // 1.0 s, the motion delay is 0.2 and the hand reach 0.1, the tag starts in 0.7 s and counts as
    // an out. If he needs 0.25 s the result is -0.05: the tag is made at once, but not as an out.
    // Exactly zero is also no out.
    const float t = Utility::CalcDistance_ReachTime(runner->FootPos(), Utility::GetBasePos(tagManager->Base()), s) -
                    (delay + DDefine::Tag_Hand_Reach_Time);
    tagManager->Info.TagOut = t > 0.0f;
    if (t > 0.0f) {
        tagManager->Info.Time = CurTime + t;
        DInvokeManager::Invoke("OnTagAction", [this] { OnTagAction(); }, t);
    } else {
        tagManager->Info.Time = CurTime;
        OnTagAction();
    }
}

void DefenseManager::OnTagAction() {
    actManager->TagAct(&tagManager->Info);
    const float delay = tagManager->Info.motionInfo ? tagManager->Info.motionInfo->DelayTime : 0.0f;
    // Contact comes DelayTime after the motion starts, which is the delay OnReadyTag subtracted
    // beforehand.
    DInvokeManager::Invoke("OnBaseTag", [this] { OnBaseTag(); }, delay);
}

void DefenseManager::OnBaseTag() {
    if (!IsMyClientControl()) return;
    tagManager->PlayDone = true;
    tagManager->MarkTagMade();
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
        callback->OnSend_N_MATCH_TAG(tagManager->Info, BASE_TAG_TYPE::Base_Tag_Action);
    const RunnerAI* runner = tagManager->TargetRunner();
    if (IsBase(tagManager->Base()) && runner)
        JudgeReport(AI_REPORT::eAR_DEFENDER_BASE_TAG, runner->playerRole(), tagManager->Base());
    // The outs are read after the tag has been marked and reported, so a third out made by this
    // tag ends the inning instead of starting another play.
    if (OutCount() > 2) {
        fieldFormationManager->OnEvent(Ev::Inning_End);
        return;
    }
    DPlayer* holder = GetDPlayer(BallHavePlayer);
    if (!holder) return;
    holder->SetState(DefState::HaveBall);
    bool rounding = false;
    actManager->OnTagEndAct(holder, rounding);
    // The catch delay ends at the same moment the ball-round throw is due to start, so the
    // holder's recovery and his throw line up.
    if (rounding) {
        holder->SetCatchDelayEndTime(CurTime + DDefine::Default_Rounding_Start_Delay);
        Play_Rounding(holder, CurTime + DDefine::Default_Rounding_Start_Delay);
    } else {
        BaseDefense(MBaseType::None, MBaseType::None);
    }
}

// The timers are removed on every client, including those without control, so no part of the old
// tag can still fire. The message, the state change and the next decision belong to the
// controlling client.
void DefenseManager::CancelTag(bool checkNextDefense) {
    DInvokeManager::RemoveInvoke("OnReadyTag");
    DInvokeManager::RemoveInvoke("OnTagAction");
    DInvokeManager::RemoveInvoke("OnBaseTag");
    if (!IsMyClientControl()) return;
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
        callback->OnSend_N_MATCH_TAG(tagManager->Info, BASE_TAG_TYPE::Base_Tag_Cancel);
    tagManager->PlayDone = true;
    DPlayer* tagger = tagManager->Player();
    // The tagger is reset only while he still has the ball. His catch delay is ended now so that
    // it does not hold up the next play.
    if (tagger && GetDPlayer(BallHavePlayer) == tagger) {
        tagger->SetState(DefState::HaveBall);
        tagger->SetCatchDelayEndTime(CurTime);
        tagger->SetParameter("CatchEndType", 3);
        fieldFormationManager->OnEventPlayer(Ev::Tag_End_Act, tagger, MBaseType::None, 0.0f);
    }
    // Callers that are already starting a throw or a run pass false. True asks for a new decision,
    // which is possible because PlayDone was set above.
    if (checkNextDefense) BaseDefense(MBaseType::None, MBaseType::None);
}

// ---- Runs to a base ----

void DefenseManager::RunToBase_Action() {
    if (!runToBaseManager->SetupDone) return;
    if (Pending(tagManager.get())) CancelTag(false);
    DPlayer* runner = runToBaseManager->Player();
    if (runner) fieldFormationManager->RemoveReserveFormationBehaviour(runner, CurTime, false);
    actManager->RunToBaseAct(&runToBaseManager->Info);
    const float t = runToBaseManager->Time() - CurTime;
    DInvokeManager::Invoke("OnBaseReach", [this] { OnBaseReach(); }, t);
    // The next decision comes 0.05 s after arrival: a run of 1.5 s is followed by a decision at
    // 1.55 s. OnBaseReach must run first, because BaseDefense refuses to act while the run is
    // still pending.
    DInvokeManager::Invoke("OnBaseReachNextDefense", [this] { OnBaseReachNextDefense(); }, t + 0.05f);
    AIFunc::SetRunnerReachMotion(runToBaseManager->Base());
}

void DefenseManager::OnBaseReach() {
    DPlayer* player = runToBaseManager->Player();
    if (!runToBaseManager->SetupDone || !player) return;
    FirstDefenseAfterCatchDone = true;
    if (IsBase(runToBaseManager->Base()))
        JudgeReport(AI_REPORT::eAR_DEFENDER_BASE_CATCH, player->DefenseRole(), runToBaseManager->Base());
    player->SetState(DefState::HaveBall);
    runToBaseManager->PlayDone = true;
}

void DefenseManager::OnBaseReachNextDefense() {
    if (OutCount() <= 2)
        fieldFormationManager->OnEventPlayer(Ev::Throw_Catch_End_Act, runToBaseManager->Player(), runToBaseManager->Base(),
                                             0.0f);
    else
        fieldFormationManager->OnEvent(Ev::Inning_End);
    // The base just reached is passed on so the plan selection can take it into account. After a
    // third out, BaseDefense stops at its own out check.
    BaseDefense(MBaseType::None, runToBaseManager->Base());
}

// ---- Missed throws, juggles and ball-round throws ----

void DefenseManager::OnThrowCatchMiss() {
    PlayCommentary(Commentary::Error);
    errorJudgeManager->ThrowErrorJudge(throwManager->Player(), throwManager->Info.TargetBase);
    const Vector3 p = throwManager->TargetPos();
    const Vector3 dir = throwCatchManager->BallDir;
    if (BallManager* ballManager = BALL_MANAGER()) {
        ballManager->OnLoseBall(p);
        // The missed ball carries on from the target point along the throw's ground direction. The
        // angle is measured from the z axis, so a direction of (0, 0, 1) gives 0 degrees and (1,
        // 0, 1) gives 45.
        ballManager->MakeHitBall(p, 20.0f, std::atan2(dir.x, dir.z) * kRad2Deg, 60.0f, false, 0.0f, 0.0f);
    }
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    throwCatchManager->PlayDone = true;
    // Only the formation host chooses who goes after the ball. The lines above still run
    // elsewhere, so the ball is loose there too.
    if (!fieldFormationManager->IsFormationHost()) return;
    const BallPhysics* ball = Ball();
    DPlayer* candidate = throwCatchManager->Player();
    if (!ball || !candidate) return;
    // The receiver who missed needs this long before he can move. A teammate who replaces him
    // starts with no delay.
    float delay = DDefine::ThrowLoseBallDelay;
    // Replaces the candidate only if the other player is strictly quicker. If the receiver needs
    // 1.8 s with his delay and the teammate 1.5 s, the teammate takes over and the delay becomes
    // 0. On equal times the receiver keeps the job.
    const auto compare = [&](DPlayer* alt) {
        if (!alt || alt == candidate) return false;
        if (DLoseBallCatchFunc::CalcLoseBallCatchTime(candidate, *ball, delay) >
            DLoseBallCatchFunc::CalcLoseBallCatchTime(alt, *ball, 0.0f)) {
            fieldFormationManager->RemoveReserveFormationBehaviour(alt, CurTime, true);
            candidate = alt;
            delay = 0.0f;
            return true;
        }
        return false;
    };
    // Home is shared by pitcher and catcher, second base by second baseman and shortstop. The
    // partner of the receiver is compared: if the pitcher missed at home, the catcher is tried.
    // For bases without a branch here, the receiver goes after the ball himself.
    const MBaseType base = throwCatchManager->Base();
    if (base == MBaseType::BaseH || base == MBaseType::Base2) {
        DPlayer* first = GetDPlayer(base == MBaseType::BaseH ? E_PLAYER_POSITION::ePP_P : E_PLAYER_POSITION::ePP_2B);
        DPlayer* second = GetDPlayer(base == MBaseType::BaseH ? E_PLAYER_POSITION::ePP_C : E_PLAYER_POSITION::ePP_SS);
        compare(candidate != first ? first : second);
    } else if (base == MBaseType::Base1) {
        const auto backingUp = [&](DPlayer* p) {
            if (!p || p == candidate) return false;
            const DFieldFormationBehaviour* behav = fieldFormationManager->GetFormationBehaviour(p);
            return behav && (behav->actionType == Behav::Base_BackUp_1B || behav->actionType == Behav::Base_BackUp_1B_Ready);
        };
        DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C);
        DPlayer* right = GetDPlayer(E_PLAYER_POSITION::ePP_RF);
        // A player counts as backup only while his formation behaviour is backing up first base,
        // and the catcher is asked before the right fielder. A backup who would be slower than the
        // receiver is told to stop.
        DPlayer* backup = backingUp(catcher) ? catcher : (backingUp(right) ? right : nullptr);
        if (backup && !compare(backup))
            fieldFormationManager->OnEventPlayer(Ev::BackupStop, backup, MBaseType::None, 0.0f);
    }
    loseBallCatchManager->Setup_CatchMiss(candidate, *ball, delay);
    fieldFormationManager->OnEventPlayer(Ev::Catch_Miss_CatchPlayer, candidate, MBaseType::None, delay);
    fieldFormationManager->OnEvent(Ev::Throw_Ball_Catch_Miss);
}

void DefenseManager::Play_Throw_Juggle(DBaseDefenseTimeInfo* SelectedBaseDefense) {
    if (!SelectedBaseDefense) return;
    // A juggle borrows throwManager, with the juggler as thrower, so BaseDefense sees it as a
    // pending throw and stays out until OnJuggle_Ball marks it done.
    throwManager->Setup_Juggle(SelectedBaseDefense->Player.Get(), SelectedBaseDefense->Target.Get(), SelectedBaseDefense->StartTime);
    Juggle_Action();
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
        callback->OnSend_N_MATCH_DEFENDER_THROW(throwManager->Info, throwCatchManager->Info);
}

void DefenseManager::Juggle_Action() {
    DInvokeManager::RemoveInvoke("OnThrowMotionStart");
    DInvokeManager::RemoveInvoke("OnThrowBallStart");
    DPlayer* juggler = throwManager->Player();
    if (!throwManager->SetupDone || !juggler) return;
    juggler->SetState(DefState::Juggle);
    loseBallCatchManager->SetJuggled(true);
    fieldFormationManager->RemoveReserveFormationBehaviour(juggler, throwManager->Info.Time, false);
    // The juggler is recorded as holder now because OnJuggle_Ball looks him up through
    // BallHavePlayer when the ball slips away.
    SetBallHavePlayer(juggler->DefenseRole());
    const DThrowInfo& info = throwManager->Info;
    // Three moments are taken from the throw's timing: the motion at Time, the ball coming loose
    // at BallStartTime, and the error handling at DelayEndTime.
    DInvokeManager::Invoke("OnJuggle_Motion", [this] { OnJuggle_Motion(); }, info.Time - CurTime);
    DInvokeManager::Invoke("OnJuggle_Ball", [this] { OnJuggle_Ball(); }, info.BallStartTime - CurTime);
    DInvokeManager::Invoke("OnJuggle_Catch", [this] { OnJuggle_Catch(); }, info.DelayEndTime - CurTime);
}

void DefenseManager::OnJuggle_Motion() {
    DPlayer* juggler = throwManager->Player();
    if (!juggler) return;
    errorJudgeManager->RecordBeforeError(juggler);
    actManager->JuggleAct(juggler, CurTime, throwManager->TargetPos());
}

void DefenseManager::OnJuggle_Ball() {
    throwManager->PlayDone = true;
    DPlayer* holder = GetDPlayer(BallHavePlayer);
    if (!holder) return;
    holder->SetJuggled(true);
    const Vector3 h = holder->ThrowHandPos();
    const Vector3 v = throwManager->TargetPos() - holder->GetFootStepPos();
    // The ball springs 20 degrees off the line from his feet to the target, to opposite sides for
    // left- and right-handed players. With the target straight along z the line is 0 degrees,
    // giving 20 for a right-hander and -20 for a left-hander.
    const float lr = std::atan2(v.x, v.z) * kRad2Deg + (holder->isLeftHand() ? -20.0f : 20.0f);
    if (BallManager* ballManager = BALL_MANAGER()) {
        ballManager->OnLoseBall(h);
        ballManager->MakeHitBall(h, 20.0f, lr, 30.0f, false, 0.0f, 0.0f);
    }
    if (const BallPhysics* ball = Ball()) loseBallCatchManager->Setup_Fumble(holder, *ball);
    PlayCommentary(Commentary::Error);
}

void DefenseManager::OnJuggle_Catch() {
    // A base reserved before the fumble is forgotten, so it is not thrown to by itself once the
    // ball has been recovered.
    userControlManager->ReservedBase = MBaseType::None;
    OnHitCatchError_Action();
}

// Sends the ball round the infield after the play. It picks a receiver by the holder's position,
// sets up throw and catch, and tells the other side. OnThrowCatch can call it again for the next
// throw.
void DefenseManager::Play_Rounding(DPlayer* roundingPlayer, float StartTime) {
    if (OptionFlag(Option::Flag::Disable_Rounding) || !IsMyClientControl() || OutCount() > 2 || !roundingPlayer) return;
    // A start time already set on the player takes precedence over the one passed in.
    if (roundingPlayer->GetRoundingStartTime() > 0.0f) StartTime = roundingPlayer->GetRoundingStartTime();
    // True when the catch just made was itself part of a ball-round. It steers the next throw
    // toward the pitcher and so ends the sequence.
    const bool alreadyRounding =
        throwCatchManager->SetupDone && throwCatchManager->PlayDone && throwCatchManager->Info.isRounding;
    using Role = E_PLAYER_POSITION;
    DPlayer* first = nullptr;
    DPlayer* alternative = nullptr;
    const auto at = [this](Role role) { return GetDPlayer(role); };
    // Second baseman, shortstop and pitcher form the usual path. For example, a first baseman
    // starting the round throws to second, the second baseman then throws to the pitcher, and
    // there the round ends because first is null for a pitcher already in one.
    switch (roundingPlayer->DefenseRole()) {
    case Role::ePP_P:
        first = alreadyRounding ? nullptr : at(Role::ePP_2B);
        alternative = at(Role::ePP_SS);
        break;
    case Role::ePP_C:
        first = at(Role::ePP_P);
        alternative = at(Role::ePP_3B);
        break;
    case Role::ePP_1B:
        first = alreadyRounding ? at(Role::ePP_P) : at(Role::ePP_2B);
        alternative = at(Role::ePP_SS);
        break;
    case Role::ePP_2B:
        first = alreadyRounding ? at(Role::ePP_P) : at(Role::ePP_SS);
        alternative = at(Role::ePP_3B);
        break;
    case Role::ePP_3B:
        first = alreadyRounding ? at(Role::ePP_P) : at(Role::ePP_SS);
        alternative = at(Role::ePP_2B);
        break;
    case Role::ePP_SS:
        first = alreadyRounding ? at(Role::ePP_P) : at(Role::ePP_3B);
        alternative = at(Role::ePP_2B);
        break;
    case Role::ePP_LF:
    case Role::ePP_CF:
    case Role::ePP_RF: {
        DPlayer* ss = at(Role::ePP_SS);
        DPlayer* second = at(Role::ePP_2B);
        const Vector3 foot = roundingPlayer->GetFootStepPos();
        // An outfielder throws to the nearer middle infielder. If one is missing the other is
        // used, and on equal distances the second baseman is chosen.
        const bool ssNearer = ss && (!second || Vector3::Distance(foot, ss->GetFootStepPos()) <
                                                    Vector3::Distance(foot, second->GetFootStepPos()));
        first = ssNearer ? ss : second;
        alternative = ssNearer ? second : ss;
        break;
    }
    default: return;
    }
    // After a steal, hold or wild pitch the ball goes back to the pitcher, whatever was chosen
    // above. If he already has it, the next check ends the round.
    if (StealOrHoldOrWildPitch()) first = at(Role::ePP_P);
    if (!first || first == roundingPlayer) return;
    const Vector3 foot = roundingPlayer->GetFootStepPos();
    const auto tooClose = [&](const DPlayer* p) { return Vector3::Distance(p->GetFootStepPos(), foot) < 10.0f; };
    DPlayer* receiver = first;
    // The first choice is passed over if he is still in a motion at the start time or stands less
    // than 10 metres away. With a start at 20.0 and a motion lasting until 20.4, the alternative
    // is tried. If he is missing, is the holder or is too close as well, no throw is made.
    if (first->GetEndMotionTime() > StartTime || tooClose(first)) {
        receiver = nullptr;
        if (alternative && alternative != roundingPlayer && !tooClose(alternative)) receiver = alternative;
    }
    if (!receiver) return;
    if (alreadyRounding) {
        float angle = 0.0f;
        // On a follow-up throw, a holder with his back to the receiver gets 0.3 s more to turn, so
        // a start at 20.0 becomes 20.3. This must be done before the setup below reads StartTime.
        if (DPlayerFunc::CalcDirection_Narrow_Side(Facing(roundingPlayer), roundingPlayer->isLeftHand(),
                                                   receiver->GetFootStepPos() - foot, angle) == DEFENSE_DIRECTION::Back)
            StartTime += 0.3f;
    }
    // Throw_Action must come between the two setups: it stores the release time in
    // InvokedThrowStartTIme, which the catch setup then uses.
    throwManager->Setup_Rounding(roundingPlayer, receiver, StartTime, alreadyRounding);
    Throw_Action();
    throwCatchManager->Setup_Rounding(receiver, roundingPlayer, InvokedThrowStartTIme);
    actManager->RoundingReadyAct(StartTime, receiver, roundingPlayer);
    fieldFormationManager->RemoveReserveFormationBehaviour(roundingPlayer, throwManager->Info.Time, false);
    fieldFormationManager->RemoveReserveFormationBehaviour(receiver, throwManager->Info.Time, false);
    // Only the roles, the start time and the motion parameter are sent for a ball-round throw. The
    // parameter is 0 when no throwing motion was chosen.
    DThrowRoundingInfo rounding;
    rounding.throwPlayer = roundingPlayer->DefenseRole();
    rounding.targetPlayer = receiver->DefenseRole();
    rounding.time = StartTime;
    rounding.motionParam = throwManager->Info.MotionInfo ? throwManager->Info.MotionInfo->ParameterValue : 0;
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(rounding);
}

} // namespace Vark::Mechanism
