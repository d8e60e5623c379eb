/*
 * Turns one catch record into timed acts on the fielder. CatchAct resets him, copies the motion's
 * parameters, lets SetupCatchMove queue the approach and then queues the catch animation itself.
 * SetupCatchMove picks one approach by move type, and the time it returns goes straight back to
 * CatchAct's caller. Both work backwards from the catch time: the catch animation starts one
 * reaction time earlier, and the approaches are fitted around that start. The order matters in
 * CatchAct, since waiting animations are cleared after the approach is queued and before the catch
 * is added.
 */
#include "mechanism/defender/DActManager.h"

#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/DPlayer.h"
#include "mechanism/behaviours/CalculateUtility.h"
#include "mechanism/behaviours/DEFENSE_RUN_TYPE.h"
#include "mechanism/behaviours/DPlayerFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/running/AIFunc.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

using engine::Vector3;
using Move = HIT_CATCH_MOVE_TYPE;

namespace {

// Home plate is the default-constructed vector, so a point on the field doubles as the vector from
// home to that point; the quarter turns of rotate types 10 and 11 rely on this.
const Vector3 Home;
constexpr int Fast = static_cast<int>(DEFENSE_RUN_TYPE::Fast);
constexpr int RunToBase = static_cast<int>(DEFENSE_RUN_TYPE::RunToBase);

// The motion's adjustments; a catch without motion data moves straight to the point.
struct Adjust {
    // With null data the constructor returns early and the member initialisers stand: zero
    // offsets, rotateType 0 and AT_BALL_REACH_TIME. MoveType is cast straight from the table's
    // number; one without a case in SetupCatchMove ends in its default branch, which queues
    // nothing.
    explicit Adjust(const DHitCatchMotionInfo* data) {
        if (!data) return;
        actStartX = data->ActStartPosAdjustX;
        actStartZ = data->ActStartPosAdjustZ;
        catchX = data->CatchPosAdjustX;
        catchZ = data->CatchPosAdjustZ;
        actStartDist = data->ActStartAdjustDist;
        secondMoveTime = data->SecondMoveTime;
        delayTime = data->DelayTime;
        rotateType = data->RotateType;
        moveType = static_cast<Move>(data->MoveType);
    }
    float actStartX = 0.0f, actStartZ = 0.0f, catchX = 0.0f, catchZ = 0.0f, actStartDist = 0.0f;
    float secondMoveTime = 0.0f, delayTime = 0.0f;
    int rotateType = 0;
    Move moveType = Move::AT_BALL_REACH_TIME;
};

// P moved x sideways (mirrored for a left-hander) and z outward in the frame of home plate to P.
Vector3 AdjustPos(const DPlayer* player, Vector3 P, float x, float z) {
    // Only x changes sign with the hand: x = 0.3 becomes -0.3 for a left-hander, while z is the
    // same for both.
    return CalculateUtility::CalcAdjustXZPosition(P, P, player->isLeftHand() ? -x : x, z);
}

Vector3 Facing(const DPlayer* player) {
    // The model's real forward direction; without a scene object it falls back to the direction
    // from his feet to home.
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Home - player->GetFootStepPos()).Normalized();
}

int DirectionalRun(DPlayer* player, Vector3 target) {
    // The run type is chosen as if he faced home plate, whatever way the model is turned.
    // LOSE_BALL_CHASE uses Facing instead.
    return DPlayerFunc::GetDirectionalRunType(player, Fast, target, (Home - player->GetFootStepPos()).Normalized());
}

// The animation begins at start, but the body turn lags by a delay that depends on role and run
// type. The turn aims at the point given for that run type, which need not be target itself.
void RunStart(DPlayer* player, float start, int runType, Vector3 target) {
    const Vector3 foot = player->GetFootStepPos();
    player->AddActAnimation(start, "Run", "RunType", runType, "", 0);
    player->AddActRotation(start + AIFunc::GetRunStartRotateDelay(player->DefenseRole(), runType),
                           DDefine::Run_Rotate_Duration, foot,
                           DPlayerFunc::GetRotateTarget_ByRunType(runType, foot, target, player->isLeftHand()), false,
                           false, false);
}

