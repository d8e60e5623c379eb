// The act builder's throws, throw catches, tags, runs to a base, rounding steps and juggles.
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DEFENSE_RUN_TYPE.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DRunToBaseManager.h"
#include "mechanism/fielding/DTagManager.h"
#include "mechanism/fielding/DThrowCatchManager.h"
#include "mechanism/fielding/DThrowManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/fielding/defender/HUSTLE_CATCH_PARAMETER.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "tables/DTagCastMotionInfoTBL.h"
#include "tables/DThrowCatchMotionInfoTBL.h"
#include "tables/DThrowMotionInfoTBL.h"

#include <vector>

namespace Vark::Mechanism {

namespace {

using engine::Vector3;
using Ev = FIELD_FORMATION_EVENT;

// Without a scene object to ask, the player is taken to face from his feet toward the world
// origin.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Vector3() - player->GetFootStepPos()).Normalized();
}

// Turns that depend on the fielder's model are skipped when this is false, so it also accepts a
// null player.
bool HasModel(const DPlayer* p) { return p && p->GetActor() && p->GetActor()->model; }

// Reads as no outs when there is no info container.
int OutCount() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    return info ? info->outCount : 0;
}

// Reads as 0 when there is no defense manager, so times compared with it then count as still
// ahead.
float Clock() {
    const DefenseManager* dm = Instance::DEFENSE_MANAGER;
    return dm ? dm->CurTime : 0.0f;
}

// foot + (target - foot) turned by angle degrees on the ground.
Vector3 TurnedToward(Vector3 foot, Vector3 target, float angle) {
    return foot + CalculateUtility::RotateVectorToAngle(target - foot, angle);
}

} // namespace

// Clears the leftovers of an earlier catch before another act is built. Each of the three names is
// dropped both as a trigger already set and as an animation still queued, because either one could
// break into the new act. Without a formation manager the whole cleanup is skipped, triggers
// included.
void DActFunc::RemoveCatchEndBehaviour(DPlayer* p) {
    DefenseManager* dm = Instance::DEFENSE_MANAGER;
    if (!p || !dm || !dm->FIELD_FORMATION_MANAGER()) return;
    dm->FIELD_FORMATION_MANAGER()->RemoveReserveCatchEndBehaviour(p);
    p->ClearRotation(false);
    for (const char* trigger : {"CatchEnd", "StopWalk", "Turn"}) {
        p->ResetTrigger(trigger);
        p->RemoveActAnimation(trigger);
    }
    p->RemoveStandAndTurn();
}

// Picks the motion from height band, distance and side. A ball in the top band is a jump whatever
// its distance, and a front catch ignores distance altogether. A low fore-hand ball gives
// FOREHAND_LOW when near and FOREHAND_DIVING when not. A direction other than Front or ForeHand
// counts as back hand.
int DActFunc::GetHustleCatchParameter(float ballHeight, float ballDist, int dir) {
    using P = HUSTLE_CATCH_PARAMETER;
    const bool near = ballDist < DDefine::Hustle_Diving_Dist;
    // Both limits are exclusive: a ball exactly at Hustle_High_Height already falls in the jump
    // band.
    const int band = ballHeight < DDefine::Hustle_Low_Height ? 0 : (ballHeight < DDefine::Hustle_High_Height ? 1 : 2);
    P motion;
    if (dir == static_cast<int>(DEFENSE_DIRECTION::Front)) {
        motion = band == 0 ? P::FRONT_LOW : (band == 1 ? P::FRONT_CENTER : P::FRONT_JUMP);
    } else if (dir == static_cast<int>(DEFENSE_DIRECTION::ForeHand)) {
        motion = band == 2 ? P::FOREHAND_JUMP
                           : (near ? (band == 0 ? P::FOREHAND_LOW : P::FOREHAND_CENTER) : P::FOREHAND_DIVING);
    } else {
        motion = band == 2 ? P::BACKHAND_JUMP
                           : (near ? (band == 0 ? P::BACKHAND_LOW : P::BACKHAND_CENTER) : P::BACKHAND_DIVING);
    }
    return static_cast<int>(motion);
}

