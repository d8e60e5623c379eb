/*
 * Runs the fielding side of a play on its own clock, CurTime, which DUpdate advances while Play is
 * set. A hit first gets a provisional catch from OnHitDefenseSetup; OnRewind then puts the
 * fielders back and starts the same catch again with its full consequences. The steps between are
 * callbacks scheduled through DInvokeManager as a stage's time minus CurTime. A catch callback
 * records who holds the ball and marks its stage played, and the play then goes on through a
 * reserved packet or BaseDefense. The stage managers share the SetupDone and PlayDone convention,
 * which decides when a play or a turn may end.
 */
#include "mechanism/fielding/DefenseManager.h"

#include "app/Log.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DCatchIdleManager.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DErrorJudgeManager.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DHitCatchFunc.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DLoseBallCatchFunc.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DUserControllManager.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/hub/MPlaySetter.h"
#include "mechanism/hub/Option.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DHitCatchMotionInfoTBL.h"
#include "tables/DefenseFormationTBL.h"

#include <cmath>
#include <limits>

namespace Vark::Mechanism {

namespace {

// Set up and not yet played out.
template <class M>
bool Pending(const M* manager) {
    return manager && manager->SetupDone && !manager->PlayDone;
}

// Without an InfoContainer the control type is None, so each of the four control queries below
// answers false.
MControlType DefenseControl() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info ? info->DefenseControlType : MControlType::None;
}

using Commentary = CallBackManager::SoundPlayAction::Mechanism_Commentary;
using EffectSound = CallBackManager::SoundPlayAction::Mechanism_Effect_Sound;
using Ev = FIELD_FORMATION_EVENT;
using engine::Vector3;

void PlayCommentary(Commentary type) {
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->PlayCommentary(type);
}

void PlayEffectSound(EffectSound type) {
    if (CallBackManager* callback = Instance::CALLBACK_MANAGER) callback->PlayEffectSound(type);
}

bool OptionFlag(Option::Flag flag) {
    const Option* option = Instance::OPTION;
    return option && option->GetFlag(flag);
}

// A missing InfoContainer reads as no outs, so a catch is then never treated as the end of the
// inning.
int OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info ? info->outCount : 0;
}

// The catch callbacks return early for a fielder without a model, because they go on to attach the
// ball to him and drive his animation.
bool HasFigure(const DPlayer* player) { return player && player->GetActor() && player->GetActor()->model; }

int CatchEndTypeOf(const DHitCatchMotionInfo* motion) { return motion ? motion->CatchEndType : 0; }

} // namespace

DefenseManager::DefenseManager() { Initialize(); }

// The delayed calls hold callbacks bound to this manager and its fielders: none may outlive it.
DefenseManager::~DefenseManager() { DInvokeManager::ReleaseManager(this); }

// The parts are built one after another, so a part's constructor that reached back for a part
// built further down would still find null. Registration with DInvokeManager comes last, when all
// of them exist, and the destructor undoes it.
void DefenseManager::Initialize() {
    timeExpectManager = std::make_unique<DTimeExpectManager>(this);
    actManager = std::make_unique<DActManager>(this);
    hitCatchManager = std::make_unique<DHitCatchManager>(this);
    fieldFormationManager = std::make_unique<DFieldFormationManager>(this);
    throwManager = std::make_unique<DThrowManager>(this);
    throwCatchManager = std::make_unique<DThrowCatchManager>(this);
    runToBaseManager = std::make_unique<DRunToBaseManager>(this);
    userControlManager = std::make_unique<DUserControllManager>(this);
    tagManager = std::make_unique<DTagManager>(this);
    catchIdleManager = std::make_unique<DCatchIdleManager>(this);
    loseBallCatchManager = std::make_unique<DLoseBallCatchManager>(this);
    errorJudgeManager = std::make_unique<DErrorJudgeManager>(this);
    DInvokeManager::SetManager(this);
}

// Passes the players already in the slots through SetPlayer, which gives them the ball position
// callback. SetDPlayer alone only fills the slot.
void DefenseManager::SetupDefensePlayer() {
    for (int idx = 0; idx < 9; ++idx) SetPlayer(idx, GetDPlayer(idx));
}

void DefenseManager::SetPlayer(int idx, DPlayer* player) {
    if (idx < 0 || idx > 8) return;
    SetDPlayer(idx, player);
    // The callback captures this manager, so it may be called only while the manager lives.
    if (player) player->SetBallOrCatcherPos([this] { return BallPos(); });
}

void DefenseManager::SetDPlayer(int idx, DPlayer* player) {
    if (idx < 0 || idx > 8) return;
    DefensePlayer[static_cast<size_t>(idx)] = player;
}

// A snapshot of raw pointers in slot order. Empty slots stay in it as null, so callers test each
// entry.
std::array<DPlayer*, 9> DefenseManager::DefensePlayers() const {
    std::array<DPlayer*, 9> players{};
    for (size_t idx = 0; idx < players.size(); ++idx) players[idx] = DefensePlayer[idx].Get();
    return players;
}

