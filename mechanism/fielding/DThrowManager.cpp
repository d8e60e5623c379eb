/*
 * Fills in the record of one throw and works out its flight. The setup functions reset first,
 * write Info from a time plan, a network record or plain arguments, and raise SetupDone last, so
 * one that returns early leaves it false. A planned throw needs its steps in order: CalcSpeed
 * turns distance and expected arrival into a flight time, CalcDetail turns that into target,
 * direction, launch speed and angle, and then a motion row is picked and the clock times follow
 * from it. Network throws bring their speed and angle ready made.
 */
#include "mechanism/fielding/DThrowManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DBaseDefenseTimeInfo.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DThrowFunc.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/types/EventDefenderThrow.h"
#include "tables/DThrowMotionInfoTBL.h"

#include <cmath>

namespace Vark::Mechanism {

DPlayer* DThrowManager::Player() const { return Info.Player.Get(); }

namespace {

using engine::Vector3;
constexpr float kRad2Deg = 57.29578f;

// Without a model in the scene, the player is taken to face the world origin from where his feet
// are.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Vector3() - player->GetFootStepPos()).Normalized();
}

// Relies on the enum order: nothing but the bases may sit between Base1 and BaseH.
bool IsBase(MBaseType b) { return b >= MBaseType::Base1 && b <= MBaseType::BaseH; }

// Drops the height, so lengths and directions taken from the result lie in the ground plane.
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

} // namespace

// Copies a default-built object over this one, so a new field is reset as long as it has an
// initialiser in the class.
void DThrowInfo::Init() { *this = DThrowInfo(); }

void DThrowManager::Reset() {
    SetupDone = false;
    PlayDone = false;
    Info.Init();
}

// Without a motion row the answer is true, here and in isGloveThrow.
bool DThrowManager::isAttachBall() const { return !Info.MotionInfo || Info.MotionInfo->IsAttachBall; }

bool DThrowManager::isGloveThrow() const { return !Info.MotionInfo || Info.MotionInfo->IsGloveThrow; }

void DThrowManager::Setup(const DBaseDefenseTimeInfo* plan, float CurTime, bool onBaseCatch) {
    Reset();
    // The reset has already run, so an unusable plan clears the previous throw instead of leaving
    // it in force.
    if (!plan || !plan->Player || !plan->Target) return;
    DPlayer* thrower = plan->Player.Get();
    Info.TargetPos = plan->Target->GetFootStepPos();
    // Relay and juggle plans keep the receiver's feet as the target, since they have no base
    // position.
    if (onBaseCatch && IsBase(plan->Base)) Info.TargetPos = Utility::GetBasePos(plan->Base);
    Info.TargetBase = plan->Base;
    Info.Player = thrower;
    Info.TargetPlayer = plan->Target;
    Info.Toss = plan->Toss;
    Info.Hold = plan->Hold;
    Info.CatcherStealThrow = plan->CatcherStealThrow;
    Info.CancelDelay = plan->CancelDelay;
    Info.AfterRunningCatch = plan->PlayerOnRunningCatch;
    Info.AfterDivingCatch = plan->PlayerOnDivingCatch;
    Info.easyTo1B_SS_3B = plan->easyTo1B_SS_3B;
    Info.easyTo1B_P = plan->easyTo1B_P;
    Info.easyTo1B_Common = plan->easyTo1B_Common;
    Info.LRAngle = plan->throwLRAngle;
    Info.OnBaseCatch = onBaseCatch;
    Info.Dir = DPlayerFunc::CalcDirection_WideForeHand(Facing(thrower), thrower->isLeftHand(),
                                                       Info.TargetPos - thrower->GetFootStepPos());
    // A throw that waits first is treated as a forehand one. This must come before CalcSpeed and
    // SelectMotion, which both use the direction.
    if (plan->FrontDelay > 0.0f) Info.Dir = DEFENSE_DIRECTION::ForeHand;
    const float d = Vector3::Distance(thrower->GetFootStepPos(), Info.TargetPos);
    // ReachTime counts from StartTime and includes the throw motion, so the motion's length is
    // passed to be taken off. With a start at 10.0, an action start at 10.6 and a ReachTime of
    // 2.0, 1.4 seconds are left for the flight.
    CalcSpeed(thrower, Info.Dir, d, plan->ReachTime, plan->ActionStartTime - plan->StartTime);
    CalcDetail(Info.RealReachTime, thrower->GetFootStepPos(), -1.0f, -1.0f);
    Info.MotionInfo = DThrowFunc::SelectMotion(Info, CurTime, plan->FrontDelay > 0.0f);
    float m = DDefine::General_Throw_Time;
    float delay = DDefine::General_Throw_Delay_Time;
    float before = 0.0f;
    if (const DThrowMotionInfo* motion = Info.MotionInfo) {
        m = motion->MotionTime;
        delay = motion->DelayTime;
        before = motion->BeforeDelay;
    }
    // The motion row's BeforeDelay pushes back the start, and the ball release and end of the
    // delay move with it.
    Info.Time = plan->StartTime + before;
    Info.WaitTime = plan->FrontDelay;
    Info.BallStartTime = Info.Time + m;
    Info.DelayEndTime = Info.BallStartTime + delay;
    if (Info.Hold) Info.DelayEndTime += 1.0f;
    Info.throwWide = plan->ThrowError;
    Info.throwBound = plan->ThrowBound;
    SetupDone = true;
}