// Builds the throw around Info->Time: an optional wait before it, the throw animation at it and a
// turn that starts rotateDelay after it. Old acts are cleared first, since the new ones are queued
// into the same player.
void DActManager::ThrowAct(const DThrowInfo* Info) {
    if (!Info || !Info->Player) return;
    DPlayer* p = Info->Player.Get();
    DActFunc::RemoveCatchEndBehaviour(p);
    p->Reset(false);
    p->SetEndMotionTime(Info->DelayEndTime);
    p->SetState(DEFENSE_STATE_TYPE::Throw);
    float rotateDelay = 0.0f;
    float turnLength = 0.0f;
    int param = 0;
    int turnType = 0;
    if (const DThrowMotionInfo* m = Info->MotionInfo) {
        rotateDelay = m->RotateStartDelay;
        // A negative RotateTime means the turn lasts nearly the whole motion. With a MotionTime of
        // 0.8 it takes 0.6.
        turnLength = m->RotateTime < 0.0f ? m->MotionTime - 0.2f : m->RotateTime;
        param = m->ParameterValue;
        turnType = m->RotateType;
    }
    Instance::ResetTrigger_Defense(p->DefenseRole());
    p->ClearNotStartAct(D_ACT_TYPE::Animation, Info->Time);
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, Info->Time);
    p->RemoveStandAndTurn();
    p->SetParameter("ThrowType", param);
    const Vector3 foot = p->GetFootStepPos();
    // The wait pose starts WaitTime ahead of the throw, with a quick turn to the target. A throw
    // at 12.0 with a wait of 1.5 starts it at 10.5. A held throw gets neither.
    if (Info->WaitTime > 0.0f && !Info->Hold) {
        p->AddActAnimation(Info->Time - Info->WaitTime, "WaitForThrow");
        p->AddActRotation(Info->Time - Info->WaitTime, DDefine::Fast_Rotation_Time, foot, Info->TargetPos, true, false,
                          false);
    }
    // A throw time already behind the clock fires its trigger at once; otherwise the animation is
    // queued for that time.
    if (Info->Time < Clock()) p->SetTrigger("Throw");
    else p->AddActAnimation(Info->Time, "Throw");
    const float at = Info->Time + rotateDelay;
    const float sign = p->isLeftHand() ? -1.0f : 1.0f;
    // The motion's turn type decides where the body points: 1 at the target, 4 directly away from
    // it, and 2, 3, 5 and 6 at an angle to it. Other types leave the facing alone.
    switch (turnType) {
    case 1: p->AddActRotation(at, turnLength, foot, Info->TargetPos, true, false, false); break;
    // Mirrors the target through the feet. With feet at x 2 and the target at x 5, the point faced
    // is at x -1.
    case 4: p->AddActRotation(at, turnLength, foot, foot * 2.0f - Info->TargetPos, true, false, false); break;
    case 2:
    case 3:
    case 5:
    case 6: {
        if (!HasModel(p)) break;
        // These angles are for a right-hander. The sign flips them for a left-hander, so type 2
        // turns by 90 for one and by -90 for the other.
        const float angle = turnType == 2 ? 90.0f : (turnType == 3 ? -90.0f : (turnType == 5 ? 45.0f : -45.0f));
        p->AddActRotation(at, turnLength, foot, TurnedToward(foot, Info->TargetPos, angle * sign), false, false, false);
        break;
    }
    default: break;
    }
}