DPlayer* DefenseManager::GetDPlayer(int idx) const {
    return idx >= 0 && idx <= 8 ? DefensePlayer[static_cast<size_t>(idx)].Get() : nullptr;
}

// Roles count from 1 and slots from 0, so role 1 is slot 0 and role 9 is slot 8. A role outside 1
// to 9 falls through the range test and gives null.
DPlayer* DefenseManager::GetDPlayer(E_PLAYER_POSITION player) const { return GetDPlayer(static_cast<int>(player) - 1); }

BallManager* DefenseManager::BALL_MANAGER() const { return Instance::BALL_MANAGER; }

BallPhysics* DefenseManager::Ball() const {
    const BallManager* ball = BALL_MANAGER();
    return ball ? ball->ballPhysics.Get() : nullptr;
}

// A negative clock is raised to zero when play starts; a clock already running is kept, so
// switching play off and on resumes where it stopped.
void DefenseManager::SetPlay(bool bPlay) {
    Play = bPlay;
    if (bPlay && CurTime < 0.0f) CurTime = 0.0f;
}

// Clearing the holder also clears the player the ball is attached to. Naming a holder does not
// attach the ball; that takes a separate call to AttachBall.
void DefenseManager::SetBallHavePlayer(E_PLAYER_POSITION role) {
    BallHavePlayer = role;
    if (role == E_PLAYER_POSITION::ePP_NONE) CurrentBallAttachPlayer = E_PLAYER_POSITION::ePP_NONE;
}

bool DefenseManager::IsAIControl() const { return DefenseControl() == MControlType::AI; }
bool DefenseManager::IsPlayerControl() const { return DefenseControl() == MControlType::Player; }
bool DefenseManager::IsReplayRecording() const { return DefenseControl() == MControlType::Replay_Recording; }
bool DefenseManager::IsReplayPlaying() const { return DefenseControl() == MControlType::Replay_Playing; }

// Recording a replay counts as control by this client, playing one back does not.
bool DefenseManager::IsMyClientControl() const { return IsAIControl() || IsPlayerControl() || IsReplayRecording(); }

// An open catch, throw, run or juggle means the play is not done. A pending tag blocks too, unless
// tagException is set; then it blocks only a request for the tag's own base. With a tag pending at
// second, a request for second gives false and one for third gives true.
bool DefenseManager::IsPlayDone(bool tagException, MBaseType UserControl) const {
    if (Pending(hitCatchManager.get()) || Pending(throwManager.get()) || Pending(throwCatchManager.get()) ||
        Pending(runToBaseManager.get()) || Pending(loseBallCatchManager.get()))
        return false;
    if (loseBallCatchManager->OnJuggle) return false;
    if (!tagException) return !Pending(tagManager.get());
    return !(UserControl != MBaseType::None && Pending(tagManager.get()) && UserControl == tagManager->Base());
}

bool DefenseManager::IsEnableTurnEnd() const {
    if (fieldFormationManager->HasLooseBallToPlay()) return false;
    if (Pending(hitCatchManager.get()) || Pending(tagManager.get()) || Pending(loseBallCatchManager.get())) return false;
    if (loseBallCatchManager && loseBallCatchManager->OnJuggle) return false;
    // Once the first defence after the catch is done, an open throw, throw catch or run no longer
    // holds up the turn. Loose balls, catches and tags are tested above this line because they
    // hold it up in either case.
    if (FirstDefenseAfterCatchDone) return true;
    return !Pending(throwManager.get()) && !Pending(throwCatchManager.get()) && !Pending(runToBaseManager.get());
}

// Gives -1 when no hit catch was planned and 0 when no catch is pending. The hit catch is asked
// first, so the loose ball's time counts only after the hit catch is played out.
float DefenseManager::GetCatchRemainTime() const {
    if (!hitCatchManager || !hitCatchManager->Info) return -1.0f;
    if (Pending(hitCatchManager.get())) return hitCatchManager->Time() - CurTime;
    if (Pending(loseBallCatchManager.get())) return loseBallCatchManager->Time() - CurTime;
    return 0.0f;
}

// Seconds since the tag's start time, or -1 without a tag manager.
float DefenseManager::GetTagWaitTime() const { return tagManager ? CurTime - tagManager->Info.StartTime : -1.0f; }

HIT_CATCH_SPEED_TYPE DefenseManager::GetHitCatchSpeedType() const {
    const DHitCatchInfo* info = hitCatchManager ? hitCatchManager->Info.get() : nullptr;
    return info ? info->CatchSpeedType : HIT_CATCH_SPEED_TYPE::SafeSpeed;
}