// Replays a throw decided elsewhere: times, speed and angle are taken as received, and neither
// CalcSpeed nor CalcDetail runs. Only Hold, the motion row and the end of the delay are worked out
// here.
void DThrowManager::Setup_By_Network(const EventDefenderThrow& record) {
    Reset();
    if (!dManager) return;
    DPlayer* thrower = dManager->GetDPlayer(record.throwPlayerRole);
    DPlayer* receiver = dManager->GetDPlayer(record.throwTargetRole);
    if (!thrower || !receiver) return;
    Info.Player = thrower;
    Info.TargetPlayer = receiver;
    Info.OnBaseCatch = record.bOnBaseCatch;
    Info.TargetPos = record.targetPosition;
    Info.TargetBase = record.targetBase;
    Info.Time = record.fThrowStartTime;
    Info.BallStartTime = record.fBallStartTime;
    Info.RealReachTime = record.fBallReachTime;
    Info.WaitTime = record.WaitTime;
    Info.LHAngle = record.fThrowAngle;
    Info.Speed = record.fThrowSpeed;
    Info.throwWide = record.bThrowWide;
    Info.throwBound = record.bThrowBound;
    Info.Hold = thrower->GetState() == DEFENSE_STATE_TYPE::PitcherHold;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(record.motionParameter);
    // An unknown motion number falls back to row 1. That lookup may also give null, which is why
    // the delay below still checks the pointer.
    if (!Info.MotionInfo) Info.MotionInfo = DThrowMotionInfoTBL::GetData(1);
    Info.isRounding = false;
    Info.DelayEndTime =
        Info.BallStartTime + (Info.MotionInfo ? Info.MotionInfo->DelayTime : DDefine::General_Throw_Delay_Time);
    SetupDone = true;
}

// The receiver is optional: without one the target position keeps its default. Speed, angle and
// flight time also stay at their defaults.
void DThrowManager::Setup_Juggle(DPlayer* player, DPlayer* receiver, float startTime) {
    Reset();
    Info.Player = player;
    Info.TargetBase = MBaseType::Juggle;
    Info.Time = startTime;
    Info.BallStartTime = startTime + DDefine::JuggleDelay;
    Info.DelayEndTime = Info.BallStartTime + DDefine::LoseBallDelay;
    Info.TargetPlayer = receiver;
    if (receiver) Info.TargetPos = receiver->GetFootStepPos();
    Info.WaitTime = 0.0f;
    Info.MotionInfo = DThrowMotionInfoTBL::GetData(1);
    SetupDone = true;
    PlayDone = false;
}