// Plans the catch backward from ActionTime, the moment the ball arrives. O is the place the
// fielder catches from: his present feet, or catchPos once a run to a wide throw is queued. The
// start of the catch animation is written back into Info, which is why Info is not const.
void DActManager::ThrowCatchAct(DThrowCatchInfo* Info, Vector3 catchPos) {
    if (!Info || !Info->Player || !Info->ThrowPlayer) return;
    DPlayer* p = Info->Player.Get();
    const Vector3 thrower = Info->ThrowPlayer->GetFootStepPos();
    Vector3 O = p->GetFootStepPos();
    p->SetState(DEFENSE_STATE_TYPE::ThrowCatch);
    // Stands in for the motion's own length when no motion info was chosen. In that case the end
    // times on the player are left as they were.
    float reaction = DDefine::CatchReactionTime;
    int param = 0;
    if (const DThrowCatchMotionInfo* m = Info->MotionInfo) {
        reaction = m->MotionTime;
        param = m->ParameterValue;
        p->SetStateParameter(param);
        p->SetCatchDelayEndTime(Info->ActionTime + m->DelayTime);
        p->SetEndMotionTime(Info->ActionTime + m->EndMotionTime);
    }
    p->RemoveStandAndTurn();
    // The animation needs reaction time to reach the catch. For a catch at 10.0 and a motion of
    // 0.6 it starts at 9.4.
    const float a = Info->ActionTime - reaction;
    Info->CatchAnimationStartTime = a;
    p->ClearNotStartAct(D_ACT_TYPE::Animation, a);
    p->StopHeadLookAt();
    // Only a wide throw that will be caught is run down. The later turn must then start from
    // catchPos, because the fielder will no longer be at his present feet.
    if (Info->throwWide && !Info->catchMiss) {
        RunActFunction(p, catchPos, Clock(), Info->ActionTime, a, thrower);
        O = catchPos;
    }
    // RunActFunction may have queued run and stop animations since the first clear, so the clear
    // is repeated before the catch animation is added.
    p->ClearNotStartAct(D_ACT_TYPE::Animation, a);
    const bool left = p->isLeftHand();
    if (Info->RunCatch) {
        const Vector3 B = Utility::GetBasePos(Info->TargetBase);
        const Vector3 foot = O;
        Vector3 T = B;
        // Each running catch sets its own end point T and its own facing. A parameter not listed
        // here runs to the base position itself and adds no turn.
        switch (param) {
        case 101: {
            const Vector3 R = Utility::ExtendVector(foot, B, -0.7f);
            T = R;
            // Puts his back to the throw: for R at x 0 and a thrower at x 5, he faces x -5.
            p->AddActRotation(a, reaction, R, R * 2.0f - thrower, false, true, false);
            break;
        }
        case 102: {
            const Vector3 R0 = Utility::ExtendVector(foot, B, -0.7f);
            const Vector3 R = CalculateUtility::CalcAdjustXZPosition(R0, R0, left ? 0.2f : -0.2f, 0.0f);
            T = R;
            p->AddActRotation(a, reaction, R, thrower, false, true, false);
            break;
        }
        case 103: {
            const Vector3 R = Utility::ExtendVector(foot, B, -0.3f);
            T = R;
            // R - thrower is the direction the ball travels, so a quarter turn from it leaves him
            // side-on to the throw. Case 104 uses the opposite sign and shows the other side, and
            // in both the hand mirrors the angle.
            p->AddActRotation(a, reaction, R, R + CalculateUtility::RotateVectorToAngle(R - thrower, left ? 90.0f : -90.0f),
                              false, true, false);
            break;
        }
        case 104: {
            const Vector3 R = Utility::ExtendVector(foot, B, -0.7f);
            T = R;
            p->AddActRotation(a, reaction, R, R + CalculateUtility::RotateVectorToAngle(R - thrower, left ? -90.0f : 90.0f),
                              false, true, false);
            break;
        }
        default: break;
        }
        // The run starts now and ends at ActionTime, so he reaches T as the ball does.
        p->AddActMove(Clock(), Info->ActionTime, foot, T, false);
    } else {
        // A standing catch turns toward the thrower for the length of the reaction, which ends at
        // ActionTime.
        p->AddActRotation(a, reaction, O, thrower, true, false, false);
    }
    p->AddActAnimation(a, "ThrowCatch", "ThrowCatchType", param);
}