// Gives the ground point that the fielders' callback receives. Later assignments win: the real
// ball, then the holder's feet, then the fielder of a pending hit catch, then the receiver of a
// released throw. So while a throw is in the air the point is already at the receiver.
engine::Vector3 DefenseManager::BallPos() const {
    const BallManager* ball = BALL_MANAGER();
    if (!ball || !ball->ballPhysics) return engine::Vector3();
    // Before the pitch and during a steal the ball's own position is not used: the answer is the
    // mound if the pitcher holds the ball, otherwise the origin.
    const FIELD_FORMATION_EVENT event = fieldFormationManager->CurEvent;
    if (event == FIELD_FORMATION_EVENT::Pitcher_Hold || event == FIELD_FORMATION_EVENT::Runner_Steal)
        return BallHavePlayer == E_PLAYER_POSITION::ePP_P ? Utility::MoundPos : engine::Vector3();
    engine::Vector3 pos = ball->GetBallPos();
    if (const DPlayer* holder = GetDPlayer(BallHavePlayer)) pos = holder->FootStepPos();
    if (Pending(hitCatchManager.get()) && hitCatchManager->Info && hitCatchManager->Info->Player)
        pos = hitCatchManager->Info->Player->FootStepPos();
    if (throwManager->SetupDone && throwManager->PlayDone && Pending(throwCatchManager.get()) &&
        throwCatchManager->Player())
        pos = throwCatchManager->Player()->FootStepPos();
    return engine::Vector3(pos.x, 0.0f, pos.z);
}

// Unlike BallPos, this tests SetupDone alone, so the planned catch spot stays the target after the
// catch is played. A loose ball's spot comes second and replaces that of the hit catch. The ball's
// height is kept only while neither is set up.
engine::Vector3 DefenseManager::GetBallPos_For_Camera() const {
    engine::Vector3 pos;
    if (const BallManager* ball = BALL_MANAGER()) pos = ball->GetBallPos();
    if (hitCatchManager && hitCatchManager->SetupDone && hitCatchManager->Info) {
        pos = hitCatchManager->Info->Position;
        pos.y = 0.0f;
    }
    if (loseBallCatchManager && loseBallCatchManager->SetupDone && loseBallCatchManager->Info.Player) {
        pos = loseBallCatchManager->Info.Position;
        pos.y = 0.0f;
    }
    return pos;
}

void DefenseManager::AttachBall(E_PLAYER_POSITION playerPosition, BallAttachType type) {
    // No role means the last player the ball was attached to, which lets a caller move the ball
    // from glove to hand without naming him.
    if (playerPosition == E_PLAYER_POSITION::ePP_NONE) playerPosition = CurrentBallAttachPlayer;
    DPlayer* player = GetDPlayer(playerPosition);
    if (!player) return;
    // Remembered before the ball and model are checked, so the role is kept even when the ball
    // cannot be attached.
    CurrentBallAttachPlayer = playerPosition;
    BallManager* ball = BALL_MANAGER();
    const ActorObject* model = player->GetActor() ? player->GetActor()->model.get() : nullptr;
    if (!ball || !model || !model->sceneObject) return;
    engine::Ref<engine::Object> holder;
    if (type == BallAttachType::Hand) holder = model->throwHand();
    else if (type == BallAttachType::Glove) holder = model->glove();
    else return;
    if (holder) ball->CatchTheBall(holder, model->sceneObject->transform());
}

// Clears the fielders, the stage managers and the shared hit information between plays. The clock
// is not set here; OnHit and OnRewind return it to zero.
void DefenseManager::Reset() {
    isAfterRewind = false;
    for (DPlayer* player : DefensePlayers()) {
        if (!player) continue;
        player->Reset(true);
        player->RenewPlayKey();
        player->SetErrorCount(0);
    }
    hitCatchManager->Reset();
    throwManager->Reset();
    throwCatchManager->Reset();
    tagManager->Reset();
    runToBaseManager->Reset();
    timeExpectManager->Reset();
    catchIdleManager->Reset();
    loseBallCatchManager->Reset();
    errorJudgeManager->Reset();
    userControlManager->Reset();
    fieldFormationManager->Reset(true, true);
    // Scheduled callbacks belong to the play that made them; one left over would act on stages
    // that have just been reset.
    DInvokeManager::Reset();
    InvokedThrowStartTIme = 0.0f;
    if (InfoContainer* info = Instance::INFO_CONTAINER) {
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::None, HITBALL_CATCH_TYPE::None);
        info->SetStealOrHoldOrWildPitch(false);
        info->RunnerHoldDelay = 0.0f;
        info->HoldBase = MBaseType::None;
    }
    FirstDefenseAfterCatchDone = false;
    EndSituationOneMoreThrow = false;
    reservePlay.clear();
}