// Chooses a motion number from the thrower's rounding type, his throwing direction and a random
// draw, then hands over to Setup_Rounding_Network. That call resets Info again, so the target and
// direction written here serve only the choice.
void DThrowManager::Setup_Rounding(DPlayer* thrower, DPlayer* receiver, float startTime, bool alreadyRounding) {
    Reset();
    if (!thrower || !receiver) return;
    Info.TargetPos = receiver->GetFootStepPos();
    Info.Dir = DPlayerFunc::CalcDirection_WideForeHand(Facing(thrower), thrower->isLeftHand(),
                                                       Info.TargetPos - thrower->GetFootStepPos());
    // This changes the player himself, not just the throw. It keeps an infielder out of the
    // running outfielder's motions below.
    if (thrower->GetRoundingType() == ROUNDING_TYPE::Outfielder_Running && thrower->isInfielder())
        thrower->SetRoundingType(ROUNDING_TYPE::Normal);
    const DEFENSE_DIRECTION dir = Info.Dir;
    int param = 50105;
    switch (thrower->GetRoundingType()) {
    case ROUNDING_TYPE::None:
    case ROUNDING_TYPE::Normal: {
        const float r = engine::Random::Range(0.0f, 3.0f);
        // A thrower who is already rounding gets 50003 whatever the draw. Otherwise the three
        // motions are equally likely: a draw of 1.4 gives 50105.
        param = (r < 1.0f || alreadyRounding) ? 50003 : (r < 2.0f ? 50105 : 50106);
        break;
    }
    case ROUNDING_TYPE::Base1_Leg_hard: {
        const float r = engine::Random::Range(0.0f, 4.0f);
        if (dir == DEFENSE_DIRECTION::BackHand)
            param = r < 1.0f ? 50004 : (r < 2.0f ? 50006 : (r < 3.0f ? 50007 : 50008));
        else
            param = r < 2.0f ? 50006 : 50007;
        break;
    }
    case ROUNDING_TYPE::Base1_Leg_easy: {
        const float r = engine::Random::Range(0.0f, 3.0f);
        if (dir == DEFENSE_DIRECTION::BackHand)
            param = r < 1.0f ? 50005 : (r < 2.0f ? 50006 : 50007);
        else
            param = r < 1.5f ? 50006 : 50007;
        break;
    }
    case ROUNDING_TYPE::After_Fly_Catch:
        if (thrower->isInfielder()) param = 50009;
        else param = engine::Random::Range(0.0f, 2.0f) <= 1.0f ? 50106 : 50107;
        break;
    case ROUNDING_TYPE::Outfielder_Running:
        switch (dir) {
        case DEFENSE_DIRECTION::Front: param = 50101; break;
        case DEFENSE_DIRECTION::Back: param = 50106; break;
        case DEFENSE_DIRECTION::ForeHand: param = 50104; break;
        case DEFENSE_DIRECTION::BackHand: param = engine::Random::Range(0.0f, 2.0f) <= 1.0f ? 50102 : 50103; break;
        default: param = 50106; break;
        }
        break;
    default: param = 50105; break;
    }
    Setup_Rounding_Network(thrower, receiver, DThrowMotionInfoTBL::GetData(param), startTime);
}

// Takes a motion that is already chosen, which may be null; the general throw times then stand in
// for the row's.
void DThrowManager::Setup_Rounding_Network(DPlayer* thrower, DPlayer* receiver, const DThrowMotionInfo* motion,
                                           float startTime) {
    Reset();
    if (!thrower || !receiver) return;
    Info.Player = thrower;
    Info.TargetPlayer = receiver;
    Info.TargetPos = receiver->GetFootStepPos();
    Info.MotionInfo = motion;
    const float m = motion ? motion->MotionTime : DDefine::General_Throw_Time;
    const float delay = motion ? motion->DelayTime : DDefine::General_Throw_Delay_Time;
    Info.Time = startTime;
    Info.WaitTime = 0.0f;
    Info.BallStartTime = startTime + m;
    Info.DelayEndTime = Info.BallStartTime + delay;
    // The flight time grows with distance, with a floor so that two players standing close
    // together do not get a near-instant throw.
    Info.RealReachTime =
        std::max(DDefine::Rounding_Speed_Min_Time,
                 Vector3::Distance(thrower->GetFootStepPos(), receiver->GetFootStepPos()) / DDefine::Rounding_Speed_Devider);
    Info.throwWide = false;
    Info.throwBound = false;
    Info.isRounding = true;
    SetupDone = true;
    // Unlike the other setups, this one leaves PlayDone true as well as SetupDone.
    PlayDone = true;
}