// Queues a run to targetPos on the ground, a stop, and a turn to rotateTargetPos on arrival.
// Arrival comes at the slow cover speed or at finalTargetTime, whichever is earlier. A distance
// worth 3.0 at that speed with only 2.0 left is therefore covered 1.5 times as fast.
void DActManager::RunActFunction(DPlayer* player, Vector3 targetPos, float startTime, float finalTargetTime,
                                 float waitMotionLimitTime, Vector3 rotateTargetPos) {
    if (!player) return;
    const Vector3 P(targetPos.x, 0.0f, targetPos.z);
    const Vector3 foot = player->GetFootStepPos();
    const float t = std::min(startTime + Vector3::Distance(foot, P) / DDefine::Base_Cover_Speed_Slow, finalTargetTime);
    // The stop motion has to begin this long before arrival. A run too short to contain it gets no
    // run animation, though the move itself is still queued.
    const float s = t - DDefine::Base_Reach_Stop_Time;
    if (startTime < s) player->AddActAnimation(startTime, "Run", "RunType", 30);
    player->AddActRotation(startTime, DDefine::Fast_Rotation_Time, foot, P, false, false, false);
    player->AddActMove(startTime, t, foot, P, false);
    // The stop is left out when the caller's next motion starts at or before it. ThrowCatchAct
    // passes the start of its catch animation as this limit.
    if (waitMotionLimitTime > s) player->AddActAnimation(s, "RunStop", "RunStopType", 2);
    player->AddActRotation(t, DDefine::Fast_Rotation_Time, P, rotateTargetPos, false, true, false);
}

// Prepares a tag: the fielder moves to the base while TagReady plays, and turns in relation to the
// runner. The hundreds of the motion's parameter give the kind of tag, and a remainder of 1
// selects its variant.
void DActManager::TagCastAct(const DTagInfo* Info) {
    if (!Info || !Info->Player || !Info->TargetRunner || !HasModel(Info->Player.Get()) || !Info->TargetRunner->model()) return;
    DPlayer* p = Info->Player.Get();
    DActFunc::RemoveCatchEndBehaviour(p);
    p->SetState(DEFENSE_STATE_TYPE::Tag);
    p->ClearNotStartAct(D_ACT_TYPE::Animation, Info->StartTime);
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, Info->StartTime);
    const Vector3 foot = p->GetFootStepPos();
    p->AddActMove(Info->StartTime, Info->StartTime + DDefine::Default_Rotation_Time, foot, Utility::GetBasePos(Info->Base),
                  true);
    const int v = Info->motionInfo ? Info->motionInfo->ParameterValue : 0;
    p->AddActAnimation(Info->StartTime, "TagReady", "TagType", v);
    const int k = v / 100;
    const bool variant = v % 100 == 1;
    const Vector3 N = Info->TargetRunner->FootPos();
    if (k == 1 || k == 3) {
        // Kinds 1 and 3 stand at an angle to the runner and mirror in opposite ways: kind 1 flips
        // for a left-hander, kind 3 for a right-hander. Parameter 301 gives a right-hander -120
        // and a left-hander 120, while 101 gives them 120 and -120.
        float angle = variant ? 120.0f : (k == 1 ? 90.0f : 100.0f);
        if (k == 1 && p->isLeftHand()) angle = -angle;
        if (k == 3 && !p->isLeftHand()) angle = -angle;
        p->AddActRotation(Info->StartTime, DDefine::Fast_Rotation_Time, foot, TurnedToward(foot, N, angle), false, false,
                          false);
    } else if (k == 2) {
        p->AddActRotation(Info->StartTime, DDefine::Default_Rotation_Time, foot, N, false, false, false);
    }
}

// Plays the tag and encodes what follows it in TagEndAct: the hundreds hold the follow-up that
// OnTagEndAct reads, the units the kind of tag. A TagType of 201 with follow-up 100 gives 102.
void DActManager::TagAct(const DTagInfo* Info) {
    if (!Info || !Info->Player) return;
    DPlayer* p = Info->Player.Get();
    DActFunc::RemoveCatchEndBehaviour(p);
    int a = 300;
    // Follow-up 300 is kept when this tag makes the third out: two outs plus TagOut is 3. With one
    // out the sum is 2 and the play goes on.
    if (OutCount() + (Info->TagOut ? 1 : 0) <= 2) {
        a = 200;
        if (AIFunc::GetRunnerCount(RunnerCountType::alive_include_batter) > 1) {
            const int b = Info->TargetRunner ? static_cast<int>(Info->TargetRunner->targetBase()) : 0;
            const OffenseManager* offense = Instance::OFFENSE_MANAGER;
            for (int base = 1; base <= 4 && offense; ++base) {
                // Follow-up 100 needs another runner still in play who is heading to a different
                // base, so the tagged runner's own target is passed over.
                if (base == b) continue;
                const RunnerAI* r = offense->GetRunnerAIAheadToBase(static_cast<MBaseType>(base));
                if (r && r != Info->TargetRunner && !r->isScore() && !r->isOut()) {
                    a = 100;
                    break;
                }
            }
        }
    }
    // A ready pose still waiting in the queue would otherwise start over the tag itself.
    p->RemoveActAnimation("TagReady");
    p->AddActAnimation(Info->Time, "TagAction", "TagEndAct", a + p->GetParameter("TagType") / 100);
}