// The order within a step matters: the clock moves first, then the due callbacks run, and only
// then do the fielders update, so they already see a catch or throw that fell due in this step.
// The formation comes last and sees the result of all of them.
void DefenseManager::DUpdate(bool bFixed) {
    if (!Play) return;
    CurTime += bFixed ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime();
    DInvokeManager::Update();
    // A release scheduled as clock plus delay may land a rounding step after its recorded time.
    static const std::string kThrowBallStart = "OnThrowBallStart";  // made once, not every step
    if (DInvokeManager::IsInvoking(kThrowBallStart) && InvokedThrowStartTIme < CurTime) {
        // Taken off the schedule before the direct call, so the same release cannot run twice.
        DInvokeManager::RemoveInvoke("OnThrowBallStart");
        OnThrowBallStart();
    }
    BallPhysics* ball = Ball();
    for (DPlayer* player : DefensePlayers())
        if (player) player->Update(CurTime, ball);
    // When the idle part reports true, the defence picks a play again with no base given. If that
    // opened a stage, IsPlayDone turns false and the idle part is reset; otherwise it stays set up
    // and is asked again in the next step.
    if (catchIdleManager->SetupDone && catchIdleManager->Update()) {
        BaseDefense(MBaseType::None, MBaseType::None);
        if (!IsPlayDone(false, MBaseType::None)) catchIdleManager->Reset();
    }
    if (Pending(tagManager.get()) && !tagManager->CheckTag()) CancelTag(true);
    fieldFormationManager->Update(CurTime);
}

// Moves the defence from the pitch to the hit. The formation and the fielders receive the old
// clock through ReCalcCurTime before it goes to zero: with the clock at 2.4 they are passed 2.4,
// and the hit then starts at 0. Zeroing it earlier would lose that value.
void DefenseManager::OnHit() {
    fieldFormationManager->SetFieldFormation_ByHost(false);
    FirstDefenseAfterCatchDone = false;
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (info) info->SetStealOrHoldOrWildPitch(false);
    SetBallHavePlayer(E_PLAYER_POSITION::ePP_NONE);
    fieldFormationManager->ReCalcCurTime(CurTime);
    if (DPlayer* pitcher = GetDPlayer(E_PLAYER_POSITION::ePP_P)) pitcher->RecordThrowNormalizedTime();
    if (DPlayer* catcher = GetDPlayer(E_PLAYER_POSITION::ePP_C))
        catcher->SetReady(info ? info->LRValue : 0.0f, info ? info->LHValue : 0.0f, -1, false);
    for (DPlayer* player : DefensePlayers()) {
        if (!player) continue;
        player->ReCalcCurTime(CurTime);
        // OnRewind puts the fielders back at the place and rotation recorded here.
        player->RecordPosition(DEFENSE_REWIND_TIMING::Timing_Ball_Hit);
    }
    CurTime = 0.0f;
}

void DefenseManager::OnHitDefenseSetup() {
    InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) {
        engine::Log::ErrorOnce("OnHitDefenseSetup: the hub has no InfoContainer");
        return;
    }
    // Skipped only when both sides are played back from a replay; with one side live the setup
    // still runs.
    if (info->DefenseControlType == MControlType::Replay_Playing &&
        info->OffenseControlType == MControlType::Replay_Playing)
        return;
    // Fouls, bunt outs and home runs get no catch plan, but the formation still has to hear of the
    // hit.
    const Match::HitResult result = info->hitResult;
    if (result == Match::HitResult::Foul || result == Match::HitResult::BuntOut ||
        result == Match::HitResult::Homerun) {
        info->SetHitBallCatchType(
            result == Match::HitResult::Homerun ? HITBALL_CATCH_TYPE::HomeRun : HITBALL_CATCH_TYPE::None,
            HITBALL_CATCH_TYPE::None);
        fieldFormationManager->OnEvent(Ev::Batter_Hit);
        return;
    }
    const BallPhysics* ball = Ball();
    if (ball) hitCatchManager->OnHit(*ball);
    else hitCatchManager->Reset();
    const HITBALL_CATCH_TYPE catchType = AIFunc::Decide_Hit_Catch_Type();
    info->SetHitBallCatchType(catchType, AIFunc::Hit_Catch_Type_First_Decision(catchType));
    DPlayer* catcher = hitCatchManager->CatchPlayer();
    if (!hitCatchManager->SetupDone || !catcher) {
        fieldFormationManager->OnEvent(Ev::Batter_Hit);
        return;
    }
    // A ground double stays one only if the planned catch spot is off the floor; its catch is then
    // dropped. If a fielder can reach the ball on the floor, the result becomes an ordinary ground
    // ball and the catch goes on.
    if (info->hitResult == Match::HitResult::GroundDouble) {
        if (!Utility::IsFloor(hitCatchManager->CatchPos())) {
            hitCatchManager->Reset();
            fieldFormationManager->OnEvent(Ev::Batter_Hit);
            return;
        }
        info->SetHitResult(Match::HitResult::GroundBall);
    }
    catcher->SetBallHaveTime(hitCatchManager->Time());
    // The provisional run: it moves the catcher and schedules only OnBeforeRewindCatch, so no
    // throw or out follows from it.
    OnHitActionStart(false);
    fieldFormationManager->OnEvent(Ev::Batter_Hit);
    timeExpectManager->ExpectTime_Simple(catcher);
    const DHitCatchInfo* catchInfo = hitCatchManager->GetCatchInfo();
    // The out is set from the plan, before the ball arrives, so a catch that is planned to fail
    // must be excluded here.
    if (catchInfo->IsFly && !hitCatchManager->IsCatchFail()) info->SetHitResult(Match::HitResult::FlyOut);
    info->SetHitCatchPlayer(catcher->DefenseRole());
    if (catcher->DefenseRole() == E_PLAYER_POSITION::ePP_C)
        if (EventManager* events = Instance::EVENT_MANAGER)
            events->OnEvent_Defense(DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set, 1);
}