void DThrowManager::CalcSpeed(const DPlayer* thrower, DEFENSE_DIRECTION dir, float distance, float expectedReachTime,
                              float motionStartOffset) {
    // A launch speed of zero or less gives an arm time of 0, which avoids the division and lets
    // the expected time decide. At 30 m and 25 m/s the arm needs 1.2 seconds; if 1.4 are expected,
    // the slower 1.4 is kept.
    const float v = DThrowFunc::CalcSpeed(thrower, dir, distance);
    const float byArm = v > 0.0f ? distance / v : 0.0f;
    Info.RealReachTime = std::max(byArm, expectedReachTime - motionStartOffset);
}

void DThrowManager::CalcDetail(float fTime, Vector3 startPos, float targetHeight, float catchDist) {
    // The relay man may have moved since the setup, so his position is read again.
    if (Info.TargetBase == MBaseType::Relay && Info.TargetPlayer) Info.TargetPos = Info.TargetPlayer->GetFootStepPos();
    else if (Info.OnBaseCatch && IsBase(Info.TargetBase))
        Info.TargetPos = Info.throwWide ? Utility::GetBaseThrowWidePos(Info.TargetBase) : Utility::GetBasePos(Info.TargetBase);
    const Vector3 ground = Ground(Info.TargetPos) - Ground(startPos);
    const float d = ground.Magnitude();
    Info.vDir = ground.Normalized();
    if (fTime <= 0.0f) fTime = 0.01f;
    const float k = DThrowFunc::ThrowDeceleration();
    // Solves d = vx * t - k * t * t / 2 for the launch speed. With k at 2, 30 m in 1.5 seconds
    // needs 1.5 + 20 = 21.5 m/s.
    const float vx = k * fTime / 2.0f + d / fTime;
    float vy = 2.4525f * fTime;
    // A pitcher's hold throw gets a small random upward speed, so equal inputs can give different
    // angles. A bounce or a usable target height still overrides it.
    if (Info.Hold && Info.Player && Info.Player->DefenseRole() == E_PLAYER_POSITION::ePP_P)
        vy = engine::Random::Range(0.5f, 0.8f);
    if (Info.throwBound) vy = DThrowFunc::CalcOneBoundYSpeed(d / fTime, startPos, Info.TargetPos, startPos.y);
    else if (targetHeight > 0.0f && targetHeight < startPos.y)
        vy = DThrowFunc::CalcToTargetYSpeed(vx, startPos, Info.TargetPos, startPos.y, targetHeight,
                                            catchDist > 0.0f ? catchDist : 0.0f);
    Info.Speed = std::sqrt(vx * vx + vy * vy);
    Info.LHAngle = std::atan2(vy, vx) * kRad2Deg;
}

void DThrowManager::CalcDetailEvenSpeed(float fTime, Vector3 startPos, Vector3 endPos, float height) {
    const Vector3 ground = Ground(endPos) - Ground(startPos);
    const float x = ground.Magnitude();
    Info.vDir = ground.Normalized();
    if (fTime <= 0.0f) fTime = 0.01f;
    // Solves height = startPos.y + vy * t - 2.4525 * t * t for vy. From 2 m up to a catch at 1 m
    // after 1 second, vy is 1.4525; with equal heights it matches CalcDetail's default.
    const float vy = (2.4525f * fTime * fTime + height - startPos.y) / fTime;
    const float vx = x / fTime;
    Info.LHAngle = std::atan2(vy, vx) * kRad2Deg;
    Info.Speed = std::sqrt(vx * vx + vy * vy);
}

float DThrowManager::Calc_RealReachTime(float minusTime) const {
    return Info.BallStartTime + Info.RealReachTime - minusTime;
}

} // namespace Vark::Mechanism