// Carries out the follow-up stored by TagAct. bRounding is the answer to the caller: true when no
// live runner remains, false for a null player. It is set before the follow-up is chosen, so it
// holds for each kind.
void DActManager::OnTagEndAct(DPlayer* p, bool& bRounding) {
    bRounding = false;
    if (!p) return;
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const bool steal = info && info->StealOrHoldOrWildPitch;
    // The steal flag switches to the count type that does not name the batter.
    bRounding = AIFunc::GetRunnerCount(steal ? RunnerCountType::alive : RunnerCountType::alive_include_batter) == 0;
    const int k = p->GetParameter("TagEndAct") / 100;
    const float now = Clock();
    DFieldFormationManager* formation = dManager ? dManager->FIELD_FORMATION_MANAGER() : nullptr;
    if (k == 1) {
        p->SetEndMotionTime(now + 1.5f);
        p->AddActRotation(now + 0.9f, DDefine::InningEnd_Rotation_Time, p->GetFootStepPos(), Vector3(0.0f, 0.0f, 19.0f),
                          false, false, false);
        p->SetParameter("CatchEndType", 301);
        if (formation) formation->OnEventPlayer(Ev::Tag_End_Act, p, MBaseType::None, 0.0f);
    } else if (k == 2) {
        // With no runner left, this follow-up leaves the end time, CatchEndType and the formation
        // event alone, and the caller acts on bRounding instead.
        if (bRounding) return;
        p->SetEndMotionTime(now + 1.5f);
        p->SetParameter("CatchEndType", 201);
        if (formation) formation->OnEventPlayer(Ev::Tag_End_Act, p, MBaseType::None, 0.0f);
    } else if (k == 3) {
        // The inning is over for this kind, so he only turns to his dugout; no formation event is
        // raised.
        p->AddActRotation(now, DDefine::Default_Rotation_Time, p->GetFootStepPos(), Utility::GetDugOutPos(p->isHomeTeam()),
                          false, false, false);
    }
}