// Starts the hit again from time zero. The hit catch is not reset like the other stages: its plan
// from OnHitDefenseSetup is used again, and only PlayDone is cleared.
void DefenseManager::OnRewind(DEFENSE_REWIND_TIMING timing) {
    if (timing != DEFENSE_REWIND_TIMING::Timing_Ball_Hit) return;
    isAfterRewind = true;
    CurTime = 0.0f;
    throwManager->Reset();
    throwCatchManager->Reset();
    runToBaseManager->Reset();
    timeExpectManager->Reset();
    userControlManager->Reset();
    fieldFormationManager->Reset(false, false);
    loseBallCatchManager->Reset();
    fieldFormationManager->SetFieldFormation_ByHost(true);
    hitCatchManager->PlayDone = false;
    // Must come before the Invoke calls below, or it would remove them too. It also drops a
    // provisional catch that is still waiting.
    DInvokeManager::Reset();

    const bool noRewind = OptionFlag(Option::Flag::Disable_HitRewind);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const float lr = info ? info->LRValue : 0.0f;
    const float lh = info ? info->LHValue : 0.0f;
    constexpr auto hit = DEFENSE_REWIND_TIMING::Timing_Ball_Hit;
    for (DPlayer* player : DefensePlayers())
        if (player) player->ClearNotStartAct(D_ACT_TYPE::None, CurTime);
    // Slot 0, the pitcher, is left out. He is handled below and is put back only when the rewind
    // is enabled.
    for (int idx = 1; idx < 9; ++idx) {
        DPlayer* player = DefensePlayer[static_cast<size_t>(idx)].Get();
        if (!player) continue;
        Instance::ResetTrigger_Defense(player->DefenseRole());
        player->SetParameterBool("ShouldRotate_OnExit", false);
        player->SetReady(lr, lh, -1, true);
        player->SetPosition_Force(player->GetRecordPosition(hit));
        player->SetRotation(player->GetRecordRotation(hit));
        player->SetParameterBool("PRewind", !noRewind);
    }
    if (DPlayer* pitcher = DefensePlayer[0].Get(); pitcher && !noRewind) {
        pitcher->PlayAnimation("DEFENDER.DEFENSE.READY.Infielder_Defense_Wait1", 0, 0.0f);
        pitcher->SetPosition_Force(pitcher->GetRecordPosition(hit));
        pitcher->SetRotation(pitcher->GetRecordRotation(hit));
        pitcher->SetParameterBool("PRewind", true);
    }
    fieldFormationManager->OnEvent(Ev::Batter_Hit_Rewind);
    // Lets the formation act on the event at time zero instead of waiting for the next step.
    fieldFormationManager->Update(CurTime);
    DInvokeManager::Invoke("OnHitExpectDone", [this] { OnHitExpectDone(); }, 1.0f);

    // These results have no catch to replay. A ground double seen here is one whose catch was
    // dropped in OnHitDefenseSetup, since the catchable ones were turned into ground balls.
    const Match::HitResult result = info ? info->hitResult : Match::HitResult::None;
    if (result == Match::HitResult::Foul || result == Match::HitResult::BuntOut ||
        result == Match::HitResult::Homerun || result == Match::HitResult::GroundDouble)
        return;
    OnHitActionStart(true);
    timeExpectManager->ExpectTime_Simple(hitCatchManager->CatchPlayer());
    SetupHitCommentary();
}

// Starts the catcher's movement and schedules what happens at the catch. The clock is zeroed
// first, so a catch planned at 1.8 is scheduled 1.8 seconds ahead. Without a catcher or a plan
// nothing is scheduled.
void DefenseManager::OnHitActionStart(bool InvokeCatchFunction) {
    CurTime = 0.0f;
    DPlayer* player = hitCatchManager->CatchPlayer();
    const DHitCatchInfo* info = hitCatchManager->GetCatchInfo();
    if (!player || !info) return;
    hitCatchManager->MoveEndTime = actManager->CatchAct(player, CurTime, Ball(), info);
    player->SetState(DEFENSE_STATE_TYPE::HitCatch);
    const float catchTime = hitCatchManager->Time();
    if (!InvokeCatchFunction) {
        DInvokeManager::Invoke("OnTempCatch", [this] { OnBeforeRewindCatch(); }, catchTime - CurTime);
        return;
    }
    // A fumble has two steps: the ball drops at the catch time, and the fielder starts after it
    // LoseBallDelay later.
    if (info->IsFumble) {
        DInvokeManager::Invoke("OnHitCatchError", [this] { OnHitCatchError(); }, catchTime - CurTime);
        DInvokeManager::Invoke("OnHitCatchError_Action", [this] { OnHitCatchError_Action(); },
                               catchTime + DDefine::LoseBallDelay - CurTime);
    } else if (info->IsOutFielderDivingFail) {
        DInvokeManager::Invoke("OnHitCatchDivingFail", [this] { OnHitCatchDivingFail(); }, catchTime - CurTime);
    } else {
        // The ball is in the glove at the catch time, but the stage counts as played only when the
        // catch delay is over, in OnHitCatchEnd.
        DInvokeManager::Invoke("OnHitCatch", [this] { OnHitCatch(); }, catchTime - CurTime);
        DInvokeManager::Invoke("OnHitCatchEnd", [this] { OnHitCatchEnd(); }, player->GetCatchDelayEndTime() - CurTime);
    }
    DInvokeManager::Invoke("OnCatchMoveDone", [this] { OnCatchMoveDone(); }, hitCatchManager->MoveEndTime - CurTime);
}