void HeadLook(DPlayer* player, int runType, float start, float end) {
    player->AddHeadLook(DPlayerFunc::GetHeadLookStartTimeByRunType(runType, start), end, DDefine::Catch_LookAt_Weight);
}

void TurnHome(DPlayer* player, float start, float duration, Vector3 from, bool force) {
    player->AddActRotation(start, duration, from, Home, false, force, false);
}

} // namespace

float DActManager::CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo) {
    if (!player) return 0.0f;
    // The reset comes before the record check, so a call without a record still clears the fielder
    // and then returns 0.
    player->Reset(false);
    if (!catchInfo) return 0.0f;
    const float t = catchInfo->Time;
    const Vector3 P = catchInfo->Position;
    const bool toEnd = catchInfo->IsToEndMotion;
    const DHitCatchMotionInfo* motion = catchInfo->MotionInfo;

    // Used when the record has no motion data; otherwise the motion's own length replaces it and
    // decides how long before the catch the animation starts.
    float reaction = DDefine::CatchReactionTime;
    int param = 0;
    if (motion) {
        reaction = motion->MotionTime;
        param = motion->ParameterValue;
        player->SetStateParameter(param);
        // Both end times count from the catch, not from now: a catch at 4.0 with a DelayTime of
        // 0.3 ends the delay at 4.3.
        player->SetCatchDelayEndTime(t + motion->DelayTime);
        player->SetEndMotionTime(t + motion->CommonEndMotionTime);
        if (!toEnd && motion->DelayRotateType == 1)
            player->AddActRotation(t + 0.2f, motion->DelayTime, P, Vector3(0.0f, 0.0f, DDefine::Mound_Dist), false,
                                   false, false);
    }
    float s = CurTime;
    // The delay pushes back only the start of the approach. The catch time t stays put, so a
    // delayed fielder has less time for the same distance.
    if (player->OnDelay()) s += DDefine::Pitcher_Delay;

    player->SetParameterBool("HitCatchToEndMotion", toEnd);
    player->SetParameter("HitCatchType", param);
    const float result = SetupCatchMove(player, ball, s, t, P, motion, reaction, catchInfo->IsLinedrive,
                                        catchInfo->IsAfterFence, catchInfo->MoveType);
    // Start of the catch animation, the same moment SetupCatchMove calls S: a catch at 3.0 with a
    // reaction of 0.8 gives 2.2.
    const float a = t - reaction;
    if (catchInfo->IsLinedrive) {
        // This runs after SetupCatchMove, so animations queued by the approach are subject to the
        // clearing; HitCatch is added afterwards and is not.
        player->ClearNotStartAct(D_ACT_TYPE::Animation, CurTime);
        // A pitcher with PRewind set is handled like the other fielders; without it he takes the
        // path below, where the pitching motion has to be slowed too.
        if (player->DefenseRole() != E_PLAYER_POSITION::ePP_P || player->GetParameterBool("PRewind")) {
            // The catch animation starts at once, or at a if that is already past, with its speed
            // parameter at 0.1 until a raises it to 1.0. With CurTime 0.2 and a = 0.6 it creeps
            // for 0.4 seconds and then plays at full speed.
            player->AddActAnimation(std::min(a, CurTime), "HitCatch", "", 0, "", 0);
            player->SetParameterFloat("LineDriveMotionSpeed", 0.1f);
            player->AddActParameter(a, "LineDriveMotionSpeed", 1.0f, false);
            return result;
        }
        // The pitcher's HitCatch is not started early: it waits for a, at the shared call below,
        // while PitchMotionSpeed goes to 0.25 now and to 0.1 from 0.2 seconds before a.
        player->SetParameterFloat("PitchMotionSpeed", 0.25f);
        player->AddActParameter(a - 0.2f, "PitchMotionSpeed", 0.1f, true);
        player->SetParameterFloat("LineDriveMotionSpeed", 0.1f);
        player->AddActParameter(a, "LineDriveMotionSpeed", 1.0f, false);
    } else {
        player->ClearNotStartAct(D_ACT_TYPE::Animation, a);
    }
    player->AddActAnimation(a, "HitCatch", "", 0, "", 0);
    return result;
}

