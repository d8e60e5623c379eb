/*
 * Drives one fielder through a play: it copies his stats from the actor's table, rates how fast he
 * reaches a point, and moves, turns and animates him through a queue of timed acts. The AddAct
 * methods append to ActList, and the timed Update sets CurTime, corrects his position at the
 * field's edge and on the mound, runs the acts and then records his footstep. A fired animation
 * trigger can cancel other acts or switch the boundary watch. Reset empties the queue, and a full
 * reset also clears the flags and timers that a short one keeps.
 */
#include "mechanism/fielding/DPlayer.h"

#include "app/Log.h"
#include "ball/BallPhysics.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorAttribute.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/defender/DActAnimation.h"
#include "mechanism/fielding/defender/DActHeadLook.h"
#include "mechanism/fielding/defender/DActMove.h"
#include "mechanism/fielding/defender/DActParameter.h"
#include "mechanism/fielding/defender/DActRotation.h"
#include "mechanism/fielding/defender/DActStandTurn.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"

#include <algorithm>
#include <cmath>

namespace Vark::Mechanism {

using engine::Math;
using engine::Quaternion;
using engine::Vector3;
using Type = ActorAttributeType;

namespace {

constexpr float LargestFloat = std::numeric_limits<float>::max();

// Made once: a name past the short-string length would be allocated at every reset.
const std::string kShouldRotateOnExit = "ShouldRotate_OnExit";

Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

float FlatDistance(Vector3 a, Vector3 b) { return Vector3::Distance(Ground(a), Ground(b)); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// A value of the actor's table; every type read here lies inside it.
float Value(const ActorAttribute& attributes, Type type) { return attributes.values()[static_cast<size_t>(type)]; }

// Null for an empty entry or another kind of act. The static_cast relies on the type tag alone, so
// a new act class must set the tag that matches it.
template <class T>
T* As(const std::unique_ptr<DAct>& act, D_ACT_TYPE kind) {
    return act && act->type == kind ? static_cast<T*>(act.get()) : nullptr;
}

} // namespace

// Set-up and refresh.

void DPlayer::SetPlayer(Actor* owner) {
    // Stored before the table is tested, so CheckStatRefresh can still find the actor when his
    // values arrive later.
    actor = owner;
    // A table the match has not filled yet holds no top speed: zero speeds would make every
    // reach time infinite, so the creation defaults stay until the values arrive (CheckStatRefresh).
    if (!actor || !actor->actorAttrib || !(actor->actorAttrib->GetAttrib(Type::Safe_Zone_Speed) > 0.0f)) return;
    SetupDefenseSpeed();
    SetupDefenseThrow();
    SetupDefenseError();
    SetupCatcherStat();
}

// Copies the four stat groups again when the table's refresh flag is up, then lowers the flag so
// that one refresh is copied once and not at each step.
void DPlayer::CheckStatRefresh() {
    if (!actor || !actor->actorAttrib || !actor->actorAttrib->IsDefenseRefresh) return;
    SetupDefenseSpeed();
    SetupDefenseThrow();
    SetupDefenseError();
    SetupCatcherStat();
    actor->actorAttrib->SetIsDefenseRefresh(false);
}

// Full_Speed_Reach_Dist and the top speeds end up as divisors in the speed formulas, so the table
// has to supply values above zero for them.
void DPlayer::SetupDefenseSpeed() {
    if (!actor || !actor->actorAttrib) return;
    const ActorAttribute& a = *actor->actorAttrib;
    Safe_Zone_Speed = Value(a, Type::Safe_Zone_Speed);
    Safe_Zone_Start_Speed = Value(a, Type::Safe_Zone_Start_Speed);
    Tough_Zone_Speed = Value(a, Type::Tough_Zone_Speed);
    Tough_Zone_Start_Speed = Value(a, Type::Tough_Zone_Start_Speed);
    Dynamic_Zone_Speed = Value(a, Type::Dynamic_Zone_Speed);
    Dynamic_Zone_Start_Speed = Value(a, Type::Dynamic_Zone_Start_Speed);
    Full_Speed_Reach_Dist = Value(a, Type::Full_Speed_Reach_Dist);
    Tough_Zone_Chance = Value(a, Type::Tough_Zone_Chance);
    Dynamic_Zone_Chance = Value(a, Type::Dynamic_Zone_Chance);
    Linedrive_Chance = Value(a, Type::Linedrive_Chance);
    Fence_Play_Delay = Value(a, Type::Fence_Play_Delay);
}

void DPlayer::SetupDefenseThrow() {
    if (!actor || !actor->actorAttrib) return;
    const ActorAttribute& a = *actor->actorAttrib;
    Base_Throw_Speed_KPH = Value(a, Type::Base_Throw_Speed_KPH);
    Base_Throw_Speed = Value(a, Type::Base_Throw_Speed);
    Throw_Speed_Deviation = Value(a, Type::Throw_Speed_Deviation);
    Throw_Front_Speed_Rate = Value(a, Type::Throw_Front_Speed_Rate);
    Throw_Back_Speed_Rate = Value(a, Type::Throw_Back_Speed_Rate);
    Throw_ForeHand_Speed_Rate = Value(a, Type::Throw_ForeHand_Speed_Rate);
    Throw_BackHand_Speed_Rate = Value(a, Type::Throw_BackHand_Speed_Rate);
    Throw_TwoStep_Motion_Probability = Value(a, Type::Throw_TwoStep_Motion_Probability);
    Throw_CancelDelay_Probability = Value(a, Type::Throw_CancelDelay_Probability);
    Outfielder_Throw_OffTarget_Probability = Value(a, Type::Outfielder_Throw_OffTarget_Prob);
}

void DPlayer::SetupDefenseError() {
    if (!actor || !actor->actorAttrib) return;
    const ActorAttribute& a = *actor->actorAttrib;
    Throw_Wide_Probability = Value(a, Type::Throw_Wide_Probability);
    Throw_Juggle_Probability = Value(a, Type::Throw_Juggle_Probability);
    EasyCatch_Fumble_Probability = Value(a, Type::EasyCatch_Fumble_Probability);
    Outfielder_Diving_Fail_Probability = Value(a, Type::Outfielder_Diving_Fail_Prob);
}

void DPlayer::SetupCatcherStat() {
    if (!actor || !actor->actorAttrib) return;
    const ActorAttribute& a = *actor->actorAttrib;
    Catcher_Block_Probability = Value(a, Type::Catcher_Block_Probability);
    Catcher_Steal_Throw_Delay = Value(a, Type::Catcher_Steal_Throw_Delay);
}

// Stat refresh only; the timed overload does the rest of the work.
void DPlayer::Update() { CheckStatRefresh(); }

// Identity and positions.

ActorObject* DPlayer::model() const { return actor ? actor->model.get() : nullptr; }

engine::Ref<engine::Animator> DPlayer::animator() const {
    return actor ? actor->animator() : engine::Ref<engine::Animator>();
}

// Without an actor the role is ePP_NONE, so tests for a particular position simply fail.
E_PLAYER_POSITION DPlayer::DefenseRole() const { return actor ? actor->playerRole : E_PLAYER_POSITION::ePP_NONE; }

bool DPlayer::isLeftHand() const { return actor && actor->isLeftHand; }

bool DPlayer::isInfielder() const { return actor && actor->isInfielder(); }

bool DPlayer::isHomeTeam() const { return actor && actor->isHomeTeam; }

// True for pitcher and catcher; Catch_Reach_Time then adds Pitcher_Delay to their running time.
bool DPlayer::OnDelay() const {
    const E_PLAYER_POSITION role = DefenseRole();
    return role == E_PLAYER_POSITION::ePP_P || role == E_PLAYER_POSITION::ePP_C;
}

// With no scene object to read, the position lives in scenePosition, which SetPosition and
// SetPosition_Force write in the same case.
Vector3 DPlayer::OwnPosition() const {
    if (Owner()) return transform()->position();
    return scenePosition;
}

Vector3 DPlayer::FootStepPos() const { return Ground(FootStepPosY()); }

// Keeps the height, unlike FootStepPos. Without a valid model the fielder's own position stands in
// for his feet.
Vector3 DPlayer::FootStepPosY() const {
    const ActorObject* m = model();
    if (!m || !m->isValid()) return OwnPosition();
    return m->GetFootStepPos();
}

Vector3 DPlayer::GetPlayerPosNoY() const {
    const ActorObject* m = model();
    return m && m->isValid() ? m->GetPlayerPos_YZero() : Ground(OwnPosition());
}

Vector3 DPlayer::ThrowHandPos() const {
    const ActorObject* m = model();
    const engine::Ref<engine::Object> hand = m ? m->throwHand() : engine::Ref<engine::Object>();
    return hand ? hand->transform()->position() : OwnPosition();
}

Vector3 DPlayer::GlovePos() const {
    const ActorObject* m = model();
    const engine::Ref<engine::Object> glove = m ? m->glove() : engine::Ref<engine::Object>();
    return glove ? glove->transform()->position() : OwnPosition();
}

// Speeds and reach times.

float DPlayer::Safe_Speed_By_Dist(float fDist) const {
    // One speed is charged for the whole run, and longer runs earn a higher one. With a start
    // speed of 4, a top speed of 8 and a full-speed distance of 10, a run of 5 is rated at 6 and
    // takes about 0.83 s.
    return Math::Lerp(Safe_Zone_Start_Speed, Safe_Zone_Speed, fDist / Full_Speed_Reach_Dist);
}

float DPlayer::Tough_Speed_By_Dist(float fDist) const {
    return Math::Lerp(Tough_Zone_Start_Speed, Tough_Zone_Speed, fDist / Full_Speed_Reach_Dist);
}

float DPlayer::Dynamic_Speed_By_Dist(float fDist) const {
    return Math::Lerp(Dynamic_Zone_Start_Speed, Dynamic_Zone_Speed, fDist / Full_Speed_Reach_Dist);
}

float DPlayer::Safe_Speed_By_Time(float fTime) const {
    // The distance scale becomes a time scale by dividing by the top speed: 10 at a top speed of 8
    // gives 1.25 s, so after 0.625 s a fielder starting at 4 is rated at 6.
    return Math::Lerp(Safe_Zone_Start_Speed, Safe_Zone_Speed, fTime / (Full_Speed_Reach_Dist / Safe_Zone_Speed));
}

float DPlayer::Tough_Speed_By_Time(float fTime) const {
    return Math::Lerp(Tough_Zone_Start_Speed, Tough_Zone_Speed, fTime / (Full_Speed_Reach_Dist / Tough_Zone_Speed));
}

float DPlayer::Hustle_Speed_By_Dist(float fDist) const {
    // Hustle uses shared constants, so his own stats make no difference to it.
    return Math::Lerp(DDefine::Hustle_Start_Speed, DDefine::Hustle_Full_Speed, fDist / DDefine::Hustle_FullSpeed_Dist);
}

// Running time from where he stands now, not a time on the play clock. The feet are taken at
// ground level but TargetPos is used as given, so any height in it lengthens the run; pass a
// ground point for a flat distance. Speed types without a case of their own run at safe speed.
float DPlayer::Catch_Reach_Time(Vector3 TargetPos, HIT_CATCH_SPEED_TYPE speedType) const {
    const float d = Vector3::Distance(FootStepPos(), TargetPos);
    float speed = 0.0f;
    switch (speedType) {
    case HIT_CATCH_SPEED_TYPE::ToughSpeed: speed = Tough_Speed_By_Dist(d); break;
    case HIT_CATCH_SPEED_TYPE::DynamicSpeed: speed = Dynamic_Speed_By_Dist(d); break;
    case HIT_CATCH_SPEED_TYPE::Hustle: speed = Hustle_Speed_By_Dist(d); break;
    default: speed = Safe_Speed_By_Dist(d); break;
    }
    return d / speed + (OnDelay() ? DDefine::Pitcher_Delay : 0.0f);
}

// Plans a ball off the fence in two runs: first to a waiting point P1 near the impact, then, after
// the hit and a reaction delay, to TargetPos. The result is on the same clock as FenceHitTime, and
// the three output parameters describe the stop between the runs.
float DPlayer::FencePlay_Reach_Time(float FenceHitTime, float FenceHitForce, Vector3 FenceImpactPos,
                                    Vector3 TargetPos, Vector3& fencePlay1Pos, float& fencePlay1StopTime,
                                    float& fencePlayDelay) const {
    // Places the force within its range: 0 at the minimum and 1 at the maximum. It sets both how
    // far from the fence he waits and how much of Fence_Play_Delay he pays, so a harder hit means
    // a different stop and a longer delay.
    const float f = (FenceHitForce - DDefine::FencePlayMinDistForce) /
                    (DDefine::FencePlayMaxDistForce - DDefine::FencePlayMinDistForce);
    const float r = Math::Lerp(DDefine::FencePlayMinDist, DDefine::FencePlayMaxDist, f);
    const Vector3 foot = FootStepPos();
    const Vector3 target = Ground(TargetPos);
    // P1 lies r away from the impact, shifted in the direction from the target towards the
    // fielder, so he waits on his own side of the ball.
    Vector3 P1 = Ground(FenceImpactPos) + (foot - target).Normalized() * r;
    const float a = Vector3::Distance(P1, foot);
    float s = a / Tough_Speed_By_Dist(a);
    // He should be standing 0.3 s before the ball hits the fence. With a hit at 3.0 s he has 2.7 s
    // for the first run.
    const float L = FenceHitTime - 0.3f;
    if (s > L) {
        // P1 is too far to reach in time, so he heads straight for the target and stops where the
        // time runs out: with L = 2 and a speed of 6 he gets 12 along that line.
        P1 = foot + (target - foot).Normalized() * (L * Tough_Speed_By_Time(L));
        s = L;
    }
    const float b = Vector3::Distance(P1, target);
    const float delay = Math::Lerp(0.0f, Fence_Play_Delay, f);
    fencePlay1Pos = P1;
    fencePlay1StopTime = s;
    fencePlayDelay = delay;
    // The second run starts only after the hit and the delay. A hit at 3.0, a delay of 0.5 and 6
    // left to run at a speed of 6 give 4.5.
    return b / Tough_Speed_By_Dist(b) + delay + FenceHitTime;
}

// Chances, keys and counters.

void DPlayer::SetToughDynamicCatchChance() {
    // Two separate rolls from 0 to 100, each won when the chance is above the roll: a chance of 30
    // wins against 25 and loses against 30. A chance of 0 cannot win.
    const float u1 = engine::Random::Range(0.0f, 100.0f);
    ToughCatch = Tough_Zone_Chance > u1;
    const float u2 = engine::Random::Range(0.0f, 100.0f);
    // The pitcher is refused a dynamic catch whatever he rolls. The roll is still drawn for him,
    // so each call uses two random numbers for every role.
    DynamicCatch = Dynamic_Zone_Chance > u2 && DefenseRole() != E_PLAYER_POSITION::ePP_P;
    Vark::Log::Output("[DEFENSE]", "{0} 선수의 이번 타구 터프 캐치(확률{1}%) : {2}, 다이나믹 캐치(확률{3}%) : {4}",
                      engine::EnumName(DefenseRole()), Tough_Zone_Chance, TrueFalse(ToughCatch), Dynamic_Zone_Chance,
                      TrueFalse(DynamicCatch));
}

// The ratio scales the fielder's own percentage: a chance of 40 with a ratio of 0.5 is rolled as
// 20.
bool DPlayer::CheckLineDriveChance(float ratio) const { return Utility::CheckRandomPer100(Linedrive_Chance * ratio); }

// Draws again until the key differs from the current one, so a change of key can be told by
// comparing it with the last.
void DPlayer::RenewPlayKey() {
    int key = playKey;
    while (key == playKey) key = engine::Random::Range(0, 2147483647);
    playKey = key;
}

void DPlayer::SetupGoDugoutType(int type, float time) {
    goDugoutType = type;
    goDugoutTime = CurTime + time;
}

// Same conversion as for the dugout: a delay goes in and a play-clock time is stored.
void DPlayer::SetupRoundingStartTime(float time, ROUNDING_TYPE roundingType) {
    RoundingType = roundingType;
    roundingStartTime = CurTime + time;
}

bool DPlayer::IsBallHaveState() const {
    return State == DEFENSE_STATE_TYPE::HaveBall || State == DEFENSE_STATE_TYPE::CatcherCatch;
}

// Animator pass-throughs.

void DPlayer::SetParameter(std::string_view szParameter, int value) { AniParamFunc::SetInt(actor, szParameter, value); }

int DPlayer::GetParameter(std::string_view szParameter) const { return AniParamFunc::GetInt(actor, szParameter); }

void DPlayer::SetParameterBool(std::string_view szParameter, bool value) {
    AniParamFunc::SetBool(actor, szParameter, value);
}

bool DPlayer::GetParameterBool(std::string_view szParameter) const {
    return AniParamFunc::GetBool(actor, szParameter);
}

void DPlayer::SetParameterFloat(std::string_view szParameter, float value) {
    AniParamFunc::SetFloat(actor, szParameter, value);
}

float DPlayer::GetParameterFloat(std::string_view szParameter) const {
    return AniParamFunc::GetFloat(actor, szParameter);
}

void DPlayer::SetTrigger(std::string_view Trigger) { AniParamFunc::SetTrigger(actor, Trigger); }

void DPlayer::ResetTrigger(std::string_view Trigger) { AniParamFunc::ResetTrigger(actor, Trigger); }

void DPlayer::CrossFadeFixed(const std::string& stateName, float transitionDuration, int layer, float timeOffset) {
    AniParamFunc::CrossFadeFixed(actor, stateName, transitionDuration, layer, timeOffset);
}

void DPlayer::PlayAnimation(const std::string& stateName, int layer, float normalizedTime) {
    const engine::Ref<engine::Animator> anim = animator();
    // Does nothing without an animator; the start point is held between 0 and 1.
    if (anim) anim->Play(stateName, layer, Math::Clamp01(normalizedTime));
}

void DPlayer::SetReady(float, float, int forceID, bool bForce) {
    const E_PLAYER_POSITION role = DefenseRole();
    // Start from 23, which remains for anyone who is neither catcher nor infielder. Third base is
    // tested before the general infielder case because it has its own number, 22.
    int type = 23;
    if (role == E_PLAYER_POSITION::ePP_C)
        type = 11;
    else if (role == E_PLAYER_POSITION::ePP_3B)
        type = 22;
    else if (isInfielder())
        type = 21;
    // A positive forceID replaces the choice by role. It is the one way to 100 and 101 below,
    // since the roles give 11, 21, 22 or 23.
    if (forceID > 0) type = forceID;
    SetParameter("DefenseReadyType", type);
    SetParameterBool("LeftHand", isLeftHand());
    SetParameterBool("Infielder", isInfielder());
    if (bForce) {
        static const std::string catcher = "DEFENDER.CATCHER.C_DEFENSE.HD_defense_ready_1";
        static const std::string infielder1 = "DEFENDER.DEFENSE.READY.INFIELDER_READY1";
        static const std::string infielder2 = "DEFENDER.DEFENSE.READY.INFIELDER_READY2";
        static const std::string outfielder = "DEFENDER.DEFENSE.READY.OUTFIELDER_READY1";
        static const std::string baseWait = "DEFENDER.DEFENSE.READY.1B_BaseDefense_Wait";
        static const std::string baseRun = "DEFENDER.DEFENSE.READY.1B_Move_Run_Defense_Wait_start";
        // Stays null for a type without a state here; the parameters are then set but no state is
        // played.
        const std::string* state = nullptr;
        switch (type) {
        case 11: state = &catcher; break;
        case 21: state = &infielder1; break;
        case 22: state = &infielder2; break;
        case 23: state = &outfielder; break;
        case 100: state = &baseWait; break;
        case 101: state = &baseRun; break;
        default: break;
        }
        if (state) PlayAnimation(*state, 0, 0.0f);
    } else {
        // Fired after the parameters above, so the transition sees the new ready type and
        // handedness.
        SetTrigger("DefenseReady");
    }
    // Ends the boundary watch on both paths, which also gives the animator back the root motion
    // that UpdateOutSideCheck may have switched off.
    DeactiveCheckOutSide();
}

// Placement.

void DPlayer::SetPosition(Vector3 vPos) {
    ActorObject* m = model();
    if (!m || !m->isValid()) {
        // Without a model the component's own object is moved (scenePosition while it has none).
        if (Owner())
            transform()->SetPosition(vPos);
        else
            scenePosition = vPos;
        return;
    }
    // Decides the height. With the mound check on, GetMoundCheckPosition supplies the position.
    // Otherwise the pitcher keeps the height passed in plus MoundCheckYModify, and other fielders
    // are put at y = 0 whatever height was passed.
    if (ActivateMoundCheck)
        vPos = DPlayerFunc::GetMoundCheckPosition(vPos, MoundCheckYModify);
    else if (DefenseRole() == E_PLAYER_POSITION::ePP_P)
        vPos.y += MoundCheckYModify;
    else
        vPos.y = 0.0f;
    m->SetPosition(vPos, true);
}

// Moves the fielder's own object directly, skipping both the model and the height rules of
// SetPosition.
void DPlayer::SetPosition_Force(Vector3 vPos) {
    if (Owner())
        transform()->SetPosition(vPos);
    else
        scenePosition = vPos;
}

void DPlayer::SetRotation(Quaternion rotation) {
    if (Owner()) transform()->SetRotation(rotation);
}

// While the exception is set, UpdateMoundCheck no longer looks for the mound by itself, although
// ActiveMoundCheck can still switch the check on. Either way the height offset is cleared.
void DPlayer::SetMoundCheckException(bool bFlag) {
    MoundCheckException = bFlag;
    MoundCheckYModify = 0.0f;
    if (bFlag) ActivateMoundCheck = false;
}

void DPlayer::ActiveMoundCheck() {
    ActivateMoundCheck = true;
    MoundCheckTimerTick = 0.0f;
}

// Switches the mound check on once the feet are inside the mound's radius, measured without
// height.
void DPlayer::Verify_MoundCheck() {
    if (!(FlatDistance(FootStepPos(), Utility::MoundPos) < DDefine::Mound_Radius)) return;
    // Must come before SetPosition, which picks its height rule from this flag; the fielder is
    // then at mound height in this same step.
    ActivateMoundCheck = true;
    SetPosition(OwnPosition());
    MoundCheckTimerTick = 0.0f;
}

// Starts watching for steps out of the field, with the present spot as the first accepted one.
void DPlayer::ActiveCheckOutSide() {
    CheckOutSide = true;
    CheckOutSideBeforePos = FootStepPos();
    const engine::Ref<DPlayer> self(this);
    // Ends the watch after 10 s of play clock. Without a defence manager set, Invoke schedules
    // nothing, and the watch lasts until some other call of DeactiveCheckOutSide.
    DInvokeManager::Invoke("DeactiveCheckOutSide", [self] {
        if (self) self->DeactiveCheckOutSide();
    }, 10.0f);
}

void DPlayer::DeactiveCheckOutSide() {
    CheckOutSide = false;
    const engine::Ref<engine::Animator> anim = animator();
    // Root motion comes back on even if no watch was running, so code that wants it off has to
    // switch it off after this call.
    if (anim) anim->applyRootMotion = true;
}

// Compares this step with the last accepted spot. A refused step puts him back there and stops
// root motion, so the animation cannot keep pushing him out. Root motion then stays off, even
// after an accepted step, until DeactiveCheckOutSide.
void DPlayer::UpdateOutSideCheck() {
    if (!CheckOutSide) return;
    const Vector3 foot = FootStepPos();
    if (Utility::Move_PlayerPos_Check_Outside(CheckOutSideBeforePos, foot)) {
        SetPosition(CheckOutSideBeforePos);
        const engine::Ref<engine::Animator> anim = animator();
        if (anim) anim->applyRootMotion = false;
    } else {
        CheckOutSideBeforePos = foot;
    }
}

void DPlayer::UpdateMoundCheck() {
    if (!ActivateMoundCheck) {
        if (!MoundCheckException) Verify_MoundCheck();
        return;
    }
    // Reapplies the mound height at most once per call, when more than 0.016 s has built up. The
    // remainder is carried over: two steps of 0.010 make 0.020, which triggers one correction and
    // leaves 0.004.
    MoundCheckTimerTick += engine::Time::DeltaTime();
    if (MoundCheckTimerTick > 0.016f) {
        SetPosition(OwnPosition());
        MoundCheckTimerTick -= 0.016f;
    }
    if (FlatDistance(FootStepPos(), Utility::MoundPos) > DDefine::Mound_Radius) {
        // Cleared before SetPosition so that the ordinary height rule applies and he comes down
        // from the mound at once.
        ActivateMoundCheck = false;
        SetPosition(Ground(OwnPosition()));
    }
}

// The per-step update and the reset.

void DPlayer::Update(float fTime, const BallPhysics* Ball) {
    if (!actor) return;
    // With a scene object the refresh is left to the parameterless Update; without one it has to
    // happen here.
    if (!Owner()) CheckStatRefresh();
    // Set before the acts run, because work they cause, such as a newly queued parameter, reads
    // CurTime.
    CurTime = fTime;
    if (fTime > ThrowCatchToThrowMotionEndTime) IsThrowCatchState = false;
    if (fTime > CatchDelayEndTime) IsHitCatchState = false;
    UpdateOutSideCheck();
    UpdateMoundCheck();
    RunActs(fTime, Ball);
    // Last, so the recorded spot includes this step's moves and corrections.
    RecordFootStep(fTime);
}

void DPlayer::RecordFootStep(float fTime) {
    // A clock that went back was restarted: the kept steps belong to the old one.
    if (footStepCount > 0 && fTime < footSteps[(footStepNext + kFootSteps - 1) % kFootSteps].first) footStepCount = 0;
    // footSteps is a ring: footStepNext is the slot to write and the newest entry lies just behind
    // it. Adding kFootSteps before subtracting keeps the index from going below zero: in a ring of
    // 8, slot 0 leads back to (0 + 8 - 1) % 8 = 7.
    footSteps[footStepNext] = {fTime, FootStepPos()};
    footStepNext = (footStepNext + 1) % kFootSteps;
    footStepCount = std::min(footStepCount + 1, kFootSteps);
}

// Walks from newest to oldest and returns the last spot recorded at or before t. With steps at
// 1.0, 1.1 and 1.2, t = 1.15 gives the one from 1.1. Empty when nothing is recorded or t is older
// than the oldest step kept.
std::optional<Vector3> DPlayer::FootStepPosAt(float t) const {
    for (size_t back = 1; back <= footStepCount; ++back) {
        const auto& [at, pos] = footSteps[(footStepNext + kFootSteps - back) % kFootSteps];
        if (at <= t) return pos;
    }
    return std::nullopt;
}

std::optional<Vector3> DPlayer::FootStepPosFrom(float t) const {
    std::optional<Vector3> from;
    for (size_t back = 1; back <= footStepCount; ++back) {
        const auto& [at, pos] = footSteps[(footStepNext + kFootSteps - back) % kFootSteps];
        if (at <= t) return at < t ? from : pos;
        from = pos;
    }
    // All kept steps are later than t. The first one after t may already have been overwritten, so
    // there is no answer, just as when t is past the newest step.
    return std::nullopt;
}

void DPlayer::RunActs(float fTime, const BallPhysics* Ball) {
    bool animationFired = false;
    // The count is read before each act: acts appended on the way run in this step.
    for (size_t i = 0; i < ActList.size(); ++i) {
        // A plain pointer to the act stays good when an append moves the list's storage, since the
        // list holds only owning pointers to the acts.
        DAct* act = ActList[i].get();
        if (!act || act->End) continue;
        switch (act->type) {
        case D_ACT_TYPE::Animation: {
            // At most one animation fires per step. Others that are due are not updated now and
            // get their turn in a later step, in queue order.
            if (animationFired) break;
            auto* animation = static_cast<DActAnimation*>(act);
            if (!animation->Update(fTime)) break;
            animationFired = true;
            const std::string trigger = animation->Trigger;
            // Keeps the spot where the walk to the dugout first began; a repeated trigger does not
            // move it until Reset.
            if (trigger == "GoDugOut" && !walkOffFrom) walkOffFrom = FootStepPos();
            AddActStandAndTurn(false, -1.0f);
            CheckAfterAniTrigger(trigger);
            break;
        }
        case D_ACT_TYPE::Move:
            // A stand-turn would compete with the move for the same body, so all of them end here,
            // waiting ones included.
            if (static_cast<DActMove*>(act)->Update(fTime)) RemoveStandAndTurn();
            break;
        case D_ACT_TYPE::Rotation: static_cast<DActRotation*>(act)->Update(fTime); break;
        case D_ACT_TYPE::StandTurn: {
            // Without a position source he looks towards the origin.
            const Vector3 look = ballOrCatcherPos ? ballOrCatcherPos() : Vector3();
            if (static_cast<DActStandTurn*>(act)->Update(fTime, look, isLeftHand()))
                AddActRotation(fTime + DDefine::Stand_Turn_Rotate_StartTime, DDefine::Stand_Turn_Rotate_Duration,
                               FootStepPos(), look, false, false, false);
            break;
        }
        case D_ACT_TYPE::HeadLook:
            static_cast<DActHeadLook*>(act)->Update(fTime, Ball ? Ball->GetPosition() : Vector3());
            break;
        case D_ACT_TYPE::Parameter: static_cast<DActParameter*>(act)->Update(fTime); break;
        default: break;
        }
    }
}

// A short reset drops the queue, the recorded steps and the hustle and backup state. Mound and
// boundary checks, Fumbled, Juggled and the dugout and rounding times survive unless fullReset is
// set.
void DPlayer::Reset(bool fullReset) {
    footStepCount = 0;
    walkOffFrom.reset();
    State = DEFENSE_STATE_TYPE::None;
    StateParameter = 0;
    // The largest float stands for no time yet, so a real reach time compares as better.
    BestHustleTime = LargestFloat;
    BestBackupTime = LargestFloat;
    NoHustleFlag = false;
    // Has to run before the list is cleared, because it ends the head-look acts through their
    // entries.
    StopHeadLookAt();
    ActList.clear();
    if (!fullReset) return;
    if (actor) actor->IKStateMachineHash = -1;
    ActivateMoundCheck = false;
    MoundCheckException = false;
    MoundCheckTimerTick = 0.0f;
    MoundCheckYModify = 0.0f;
    SetParameterBool(kShouldRotateOnExit, false);
    Fumbled = false;
    Juggled = false;
    OriginalFeetBaseCover = false;
    DeactiveCheckOutSide();
    CheckOutSideBeforePos = Vector3();
    CatchDelayEndTime = 0.0f;
    goDugoutType = -1;
    goDugoutTime = -1.0f;
    roundingStartTime = -1.0f;
    RoundingType = ROUNDING_TYPE::None;
    EndMotionTime = 0.0f;
}

// The timed-act queue.

void DPlayer::AddActMove(float StartTime, float EndTime, Vector3 startPos, Vector3 endPos, bool bAtStartTimePos) {
    auto act = std::make_unique<DActMove>();
    // The act calls back through a plain `this`, which holds because the fielder's own list owns
    // the act. Moving through SetPosition gives each new spot the mound or ground height.
    act->GetPos = [this] { return GetFootStepPos(); };
    act->SetPos = [this](Vector3 pos) { SetPosition(pos); };
    act->Setup(StartTime, EndTime, startPos, endPos, bAtStartTimePos, false);
    ActList.push_back(std::move(act));
}

void DPlayer::AddActMoveAccel(float StartTime, float EndTime, Vector3 startPos, Vector3 endPos,
                              bool bAtStartTimePos) {
    AddActMove(StartTime, EndTime, startPos, endPos, bAtStartTimePos);
    // AddActMove has just appended the act, so back() is that move; nothing may be queued between
    // the two lines.
    static_cast<DActMove*>(ActList.back().get())->m_Accel = true;
}

void DPlayer::AddActRotation(float StartTime, float Durtation, Vector3 origPos, Vector3 targetPos, bool bThrow,
                             bool bForceOrigPos, bool bReverseThrow) {
    auto act = std::make_unique<DActRotation>();
    act->GetPos = [this] { return GetFootStepPos(); };
    if (Owner()) act->SetTarget(transform());
    // A reversed throw swaps the arm: a right-hander throwing in reverse is turned like a
    // left-hander, and a left-hander like a right-hander.
    const bool throwLeft = isLeftHand() != bReverseThrow;
    // Both points are flattened so that height plays no part in the turn. The arm counts only for
    // throws, and bForceOrigPos only for turns that are not throws.
    act->ReserveRotate(Ground(origPos), Ground(targetPos), Durtation, StartTime, bThrow, bThrow && throwLeft,
                       !bThrow && bForceOrigPos);
    ActList.push_back(std::move(act));
}

void DPlayer::AddActAnimation(float StartTime, const std::string& Trigger, const std::string& param1, int value1,
                              const std::string& param2, int value2) {
    auto act = std::make_unique<DActAnimation>();
    act->SetTrigger = [this](const std::string& trigger) { SetTrigger(trigger); };
    act->SetParameter = [this](const std::string& name, int value) { SetParameter(name, value); };
    act->StartTime = StartTime;
    act->Trigger = Trigger;
    // An empty parameter name means that the slot is unused and its value is ignored.
    if (!param1.empty()) act->SetParam(param1, value1);
    if (!param2.empty()) act->SetParam(param2, value2);
    ActList.push_back(std::move(act));
}

void DPlayer::AddActParameter(float StartTime, const std::string& ParameterName, float ParameterValue, bool Lerp) {
    auto act = std::make_unique<DActParameter>();
    act->SetParameter = [this](const std::string& name, float value) { SetParameterFloat(name, value); };
    act->StartTime = StartTime;
    act->Parameter = ParameterName;
    act->ParameterValue = ParameterValue;
    act->Lerp = Lerp;
    // The blend's start time and start value are taken when the act is queued, not when it is due,
    // so later changes to the parameter do not alter where the blend begins.
    act->LerpTime = CurTime;
    act->BeforeLerpValue = GetParameterFloat(ParameterName);
    ActList.push_back(std::move(act));
}

void DPlayer::AddHeadLook(float StartTime, float EndTime, float weight) {
    const ActorObject* m = model();
    if (!m || !m->NewHeadLookComponent) return;
    bool found = false;
    for (const auto& entry : ActList)
        if (auto* look = As<DActHeadLook>(entry, D_ACT_TYPE::HeadLook)) {
            // An act already queued is set up afresh instead of adding a second one, so that two
            // acts do not drive the same head-look component with different weights.
            look->Setup(m->NewHeadLookComponent, StartTime, EndTime, weight);
            found = true;
        }
    if (found) return;
    auto act = std::make_unique<DActHeadLook>();
    act->Setup(m->NewHeadLookComponent, StartTime, EndTime, weight);
    ActList.push_back(std::move(act));
}

// With bActive false this ends the stand-turns that have started and ignores StartTime; waiting
// ones stay queued. With bActive true it restarts those in the list, or appends one when there is
// none.
void DPlayer::AddActStandAndTurn(bool bActive, float StartTime) {
    bool found = false;
    for (const auto& entry : ActList) {
        auto* turn = As<DActStandTurn>(entry, D_ACT_TYPE::StandTurn);
        if (!turn) continue;
        found = true;
        if (!bActive) {
            if (turn->Start) turn->End = true;
        } else {
            turn->Setup(StartTime, Owner() ? transform() : engine::Ref<engine::Transform>());
        }
    }
    if (!bActive || found) return;
    auto act = std::make_unique<DActStandTurn>();
    act->SetTrigger = [this](const std::string& trigger) { SetTrigger(trigger); };
    act->SetParameter = [this](const std::string& name, float value) { SetParameterFloat(name, value); };
    act->Setup(StartTime, Owner() ? transform() : engine::Ref<engine::Transform>());
    ActList.push_back(std::move(act));
}

void DPlayer::RemoveStandAndTurn() {
    for (const auto& entry : ActList)
        if (auto* turn = As<DActStandTurn>(entry, D_ACT_TYPE::StandTurn)) turn->End = true;
}

// Cancels animations still waiting with this trigger; one that has already started is left alone.
void DPlayer::RemoveActAnimation(const std::string& Trigger) {
    for (const auto& entry : ActList)
        if (auto* animation = As<DActAnimation>(entry, D_ACT_TYPE::Animation))
            if (!animation->Start && animation->Trigger == Trigger) animation->End = true;
}

void DPlayer::ClearNotStartAct(D_ACT_TYPE type, float fTime) {
    for (const auto& entry : ActList) {
        DAct* act = entry.get();
        if (!act || (type != D_ACT_TYPE::None && act->type != type)) continue;
        switch (act->type) {
        case D_ACT_TYPE::Animation:
            if (!act->Start && !(static_cast<DActAnimation*>(act)->StartTime < fTime)) act->End = true;
            break;
        case D_ACT_TYPE::Parameter:
            if (!act->Start && !(static_cast<DActParameter*>(act)->StartTime < fTime)) act->End = true;
            break;
        case D_ACT_TYPE::HeadLook:
            if (!act->Start && !(static_cast<DActHeadLook*>(act)->StartTime < fTime)) act->End = true;
            break;
        case D_ACT_TYPE::Rotation: {
            const auto* turn = static_cast<DActRotation*>(act);
            // Unlike the cases above, a turn already under way ends too: with fTime = 5, one with
            // StartTime 4.8 and fTargetTime 5.2 is dropped.
            if (turn->StartTime > fTime || turn->fTargetTime > fTime) act->End = true;
            break;
        }
        // Ended whatever its time and whether or not it has started.
        case D_ACT_TYPE::StandTurn: act->End = true; break;
        default: break;
        }
    }
}

// Stops every move in the list, begun or waiting.
void DPlayer::ClearMovemet() {
    for (const auto& entry : ActList)
        if (auto* move = As<DActMove>(entry, D_ACT_TYPE::Move)) move->ForceEnd();
}

// With bStarted true only turns that have begun are ended and waiting ones are kept; with false
// all of them end.
void DPlayer::ClearRotation(bool bStarted) {
    for (const auto& entry : ActList)
        if (auto* turn = As<DActRotation>(entry, D_ACT_TYPE::Rotation))
            if (!bStarted || turn->Start) turn->End = true;
}

void DPlayer::ReCalculateRotate() {
    for (const auto& entry : ActList)
        if (auto* turn = As<DActRotation>(entry, D_ACT_TYPE::Rotation)) turn->ReCalcRotate();
}

void DPlayer::StopHeadLookAt() {
    for (const auto& entry : ActList)
        if (auto* look = As<DActHeadLook>(entry, D_ACT_TYPE::HeadLook)) look->SetEnd();
    const ActorObject* m = model();
    // Switched off directly as well, so the head stops following even when no act is queued.
    if (m && m->NewHeadLookComponent) m->NewHeadLookComponent->SetEnabled(false);
}

// Moves the queue onto a clock set back by `shift`: an animation due at 12 with a shift of 10
// becomes due at 2. Ended acts are skipped, and head-look and stand-turn acts keep their times.
void DPlayer::ReCalcCurTime(float shift) {
    for (const auto& entry : ActList) {
        DAct* act = entry.get();
        if (!act || act->End) continue;
        switch (act->type) {
        case D_ACT_TYPE::Animation: static_cast<DActAnimation*>(act)->StartTime -= shift; break;
        case D_ACT_TYPE::Parameter: static_cast<DActParameter*>(act)->StartTime -= shift; break;
        case D_ACT_TYPE::Move: static_cast<DActMove*>(act)->ReCalcCurTime(shift); break;
        case D_ACT_TYPE::Rotation: static_cast<DActRotation*>(act)->ReCalcCurTime(shift); break;
        default: break;
        }
    }
}

// Rewind records.

void DPlayer::RecordPosition(DEFENSE_REWIND_TIMING timing) {
    if (!Owner() || !actor || !actor->model || !actor->model->isValid()) return;
    // A second record for the same timing replaces the first.
    RecordedPosition[timing] = transform()->position();
    RecordedRotation[timing] = transform()->rotation();
}

// An unrecorded timing gives the zero vector, which a caller cannot tell from a spot recorded at
// the origin.
Vector3 DPlayer::GetRecordPosition(DEFENSE_REWIND_TIMING timing) const {
    const auto found = RecordedPosition.find(timing);
    return found == RecordedPosition.end() ? Vector3() : found->second;
}

Quaternion DPlayer::GetRecordRotation(DEFENSE_REWIND_TIMING timing) const {
    const auto found = RecordedRotation.find(timing);
    return found == RecordedRotation.end() ? Quaternion::identity : found->second;
}

void DPlayer::RecordThrowNormalizedTime() {
    const engine::Ref<engine::Animator> anim = animator();
    if (!anim) return;
    const float time = anim->GetCurrentStateInfo(0).normalizedTime;
    // A reading of zero or less is ignored and the previous value stays.
    if (time > 0.0f) PitcherRecoredNormalizedTime = time;
}

// Trigger follow-ups.

void DPlayer::CheckAfterAniTrigger(const std::string& Trigger) {
    CheckOutSideTrigger(Trigger);
    CheckRemoveAnimation(Trigger);
    CheckHitCatchSound(Trigger);
}

void DPlayer::CheckOutSideTrigger(const std::string& Trigger) {
    if (Trigger == "HitCatch")
        ActiveCheckOutSide();
    else if (Trigger == "GoDugOut")
        DeactiveCheckOutSide();
}

void DPlayer::CheckRemoveAnimation(const std::string& Trigger) {
    if (Trigger == "ThrowCatch" || Trigger == "Throw" || Trigger == "Juggle") {
        // These motions take over from whatever was planned, so animations still waiting are
        // dropped.
        ClearNotStartAct(D_ACT_TYPE::Animation, -1.0f);
    } else if (Trigger == "BaseStep") {
        SetParameterBool(kShouldRotateOnExit, true);
    } else if (Trigger == "HitCatch") {
        // A run request still pending in the animator could otherwise pull him out of the catch.
        ResetTrigger("Run");
        ResetTrigger("RunStop");
        SetParameterBool(kShouldRotateOnExit, true);
    } else if (Trigger == "Idle" || Trigger == "CatchWait") {
        ResetTrigger("Run");
    } else if (Trigger == "GoDugOut") {
        ClearMovemet();
    } else if (Trigger == "Run") {
        // He is running again, so a catch ending still in the queue must not interrupt him.
        RemoveActAnimation("CatchEnd");
    } else if (Trigger == "RoundingReady") {
        // Both calls are needed: ClearNotStartAct passes over moves, and ClearMovemet touches
        // nothing else.
        ClearMovemet();
        ClearNotStartAct(D_ACT_TYPE::None, -1.0f);
    } else if (Trigger == "RunStop") {
        ResetTrigger("Run");
        const int type = GetParameter("RunStopType");
        // Stop types 1101 to 1108 leave the flag as it was; others, such as 1100 or 1109, raise
        // it.
        if (type < 1101 || type > 1108) SetParameterBool(kShouldRotateOnExit, true);
    }
}

void DPlayer::CheckHitCatchSound(const std::string& Trigger) {
    if (Trigger != "HitCatch") return;
    // Read back from the animator, so the catch type must be set before the trigger fires. Types
    // 2002 and 2003 play the sliding sound, provided a callback manager exists.
    const int type = GetParameter("HitCatchType");
    if (type != 2002 && type != 2003) return;
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER)
        callbacks->PlayEffectSound(CallBackManager::SoundPlayAction::Mechanism_Effect_Sound::DefenderSliding);
}

} // namespace Vark::Mechanism