// Shows the catch only. It sets neither the holder nor PlayDone, so the defence does not go on
// from here.
void DefenseManager::OnBeforeRewindCatch() {
    DPlayer* player = hitCatchManager->CatchPlayer();
    if (!player) return;
    AttachBall(player->DefenseRole(), BallAttachType::Glove);
    player->SetParameter("CatchEndType", CatchEndTypeOf(hitCatchManager->MotionData()));
    if (!hitCatchManager->IsToEndMotion())
        fieldFormationManager->OnEventPlayer(Ev::Hit_Catch_End_Act, player, MBaseType::None, 0.0f);
}

void DefenseManager::OnHitExpectDone() { fieldFormationManager->OnEvent(Ev::Hit_Ball_Expect_Done); }

void DefenseManager::OnCatchMoveDone() { fieldFormationManager->OnEvent(Ev::Hit_Ball_Catcher_Arrive_Position); }

// Carries out a successful hit catch. PlayDone stays false until OnHitCatchEnd, so IsEnableTurnEnd
// keeps refusing the end of the turn during the catch delay.
void DefenseManager::OnHitCatch() {
    DPlayer* player = hitCatchManager->CatchPlayer();
    if (!HasFigure(player)) return;
    const E_PLAYER_POSITION role = player->DefenseRole();
    player->StopHeadLookAt();
    // The holder must be set before PlayReserve, which plays only packets whose role matches
    // BallHavePlayer.
    SetBallHavePlayer(role);
    PlayReserve();
    AttachBall(role, BallAttachType::Glove);
    const DEFENSE_HIT_CATCH_TYPE type = hitCatchManager->CatchType();
    // The range test relies on the fly types standing together in the enum, from Fly_Easy to
    // Fly_Linedrive.
    const bool flyCatch = type >= DEFENSE_HIT_CATCH_TYPE::Fly_Easy && type <= DEFENSE_HIT_CATCH_TYPE::Fly_Linedrive;
    if (flyCatch)
        if (CallBackManager* callback = Instance::CALLBACK_MANAGER)
            callback->OnJudgeReport(AI_REPORT::eAR_FLY_CATCH, role, MBaseType::None);
    player->SetParameter("CatchEndType", CatchEndTypeOf(hitCatchManager->MotionData()));
    const bool toEnd = hitCatchManager->IsToEndMotion();
    // The outs are read after the fly catch has been reported. With three outs the catch end act
    // is left out, and the formation receives Inning_End instead of Hit_Ball_Catch.
    if (!toEnd && OutCount() <= 2)
        fieldFormationManager->OnEventPlayer(Ev::Hit_Catch_End_Act, player, MBaseType::None, 0.0f);
    if (toEnd) {
        // From here an open throw or run no longer delays the end of the turn.
        FirstDefenseAfterCatchDone = true;
        Play_Rounding(player, CurTime + DDefine::Default_Rounding_Start_Delay);
    }
    fieldFormationManager->OnEvent(OutCount() >= 3 ? Ev::Inning_End : Ev::Hit_Ball_Catch);
    BaseDefenseBeforeCatchDelay();
    const DHitCatchInfo* info = hitCatchManager->GetCatchInfo();
    const bool nice = hitCatchManager->IsDivingCatchMotion() || (info && info->IsLinedrive && info->IsFly);
    PlayCommentary(nice ? Commentary::NiceCatch : Commentary::HitCatch);
    if (info && info->IsFly) PlayEffectSound(EffectSound::DefenseCatch);
}

void DefenseManager::OnHitCatchEnd() {
    hitCatchManager->PlayDone = true;
    // A throw already set up during the catch delay goes on; choosing a defence again would
    // interfere with it.
    if (throwManager->SetupDone) return;
    PlayReserve();
    BaseDefense(MBaseType::None, MBaseType::None);
}