// The returned time depends on the approach: fTime for moves timed to the ball, the arrival for
// the types that wait, S for the two-step move, and the start of the stop animation for
// FENCE_PLAY_MOVE.
float DActManager::SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime, Vector3 vPos,
                                  const DHitCatchMotionInfo* data, float CatchReactionTime, bool isLineDrive,
                                  bool isAfterFence, HIT_CATCH_MOVE_TYPE forceMoveType) {
    if (!player) return fTime;
    const Adjust adj(data);
    const Vector3 foot = player->GetFootStepPos();
    const float S = fTime - CatchReactionTime;
    // Kept out of the turns toward home in the ball-timed and ground approaches; in the two-step
    // move he turns from B toward P instead.
    const bool catcher = player->DefenseRole() == E_PLAYER_POSITION::ePP_C;

    // This comes before the move type is chosen, so even a forced type is ignored here. With fTime
    // 2.0 and a reaction of 0.8, S is 1.2, and a start at 1.5 lands in this branch. Line drives
    // pass on to the switch even when late.
    if (fStartTime > S && !isLineDrive) {
        // No time to run: turn to the ball and slide to the point as the ball arrives.
        player->AddActRotation(fStartTime, fStartTime + 0.01f, foot, vPos, false, false, false);
        TurnHome(player, fStartTime + 0.01f, fTime, vPos, true);
        player->AddActMove(fStartTime, fTime, foot, AdjustPos(player, vPos, adj.catchX, 0.0f), false);
        return fTime;
    }

    Move type = data ? adj.moveType : Move::AT_BALL_REACH_TIME;
    // A forced type from the record overrides the motion's own type, except on a line drive, which
    // keeps the motion's.
    if (forceMoveType != Move::None && !isLineDrive) type = forceMoveType;

    // Shared by its own case and by the two-step and fence approaches when those do not fit the
    // time or distance. He reaches the point exactly at fTime.
    const auto atBallReachTime = [&](Vector3 target) {
        Vector3 P = AdjustPos(player, target, adj.catchX, adj.catchZ);
        // A non-zero catchZ also shifts the point along the line from his feet: positive runs past
        // it, negative stops short.
        if (adj.catchZ != 0.0f) P = Utility::ExtendVector(foot, P, adj.catchZ);
        player->AddActMoveAccel(fStartTime, fTime, foot, P, false);
        const int r = DirectionalRun(player, P);
        RunStart(player, fStartTime, r, P);
        if (!catcher && adj.rotateType == 1) TurnHome(player, S, CatchReactionTime, P, true);
        // The head look ends at S, where the catch animation takes over.
        HeadLook(player, r, fStartTime, S);
        return fTime;
    };

    switch (type) {
    case Move::AT_BALL_REACH_TIME: return atBallReachTime(vPos);

    case Move::GROUND_ARRIVE_AND_WAIT: {
        const float T = fStartTime + player->Catch_Reach_Time(vPos, HIT_CATCH_SPEED_TYPE::ToughSpeed);
        const int r = DirectionalRun(player, vPos);
        HeadLook(player, r, fStartTime, fTime);
        // He arrives by S at the latest, so that he is on the spot when the catch animation
        // begins. From a start at 0 with S = 2.0, T = 2.6 gives 2.0, while T = 1.4 gives 1.4 and a
        // wait of 0.6 seconds.
        const float A = std::min(S, T);
        if (fStartTime < S) {
            // An approach of a quarter second or less gets no run animation, only the stop.
            if (fStartTime < A - 0.25f) RunStart(player, fStartTime, r, vPos);
            player->AddActAnimation(A - DDefine::Ground_Arrive_Stop_Time, "RunStop", "RunStopType", 3001, "", 0);
            if (!isAfterFence && !catcher)
                TurnHome(player, A - DDefine::Ground_Arrive_Stop_Time, DDefine::Fast_Rotation_Time, vPos, false);
        }
        player->AddActMoveAccel(fStartTime, A, foot, vPos, false);
        if (!isAfterFence && !catcher) TurnHome(player, A, DDefine::Default_Rotation_Time, vPos, false);
        return A;
    }

    case Move::FLY_ARRIVE_AND_WAIT: {
        // Two shifts in turn: the act-start offset moves the catch point to B, then catchX moves B
        // sideways to P. He travels to P, but the run animation's turn is worked out for B.
        const Vector3 B = AdjustPos(player, vPos, adj.actStartX, adj.actStartZ);
        const Vector3 P = AdjustPos(player, B, adj.catchX, 0.0f);
        const float d = Vector3::Distance(foot, P);
        float angle = 0.0f;
        const DEFENSE_DIRECTION sector =
            DPlayerFunc::CalcDirection2((Vector3() - P).Normalized(), player->isLeftHand(), P - foot, angle);
        float A = 0.0f;
        if (d < 5.0f) {
            A = fStartTime + player->Catch_Reach_Time(P, HIT_CATCH_SPEED_TYPE::SafeSpeed);
            player->AddActMove(fStartTime, A, foot, P, false);
        } else {
            // Run most of the way, then settle under the ball over the last two metres.
            const float v = player->Safe_Speed_By_Dist(d - 2.0f);
            const Vector3 Q = Utility::ExtendVector(foot, P, -2.0f);
            // With d = 12 and v = 5 the first ten metres take 2.0 seconds and the last two take
            // 0.7, so A is fStartTime + 2.7. This branch has d of at least 5, which keeps the run
            // at three metres or more.
            const float t1 = (d - 2.0f) / v;
            player->AddActMove(fStartTime, fStartTime + t1, foot, Q, false);
            A = fStartTime + t1 + 0.7f;
            player->AddActMove(fStartTime + t1, A, Q, P, false);
        }
        const int r = DirectionalRun(player, P);
        // The stop animation starts one second before arrival. Unless that is more than half a
        // second after the start, so an approach of over 1.5 seconds, he skips the run and goes
        // straight into a stop.
        const float c = A - 1.0f;
        const bool running = c > fStartTime + 0.5f;
        if (running) RunStart(player, fStartTime, r, B);
        // Indexed by the sector's number, then by how he stops: the first column out of a run, the
        // second from standing. Sector 3 gives 1002 when running and 1102 otherwise. Row 0 only
        // keeps the index aligned, as the check below lets through 1 to 8. The table depends on
        // the order of DEFENSE_DIRECTION.
        static constexpr int StopTypes[9][2] = {{0, 0},       {1001, 1101}, {1004, 1104}, {1002, 1102}, {1003, 1103},
                                                {1007, 1107}, {1008, 1108}, {1005, 1105}, {1006, 1106}};
        const int k = static_cast<int>(sector);
        if (k >= 1 && k <= 8)
            player->AddActAnimation(running ? c : fStartTime, "RunStop", "RunStopType",
                                    StopTypes[k][running ? 0 : 1], "", 0);
        // c + 1.3 is 0.3 seconds after arrival; an earlier S brings the turn forward, so it begins
        // no later than the catch animation.
        TurnHome(player, std::min(c + 1.3f, S), DDefine::Fast_Rotation_Time, P, false);
        // He calls for the ball one second after arriving, and only if the catch animation is more
        // than two seconds away from his arrival.
        if (S > c + 3.0f)
            player->AddActAnimation(c + 2.0f, "CallPlay", "CallPlayType", engine::Random::Range(0, 4), "", 0);
        HeadLook(player, r, fStartTime, A);
        return A;
    }

    case Move::AT_BALL_REACH_TIME_2STEP: {
        // Only a line drive can come here with its start past S, since the slide above takes the
        // others. No time is left for a first leg, so it becomes a single run.
        if (fStartTime > S) return atBallReachTime(vPos);
        Vector3 P = AdjustPos(player, vPos, adj.catchX, 0.0f);
        // B, where the catch animation starts, is built from P before catchZ lengthens P, so the
        // two adjustments stay separate.
        Vector3 B = AdjustPos(player, P, adj.actStartX, adj.actStartZ);
        if (adj.actStartDist != 0.0f) B = Utility::ExtendVector(foot, B, adj.actStartDist);
        if (adj.catchZ != 0.0f) P = Utility::ExtendVector(foot, P, adj.catchZ);
        // Both tests reject a useless first leg. Six metres to B in 2.5 seconds is 2.4 metres a
        // second, below the limit of 3, so he runs straight through.
        if (Vector3::Distance(B, P) > Vector3::Distance(foot, P) ||
            Vector3::Distance(B, foot) / (S - fStartTime) < 3.0f) {
            // The first step would be backwards or a stroll: run straight to the adjusted point.
            return atBallReachTime(P);
        }
        // The first leg ends as the catch animation starts; the second carries him through it.
        // With S = 2.0, secondMoveTime = 0.1 and fTime = 2.8 he pauses at B for 0.1 seconds and
        // then moves from 2.1 to 2.8.
        player->AddActMove(fStartTime, S, foot, B, false);
        player->AddActMove(S + adj.secondMoveTime, fTime, B, P, true);
        const int r = DirectionalRun(player, P);
        player->AddActAnimation(fStartTime, "Run", "RunType", r, "", 0);
        player->AddActRotation(fStartTime + AIFunc::GetRunStartRotateDelay(player->DefenseRole(), r),
                               AIFunc::GetRunStartRotateDuration(r), foot,
                               DPlayerFunc::GetRotateTarget_ByRunType(r, foot, B, player->isLeftHand()), false, false,
                               false);
        // The catch turn starts at S, but not before Run_Rotate_End_Time on the clock.
        const float T0 = std::max(S, DDefine::Run_Rotate_End_Time);
        const bool left = player->isLeftHand();
        const bool model = player->GetActor() && player->GetActor()->model && player->GetActor()->model->isValid();
        if (catcher) {
            player->AddActRotation(T0, CatchReactionTime, B, P, false, false, false);
        } else {
            switch (adj.rotateType) {
            case 0: break;
            case 1: TurnHome(player, T0, DDefine::Fast_Rotation_Time, P, true); break;
            case 2: TurnHome(player, T0, CatchReactionTime, P, true); break;
            case 3:
            case 4:
                if (model) {
                    // Comparing with left flips the sign for a left-hander: type 3 is +90 for a
                    // right-hander and -90 for a left-hander, and type 4 the reverse. The angle is
                    // taken from the second leg, B to P.
                    const float turn = (adj.rotateType == 3) != left ? 90.0f : -90.0f;
                    player->AddActRotation(T0, DDefine::Fast_Rotation_Time, P,
                                           P + CalculateUtility::RotateVectorToAngle(P - B, turn), false, false, false);
                }
                break;
            case 5: TurnHome(player, T0, adj.delayTime + CatchReactionTime, P, true); break;
            case 10:
            case 11:
                if (model) {
                    // Same mirroring as types 3 and 4, but the angle is taken from the line from
                    // home to P, and the turn lasts the whole reaction time.
                    const float turn = (adj.rotateType == 10) != left ? 90.0f : -90.0f;
                    player->AddActRotation(T0, CatchReactionTime, P, P + CalculateUtility::RotateVectorToAngle(P, turn),
                                           false, true, false);
                }
                break;
            default: player->AddActRotation(T0, CatchReactionTime, B, P, false, false, false); break;
            }
        }
        HeadLook(player, r, fStartTime, S);
        return S;
    }

    case Move::FENCE_PLAY_MOVE: {
        if (!ball) return fTime;
        const float fenceT = ball->GetFenceImpactTime();
        const float force = ball->GetFenceImpactForce();
        const Vector3 F = ball->GetPosition(fenceT);
        Vector3 P1;
        float s1 = 0.0f;
        float e = 0.0f;
        // Fills in P1, the spot where he waits for the rebound, s1, when he gets there, and e, how
        // long after the impact he sets off again.
        player->FencePlay_Reach_Time(fenceT, force, F, vPos, P1, s1, e);
        const int r = DirectionalRun(player, vPos);
        const E_PLAYER_POSITION role = player->DefenseRole();
        player->AddActRotation(fStartTime + AIFunc::GetRunStartRotateDelay(role, r), DDefine::Run_Rotate_Duration, foot,
                               P1, false, false, false);
        player->AddActMoveAccel(fStartTime, s1, foot, P1, false);
        // The stop takes the last half second before P1. The run animation is queued only if he
        // starts before that, and l is also the time returned.
        const float l = s1 - 0.5f;
        if (fStartTime < l) RunStart(player, fStartTime, r, P1);
        float angle = 0.0f;
        const DEFENSE_DIRECTION side =
            DPlayerFunc::CalcDirection_WideSide((P1 - foot).Normalized(), player->isLeftHand(), vPos - P1, angle);
        player->AddActAnimation(l, "RunStop", "RunStopType", side == DEFENSE_DIRECTION::ForeHand ? 11 : 12, "", 0);
        // The second leg waits for the rebound: an impact at 3.0 with e = 0.4 sends him off at
        // 3.4, to reach vPos at fTime.
        player->AddActRotation(fenceT + e + AIFunc::GetRunStartRotateDelay(role, r), DDefine::Run_Rotate_Duration, P1,
                               vPos, false, false, false);
        player->AddActMoveAccel(fenceT + e, fTime, P1, vPos, false);
        player->AddActAnimation(fenceT + e, "Run", "RunType", 33, "", 0);
        HeadLook(player, r, fStartTime, s1);
        return l;
    }

    case Move::LINEDRIVE_MOVE:
        // He steps only when the ball passes farther away than the motion's reach; closer in,
        // shortening the line would put the goal behind him. With actStartDist = -1.2, a distance
        // of 4.0 gives a step of 2.8 and a distance of 1.0 gives none.
        if (isLineDrive && Vector3::Distance(foot, vPos) > std::fabs(adj.actStartDist))
            player->AddActMove(std::max(0.0f, S) + 0.2f, fTime, foot, Utility::ExtendVector(foot, vPos, adj.actStartDist),
                               false);
        return fTime;

    case Move::NO_MOTION_MOVE: {
        Vector3 P = AdjustPos(player, vPos, adj.catchX, adj.catchZ);
        if (adj.catchZ != 0.0f) P = Utility::ExtendVector(foot, P, adj.catchZ);
        // Only a move and a turn: no run animation and no head look are queued for this type.
        player->AddActMove(fStartTime, fTime, foot, P, false);
        player->AddActRotation(fStartTime, DDefine::Fast_Rotation_Time, foot, P, false, false, false);
        return fTime;
    }

    case Move::LOSE_BALL_CHASE: {
        const Vector3 P = adj.catchZ != 0.0f ? Utility::ExtendVector(foot, vPos, adj.catchZ) : vPos;
        player->AddActMove(fStartTime, fTime, foot, P, false);
        // A fielder after a loose ball may be turned any way, so the run type follows the model's
        // facing rather than the direction to home.
        const int r = DPlayerFunc::GetDirectionalRunType(player, RunToBase, P, Facing(player));
        RunStart(player, fStartTime, r, P);
        return fTime;
    }

    case Move::FENCE_PLAY_ARRIVE_AND_WAIT: {
        const float A = fStartTime + player->Catch_Reach_Time(vPos, HIT_CATCH_SPEED_TYPE::ToughSpeed);
        // Waiting makes sense only if he is there by S; otherwise he falls back to the run timed
        // to the ball. Unlike the ground case, this one queues no turn home.
        if (A > S) return atBallReachTime(vPos);
        const int r = DirectionalRun(player, vPos);
        HeadLook(player, r, fStartTime, fTime);
        if (fStartTime < S) {
            if (fStartTime < A - 0.25f) RunStart(player, fStartTime, r, vPos);
            player->AddActAnimation(A - DDefine::Ground_Arrive_Stop_Time, "RunStop", "RunStopType", 3001, "", 0);
        }
        player->AddActMoveAccel(fStartTime, A, foot, vPos, false);
        return A;
    }

    // A type without a case queues no act and reports the catch time.
    default: return fTime;
    }
}

} // namespace Vark::Mechanism