// Runs a fielder from Start_Pos to the base so that he arrives at Info->Time. A nonzero MoveType
// is a plain run that ends idle and facing the mound. Otherwise he finishes with a base step,
// timed so that its key moment falls on the arrival.
void DActManager::RunToBaseAct(const DRunToBaseInfo* Info) {
    if (!Info || !Info->Player) return;
    DPlayer* p = Info->Player.Get();
    const float S = Info->StartTime;
    const float T = Info->Time;
    const Vector3 A = Info->Start_Pos;
    const Vector3 Z = Info->End_Pos;
    p->SetState(DEFENSE_STATE_TYPE::RunToBase);
    DActFunc::RemoveCatchEndBehaviour(p);
    p->ClearNotStartAct(D_ACT_TYPE::Animation, S);
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, -1.0f);
    p->RemoveStandAndTurn();
    const Vector3 foot = p->GetFootStepPos();
    const Vector3 mound(0.0f, 0.0f, DDefine::Mound_Dist);
    if (Info->MoveType != 0) {
        p->AddActMove(S + 0.2f, T, A, Z, true);
        p->AddActRotation(S, DDefine::Fast_Rotation_Time, foot, Z, true, false, false);
        p->AddActAnimation(S, "Run", "RunType", 33);
        p->AddActRotation(T + DDefine::Base_Step_Delay_Time, DDefine::Default_Rotation_Time, Z, mound, false, true, false);
        p->AddActAnimation(T, "Idle");
        return;
    }
    std::vector<DEFENSE_BASE_STEP_TYPE> kinds;
    // The running and long steps need room, so a start within 1.0 of the end leaves only the short
    // step to draw.
    if (Vector3::Distance(A, Z) > 1.0f) {
        kinds.push_back(DEFENSE_BASE_STEP_TYPE::BASE_STEP_RUN);
        kinds.push_back(DEFENSE_BASE_STEP_TYPE::BASE_STEP_STEP_LONG);
    }
    kinds.push_back(DEFENSE_BASE_STEP_TYPE::BASE_STEP_STEP_SHORT);
    DEFENSE_BASE_STEP_TYPE kind = kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
    // Overrides the draw, even for a short distance: a fielder farther from the mound than the
    // base is, or any fielder with two outs, uses the running step.
    if (Vector3::Distance(foot, mound) > Vector3::Distance(Z, mound) || OutCount() >= 2)
        kind = DEFENSE_BASE_STEP_TYPE::BASE_STEP_RUN;
    const Vector3 Q = Utility::ExtendVector(A, Z, -0.5f);
    p->SetCatchDelayEndTime(T + 0.25f);
    // How long before arrival the step animation starts. For an arrival at 10.0 the long step
    // starts at 9.5 and the short one at 9.55.
    float step = 0.45f;
    switch (kind) {
    case DEFENSE_BASE_STEP_TYPE::BASE_STEP_RUN:
        step = 0.38333f;
        p->SetEndMotionTime(T + 1.0f);
        break;
    case DEFENSE_BASE_STEP_TYPE::BASE_STEP_STEP_LONG:
        step = 0.5f;
        p->SetEndMotionTime(T + 0.5f);
        break;
    default:
        step = 0.45f;
        p->SetEndMotionTime(T + 2.0f);
        break;
    }
    p->AddActMove(S + 0.2f, T, A, Q, true);
    const float w = T - step;
    const bool left = p->isLeftHand();
    // The time left before the step decides the approach. With S at 5.0, a step after 5.8 allows a
    // directional run with its own turn delay, one between 5.0 and 5.8 uses run 203 with an
    // immediate turn, and an earlier one allows only the turn.
    if (w > S + 0.8f) {
        const int r = DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::RunToBase), Z, Facing(p));
        p->AddActAnimation(S, "Run", "RunType", r);
        p->AddActRotation(S + AIFunc::GetRunStartRotateDelay(p->DefenseRole(), r), DDefine::Run_Rotate_Duration, foot,
                          DPlayerFunc::GetRotateTarget_ByRunType(r, foot, Z, left), false, false, false);
    } else if (S < w) {
        p->AddActAnimation(S, "Run", "RunType", 203);
        p->AddActRotation(S, DDefine::Fast_Rotation_Time, foot, DPlayerFunc::GetRotateTarget_ByRunType(203, foot, Z, left),
                          false, false, false);
    } else {
        p->AddActRotation(S, DDefine::Fast_Rotation_Time, foot, Z, true, false, false);
    }
    p->AddActAnimation(w, "BaseStep", "BaseStepType", static_cast<int>(kind));
    p->SetParameter("CatchEndType", 1);
}

// The pose waits until the quick turn is over. Without a target there is no turn, but the pose
// keeps the same delay.
void DActManager::RoundingReadyAct(float fTime, DPlayer* p, DPlayer* target) {
    if (!p) return;
    p->AddActAnimation(fTime + DDefine::Fast_Rotation_Time, "RoundingReady");
    if (target)
        p->AddActRotation(fTime, DDefine::Fast_Rotation_Time, p->GetFootStepPos(), target->GetFootStepPos(), false, false,
                          false);
}

// The juggle is cross-faded in at once, after the queued animations are cleared so that they do
// not cut into it. Only the turn toward targetPos waits for the given time.
void DActManager::JuggleAct(DPlayer* p, float time, Vector3 targetPos) {
    if (!p) return;
    DActFunc::RemoveCatchEndBehaviour(p);
    p->ClearNotStartAct(D_ACT_TYPE::Animation, -1.0f);
    p->CrossFadeFixed("DEFENDER.DEFENSE.ERROR.JUGGLE", 0.2f, 0, 0.0f);
    p->AddActRotation(time, DDefine::Default_Rotation_Time, p->GetFootStepPos(), targetPos, false, false, false);
}

} // namespace Vark::Mechanism