// Turns a planned catch into a loose ball at the moment of the catch; the chase follows in
// OnHitCatchError_Action.
void DefenseManager::OnHitCatchError() {
    DPlayer* player = hitCatchManager->CatchPlayer();
    if (!HasFigure(player)) return;
    errorJudgeManager->RecordBeforeError(player);
    player->SetFumbled(true);
    hitCatchManager->PlayDone = true;
    BallManager* ballManager = BALL_MANAGER();
    const Vector3 p = ballManager ? ballManager->GetBallPos() : Vector3();
    const Vector3 move = hitCatchManager->CatchPos() - hitCatchManager->StartPos();
    // The ball runs on in the direction the fielder was moving, in degrees from the z axis towards
    // x. A move of 3 in x and 3 in z gives 45; a move straight along z gives 0.
    const float angle = std::atan2(move.x, move.z) * 57.295776f;
    if (ballManager) {
        const Vector3 from(p.x, 0.5f, p.z);
        ballManager->OnLoseBall(from);
        ballManager->MakeHitBall(from, 10.0f, angle, 40.0f, false, 0.0f, 0.0f);
    }
    // Set up only after MakeHitBall, so the chase is planned from the ball's new path and not from
    // the original hit.
    if (const BallPhysics* ball = Ball()) loseBallCatchManager->Setup_Fumble(player, *ball);
    PlayCommentary(Commentary::Error);
    PlayEffectSound(EffectSound::CatchMiss);
}

void DefenseManager::LoseBallCatchActionSequence() {
    DPlayer* player = loseBallCatchManager->CatchPlayer();
    if (!player) return;
    actManager->CatchAct(player, CurTime, Ball(), &loseBallCatchManager->Info);
    player->SetState(DEFENSE_STATE_TYPE::LoseBallCatch);
    if (InfoContainer* info = Instance::INFO_CONTAINER)
        info->SetHitBallCatchType(player->isInfielder() ? HITBALL_CATCH_TYPE::HardInfieldGround
                                                        : HITBALL_CATCH_TYPE::OutfieldHit_Long,
                                  HITBALL_CATCH_TYPE::None);
    timeExpectManager->ExpectTime_Simple(player);
    // The judgement comes after ExpectTime_Simple has planned again for the fielder; its
    // counterpart, RecordBeforeError, ran before the ball was dropped.
    errorJudgeManager->Judge(player);
    DInvokeManager::Invoke("OnLoseBallCatch", [this] { OnLoseBallCatch(); }, loseBallCatchManager->Time() - CurTime);
}

void DefenseManager::OnHitCatchError_Action() { LoseBallCatchActionSequence(); }

// The ball gets past a diving outfielder, and one of the three outfielders is chosen to fetch it.
// The new ball path must be made before the loop, because the pickup times are worked out from it.
void DefenseManager::OnHitCatchDivingFail() {
    DPlayer* diver = hitCatchManager->CatchPlayer();
    if (!HasFigure(diver)) return;
    diver->AddErrorCount();
    diver->SetFumbled(true);
    hitCatchManager->PlayDone = true;
    const Vector3 catchPos = hitCatchManager->CatchPos();
    const Vector3 from(catchPos.x, 0.5f, catchPos.z);
    if (BallManager* ballManager = BALL_MANAGER()) {
        const InfoContainer* info = Instance::INFO_CONTAINER;
        ballManager->OnLoseBall(from);
        ballManager->MakeHitBall(from, 10.0f, info ? info->LRValue : 0.0f, 100.0f, false, 0.0f, 0.0f);
    }
    const BallPhysics* ball = Ball();
    if (!ball) return;
    // The nearest outfielder in time picks the ball up; the diver gets up late.
    DPlayer* chosen = nullptr;
    float chosenTime = std::numeric_limits<float>::max();
    float chosenDelay = 0.0f;
    for (E_PLAYER_POSITION role : {E_PLAYER_POSITION::ePP_LF, E_PLAYER_POSITION::ePP_CF, E_PLAYER_POSITION::ePP_RF}) {
        DPlayer* player = GetDPlayer(role);
        if (!player) continue;
        // Only the diver carries the extra delay. He can still be chosen if he is the quickest
        // even with it.
        const float delay = player == diver ? DDefine::DivingMissDelay : 0.0f;
        const float t = DLoseBallCatchFunc::CalcLoseBallCatchTime(player, *ball, delay);
        // On an exact tie in time, the outfielder closer to the ball's starting point wins.
        const bool nearer = chosen && t == chosenTime &&
                            Vector3::Distance(player->GetFootStepPos(), from) <
                                Vector3::Distance(chosen->GetFootStepPos(), from);
        // The first outfielder found is taken whatever his time. With times of 2.5, 2.1 and 3.0
        // the second replaces him and the third does not.
        if (!chosen || t < chosenTime || nearer) {
            chosen = player;
            chosenTime = t;
            chosenDelay = delay;
        }
    }
    if (!chosen) return;
    // Receives the same delay that was used in the comparison, so the plan agrees with the time
    // that won.
    loseBallCatchManager->Setup_CatchMiss(chosen, *ball, chosenDelay);
    fieldFormationManager->OnEventPlayer(Ev::Catch_Miss_CatchPlayer, chosen, MBaseType::None, chosenDelay);
    fieldFormationManager->OnEvent(Ev::Outfielder_DivingMiss);
    if (InfoContainer* info = Instance::INFO_CONTAINER)
        info->SetHitBallCatchType(HITBALL_CATCH_TYPE::OutfieldHit_Long, HITBALL_CATCH_TYPE::None);
}

void DefenseManager::OnLoseBallCatch_Action() {
    // A base reserved before the ball got loose is forgotten.
    userControlManager->ReservedBase = MBaseType::None;
    DPlayer* player = loseBallCatchManager->CatchPlayer();
    if (!player) return;
    actManager->CatchAct(player, CurTime, Ball(), &loseBallCatchManager->Info);
    player->SetState(DEFENSE_STATE_TYPE::LoseBallCatch);
    timeExpectManager->ExpectTime_Simple(player);
    // The pickup time may already lie behind the clock: at 3.2 with a pickup planned for 3.0, the
    // delay becomes 0 instead of -0.2.
    DInvokeManager::Invoke("OnLoseBallCatch", [this] { OnLoseBallCatch(); },
                           std::max(0.0f, loseBallCatchManager->Time() - CurTime));
}

void DefenseManager::OnLoseBallCatch() {
    // The ball has been picked up anew, so the end of the turn must again wait for the throw or
    // run that follows.
    FirstDefenseAfterCatchDone = false;
    DPlayer* player = loseBallCatchManager->CatchPlayer();
    if (!HasFigure(player)) return;
    const E_PLAYER_POSITION role = player->DefenseRole();
    player->StopHeadLookAt();
    SetBallHavePlayer(role);
    AttachBall(role, BallAttachType::Glove);
    player->SetParameter("CatchEndType", CatchEndTypeOf(loseBallCatchManager->MotionData()));
    // Marked before the reserve and BaseDefense run, so that this pickup no longer counts as an
    // open stage.
    loseBallCatchManager->PlayDone = true;
    fieldFormationManager->OnEventPlayer(Ev::LoseBall_Catch_End_Act, player, MBaseType::None, 0.0f);
    PlayReserve();
    BaseDefense(MBaseType::None, MBaseType::None);
}

// Times the hit call for balls that get through to the outfield. The time starts at the catch,
// moves forward to when the ball passes infield depth, and moves back to the first bounce if that
// is later. Catch 4.0, depth 1.2 and bounce 1.6 give 1.6. The result is used directly as a delay,
// which holds because the clock was just set to zero.
void DefenseManager::SetupHitCommentary() {
    const DPlayer* player = hitCatchManager->CatchPlayer();
    const DHitCatchInfo* info = hitCatchManager->GetCatchInfo();
    const BallPhysics* ball = Ball();
    if (!ball || (player && player->isInfielder()) || (info && info->IsFly)) return;
    float t = hitCatchManager->Time();
    const float z = ball->GetZPosTime(DDefine::Infielder_Catch_Max_Dist);
    if (z > 0.0f && z < t) t = z;
    if (const BallBounceItem* arc = ball->GetBallBounceItem(0); arc && arc->IsUsed && arc->GetImpactTime() > t)
        t = arc->GetImpactTime();
    DInvokeManager::Invoke("HitCommentary", [this] { HitCommentary(); }, t);
}

void DefenseManager::HitCommentary() { PlayCommentary(Commentary::Hit); }


// Packets are kept without a check, in order of arrival, until the named role holds the ball.
void DefenseManager::ReserveDefensePacket(const EventDefenderThrow& packet) {
    reservePlay.emplace_back(packet.throwPlayerRole, packet);
}

void DefenseManager::ReserveDefensePacket(const EventDefenderRunToBase& packet) {
    reservePlay.emplace_back(packet.playerRole, packet);
}

// Plays at most one packet per call: the oldest unplayed one for the current holder. A second
// packet for him waits for the next call, for example from OnHitCatch to OnHitCatchEnd.
void DefenseManager::PlayReserve() {
    for (DPlayReserveInfo& reserve : reservePlay) {
        if (reserve.playDone || reserve.role != BallHavePlayer) continue;
        // Marked before the replay, so a nested call cannot play the same packet again.
        reserve.playDone = true;
        // Copies: the replay may change the list.
        if (reserve.type == DEFENSE_PLAY_RESERVE_TYPE::Runtobase) {
            const EventDefenderRunToBase packet = reserve.runtobasePacket;
            MPlaySetter::OnDefenderRunToBase(packet);
        } else if (reserve.type == DEFENSE_PLAY_RESERVE_TYPE::Throw) {
            const EventDefenderThrow packet = reserve.throwPacket;
            MPlaySetter::OnDefenderThrow(packet);
        }
        // Leaving at once also keeps the loop from going on over a list the replay may have
        // changed.
        return;
    }
}

// A press that cannot be played now ends here; the user control part has already reserved or
// dropped it.
void DefenseManager::OnBaseButton(MBaseType base) {
    if (userControlManager->OnBaseButton(base)) BaseDefense(base, MBaseType::None);
}

} // namespace Vark::Mechanism
