/*
 * Plans a fielder's whole catch in advance. CatchAct takes the planned catch and adds timed moves,
 * rotations, head looks, animation triggers and parameter changes to the DPlayer. SetupCatchMove
 * packs its arguments into one CatchApproach and hands it to the approach function for the move
 * type, which reads that snapshot and adds acts to the player. Times share one clock, and the
 * catch animation is laid back from the catch by its own length. Nothing is kept here between
 * calls; the plan lives on the player.
 */
#include "mechanism/fielding/defender/DActManager.h"

#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DEFENSE_RUN_TYPE.h"
#include "mechanism/fielding/DHitCatchInfo.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/defender/DActMotion.h"
#include "mechanism/running/AIFunc.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <algorithm>

namespace Vark::Mechanism {

using engine::Vector3;
using Move = HIT_CATCH_MOVE_TYPE;

namespace {

// Home plate is the origin of field coordinates, so directions to home are written as zero minus a
// position.
const Vector3 Home;
constexpr int Fast = static_cast<int>(DEFENSE_RUN_TYPE::Fast);
constexpr int RunToBase = static_cast<int>(DEFENSE_RUN_TYPE::RunToBase);

// The motion's adjustments; a catch without motion data moves straight to the point.
struct Adjust {
    // Without data every offset stays zero, no turn home is asked for and the move type is
    // AT_BALL_REACH_TIME.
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
        // The table's integer is cast unchecked; a value SetupCatchMove has no case for ends in
        // its default branch, which adds no acts.
        moveType = static_cast<Move>(data->MoveType);
    }
    float actStartX = 0.0f, actStartZ = 0.0f, catchX = 0.0f, catchZ = 0.0f, actStartDist = 0.0f;
    float secondMoveTime = 0.0f, delayTime = 0.0f;
    int rotateType = 0;
    Move moveType = Move::AT_BALL_REACH_TIME;
};

// P moved x sideways (mirrored for a left-hander) and z outward in the frame of home plate to P.
Vector3 AdjustPos(const DPlayer* player, Vector3 P, float x, float z) {
    return CalculateUtility::CalcAdjustXZPosition(P, P, player->isLeftHand() ? -x : x, z);
}

// The way the model really faces; without an actor, model or scene object the fielder is taken to
// face home.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (Home - player->GetFootStepPos()).Normalized();
}

// Picks the run animation for a fielder assumed to be facing home, whatever the model shows.
// LoseBallChase uses Facing instead.
int DirectionalRun(DPlayer* player, Vector3 target) {
    return DPlayerFunc::GetDirectionalRunType(player, Fast, target, (Home - player->GetFootStepPos()).Normalized());
}

// Pairs the run animation with the body's turn, which follows after a delay set by role and run
// type. The turn's target also depends on the run type, so animation and rotation must be given
// the same one.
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

// One approach to a catch point: SetupCatchMove's arguments and what every approach type reads.
struct CatchApproach {
    // SetupCatchMove fills this struct by position, so a member added or moved here must be
    // matched there. The player is never null; the ball is passed on unchecked and may be.
    DPlayer* player;
    const BallPhysics* ball;
    float startTime;  // the move starts
    float catchTime;  // the ball is caught
    Vector3 catchPos; // where it is caught
    Adjust adj;
    float reactionTime; // the catch animation's length
    // With a catch at 3.0 and a 0.8 second animation this is 2.2. It can lie before startTime for
    // a line drive.
    float motionStart;  // catchTime - reactionTime: the catch animation starts
    bool isLineDrive;
    bool isAfterFence;
    Vector3 foot;
    bool isCatcher;
};

// No time to run: turn to the ball and slide to the point as the ball arrives.
float LateStart(const CatchApproach& a) {
    a.player->AddActRotation(a.startTime, a.startTime + 0.01f, a.foot, a.catchPos, false, false, false);
    TurnHome(a.player, a.startTime + 0.01f, a.catchTime, a.catchPos, true);
    // The slide lasts exactly until the catch, so its speed is whatever the distance demands. Only
    // the sideways offset is used.
    a.player->AddActMove(a.startTime, a.catchTime, a.foot, AdjustPos(a.player, a.catchPos, a.adj.catchX, 0.0f), false);
    return a.catchTime;
}

// Run and arrive with the ball.
float AtBallReachTime(const CatchApproach& a, Vector3 target) {
    // A non-zero catchZ acts in two directions: outward from home in AdjustPos, then along the
    // line from the foot in ExtendVector, where a negative value stops short of the point.
    Vector3 catchPoint = AdjustPos(a.player, target, a.adj.catchX, a.adj.catchZ);
    if (a.adj.catchZ != 0.0f) catchPoint = Utility::ExtendVector(a.foot, catchPoint, a.adj.catchZ);
    a.player->AddActMoveAccel(a.startTime, a.catchTime, a.foot, catchPoint, false);
    const int runType = DirectionalRun(a.player, catchPoint);
    RunStart(a.player, a.startTime, runType, catchPoint);
    // A catcher, or a motion with another rotate type, keeps the heading from the run. Otherwise
    // the turn home lasts as long as the catch animation and starts with it.
    if (!a.isCatcher && a.adj.rotateType == 1) TurnHome(a.player, a.motionStart, a.reactionTime, catchPoint, true);
    HeadLook(a.player, runType, a.startTime, a.motionStart);
    return a.catchTime;
}

// Reach a ground ball's point and wait for it there.
float GroundArriveAndWait(const CatchApproach& a) {
    const float toughReach = a.startTime + a.player->Catch_Reach_Time(a.catchPos, HIT_CATCH_SPEED_TYPE::ToughSpeed);
    const int runType = DirectionalRun(a.player, a.catchPos);
    HeadLook(a.player, runType, a.startTime, a.catchTime);
    // Arrival is capped at the start of the catch animation. With motionStart 2.2, a tough-speed
    // reach at 1.8 leaves 0.4 seconds of waiting; a reach at 2.6 is pulled in to 2.2, and the move
    // below then runs faster than tough speed.
    const float arrival = std::min(a.motionStart, toughReach);
    const bool turns = !a.isAfterFence && !a.isCatcher;
    // False when the start equals motionStart, or for a line drive that starts later still; other
    // late starts went to LateStart. Then no run or stop is shown and only the move and the last
    // turn remain.
    if (a.startTime < a.motionStart) {
        // A run of a quarter second or less gets no run animation, only the stop.
        if (a.startTime < arrival - 0.25f) RunStart(a.player, a.startTime, runType, a.catchPos);
        a.player->AddActAnimation(arrival - DDefine::Ground_Arrive_Stop_Time, "RunStop", "RunStopType",
                                  DActMotion::StopGroundArrive, "", 0);
        if (turns)
            TurnHome(a.player, arrival - DDefine::Ground_Arrive_Stop_Time, DDefine::Fast_Rotation_Time, a.catchPos,
                     false);
    }
    a.player->AddActMoveAccel(a.startTime, arrival, a.foot, a.catchPos, false);
    // A second turn at arrival, added even when the stop and its turn were skipped, so the fielder
    // still ends up toward home.
    if (turns) TurnHome(a.player, arrival, DDefine::Default_Rotation_Time, a.catchPos, false);
    return arrival;
}

// The stop under a fly ball for the side it comes down on; none for another sector.
const DActMotion::FlyStop* FlyStopOf(DEFENSE_DIRECTION sector) {
    switch (sector) {
    case DEFENSE_DIRECTION::Front: return &DActMotion::FlyStopFront;
    case DEFENSE_DIRECTION::Back: return &DActMotion::FlyStopBack;
    case DEFENSE_DIRECTION::ForeHand: return &DActMotion::FlyStopForeHand;
    case DEFENSE_DIRECTION::BackHand: return &DActMotion::FlyStopBackHand;
    case DEFENSE_DIRECTION::Front_ForeHand: return &DActMotion::FlyStopFrontForeHand;
    case DEFENSE_DIRECTION::Front_BackHand: return &DActMotion::FlyStopFrontBackHand;
    case DEFENSE_DIRECTION::Back_ForeHand: return &DActMotion::FlyStopBackForeHand;
    case DEFENSE_DIRECTION::Back_BackHand: return &DActMotion::FlyStopBackBackHand;
    // With no stop for the sector, FlyArriveAndWait adds no RunStop animation, while the moves and
    // the turn home stay.
    default: return nullptr;
    }
}

// The moves under a fly ball; the time the fielder arrives.
float MoveUnderFly(const CatchApproach& a, Vector3 catchPoint) {
    const float dist = Vector3::Distance(a.foot, catchPoint);
    // Short distances are one move at safe speed. The split below needs more than two metres to
    // work with, and this limit leaves its run at least three.
    if (dist < 5.0f) {
        const float arrival = a.startTime + a.player->Catch_Reach_Time(catchPoint, HIT_CATCH_SPEED_TYPE::SafeSpeed);
        a.player->AddActMove(a.startTime, arrival, a.foot, catchPoint, false);
        return arrival;
    }
    // Run most of the way, then settle under the ball over the last two metres.
    const float speed = a.player->Safe_Speed_By_Dist(dist - 2.0f);
    const Vector3 settlePoint = Utility::ExtendVector(a.foot, catchPoint, -2.0f);
    // For a point 20 metres away at a speed of 6, the run covers 18 metres in 3.0 seconds. The
    // last two metres take a fixed 0.7, so arrival is 3.7 after the start.
    const float runTime = (dist - 2.0f) / speed;
    a.player->AddActMove(a.startTime, a.startTime + runTime, a.foot, settlePoint, false);
    const float arrival = a.startTime + runTime + 0.7f;
    a.player->AddActMove(a.startTime + runTime, arrival, settlePoint, catchPoint, false);
    return arrival;
}

// Get under a fly ball and wait for it.
float FlyArriveAndWait(const CatchApproach& a) {
    const Vector3 actStart = AdjustPos(a.player, a.catchPos, a.adj.actStartX, a.adj.actStartZ);
    // The catch offset is measured from actStart, so both sideways offsets add up in the final
    // point.
    const Vector3 catchPoint = AdjustPos(a.player, actStart, a.adj.catchX, 0.0f);
    float angle = 0.0f;
    // The sector is the direction of travel as seen by a fielder who stands at the catch point and
    // faces home, mirrored for a left-hander. The angle is an output that is not used here.
    const DEFENSE_DIRECTION sector = DPlayerFunc::CalcDirection2((Vector3() - catchPoint).Normalized(),
                                                                 a.player->isLeftHand(), catchPoint - a.foot, angle);
    // The moves are planned first because the stop, the turn and the call are all timed from the
    // arrival.
    const float arrival = MoveUnderFly(a, catchPoint);
    const int runType = DirectionalRun(a.player, catchPoint);
    const float stopTime = arrival - 1.0f;
    // The run needs more than half a second before the stop. Starting at 1.0 and arriving at 3.0,
    // the stop at 2.0 is past 1.5 and the running variant plays; arriving at 2.2, the stop would
    // be 1.2, so the standing variant plays at once.
    const bool running = stopTime > a.startTime + 0.5f;
    if (running) RunStart(a.player, a.startTime, runType, actStart);
    if (const DActMotion::FlyStop* stop = FlyStopOf(sector))
        a.player->AddActAnimation(running ? stopTime : a.startTime, "RunStop", "RunStopType",
                                  running ? stop->running : stop->standing, "", 0);
    // The turn home begins 0.3 seconds after arrival, or with the catch animation if that comes
    // first.
    TurnHome(a.player, std::min(stopTime + 1.3f, a.motionStart), DDefine::Fast_Rotation_Time, catchPoint, false);
    // The call comes one second after arrival, and only when that leaves more than a second before
    // the catch animation, so the two do not collide.
    if (a.motionStart > stopTime + 3.0f)
        a.player->AddActAnimation(stopTime + 2.0f, "CallPlay", "CallPlayType", engine::Random::Range(0, 4), "", 0);
    HeadLook(a.player, runType, a.startTime, arrival);
    return arrival;
}

// The turn of a two-step approach at `at`, by the motion's rotate type.
void TwoStepTurn(const CatchApproach& a, float at, Vector3 firstStep, Vector3 catchPoint) {
    DPlayer* player = a.player;
    // The catcher faces along the second step, toward the ball, and the motion's rotate type is
    // ignored.
    if (a.isCatcher) {
        player->AddActRotation(at, a.reactionTime, firstStep, catchPoint, false, false, false);
        return;
    }
    const bool left = player->isLeftHand();
    const bool model = player->GetActor() && player->GetActor()->model && player->GetActor()->model->isValid();
    switch (a.adj.rotateType) {
    case 0: break;
    case 1: TurnHome(player, at, DDefine::Fast_Rotation_Time, catchPoint, true); break;
    case 2: TurnHome(player, at, a.reactionTime, catchPoint, true); break;
    case 3:
    case 4:
        if (model) {
            // Type 3 gives a right-hander +90 and a left-hander -90; type 4 is the reverse. The
            // angle is applied to the direction of the second step, and without a valid model no
            // turn is added.
            const float turn = (a.adj.rotateType == 3) != left ? 90.0f : -90.0f;
            player->AddActRotation(at, DDefine::Fast_Rotation_Time, catchPoint,
                                   catchPoint + CalculateUtility::RotateVectorToAngle(catchPoint - firstStep, turn),
                                   false, false, false);
        }
        break;
    // Like type 2, but stretched by the motion's delay time, so the turn goes on after the catch.
    case 5: TurnHome(player, at, a.adj.delayTime + a.reactionTime, catchPoint, true); break;
    case 10:
    case 11:
        if (model) {
            // The same mirroring as types 3 and 4, but the angle is applied to the line from home
            // to the catch point rather than to the step.
            const float turn = (a.adj.rotateType == 10) != left ? 90.0f : -90.0f;
            player->AddActRotation(at, a.reactionTime, catchPoint,
                                   catchPoint + CalculateUtility::RotateVectorToAngle(catchPoint, turn), false, true,
                                   false);
        }
        break;
    default: player->AddActRotation(at, a.reactionTime, firstStep, catchPoint, false, false, false); break;
    }
}

// A first step toward a side point, then the catch.
float TwoStepReach(const CatchApproach& a) {
    // Only a line drive gets here this late, since SetupCatchMove diverts other late starts. There
    // is no time left for a first step, so it runs straight at the ball.
    if (a.startTime > a.motionStart) return AtBallReachTime(a, a.catchPos);
    DPlayer* player = a.player;
    Vector3 catchPoint = AdjustPos(player, a.catchPos, a.adj.catchX, 0.0f);
    // The first step is offset from the catch point before catchZ is applied, so catchZ moves the
    // catch point alone. A non-zero actStartDist then lengthens or shortens the step along the
    // line from the foot.
    Vector3 firstStep = AdjustPos(player, catchPoint, a.adj.actStartX, a.adj.actStartZ);
    if (a.adj.actStartDist != 0.0f) firstStep = Utility::ExtendVector(a.foot, firstStep, a.adj.actStartDist);
    if (a.adj.catchZ != 0.0f) catchPoint = Utility::ExtendVector(a.foot, catchPoint, a.adj.catchZ);
    // The two-step is kept only if the first step is no farther from the catch point than the foot
    // is, and is taken at 3 metres per second or more. Two metres in one second is too slow; four
    // metres in one second passes.
    if (Vector3::Distance(firstStep, catchPoint) > Vector3::Distance(a.foot, catchPoint) ||
        Vector3::Distance(firstStep, a.foot) / (a.motionStart - a.startTime) < 3.0f) {
        // The first step would be backwards or a stroll: run straight to the adjusted point.
        return AtBallReachTime(a, catchPoint);
    }
    player->AddActMove(a.startTime, a.motionStart, a.foot, firstStep, false);
    // Between the legs the fielder stays at the first step for secondMoveTime. With motionStart
    // 2.2, a pause of 0.1 and a catch at 3.0, the second leg runs from 2.3 to 3.0.
    player->AddActMove(a.motionStart + a.adj.secondMoveTime, a.catchTime, firstStep, catchPoint, true);
    const int runType = DirectionalRun(player, catchPoint);
    player->AddActAnimation(a.startTime, "Run", "RunType", runType, "", 0);
    // RunStart is not used because the run type is chosen for the catch point while the body turns
    // toward the first step, and the turn's length depends on the run type.
    player->AddActRotation(a.startTime + AIFunc::GetRunStartRotateDelay(player->DefenseRole(), runType),
                           AIFunc::GetRunStartRotateDuration(runType), a.foot,
                           DPlayerFunc::GetRotateTarget_ByRunType(runType, a.foot, firstStep, player->isLeftHand()),
                           false, false, false);
    // The turn waits for Run_Rotate_End_Time when the catch animation starts earlier than that.
    TwoStepTurn(a, std::max(a.motionStart, DDefine::Run_Rotate_End_Time), firstStep, catchPoint);
    HeadLook(player, runType, a.startTime, a.motionStart);
    return a.motionStart;
}

// To a stop point off the fence, then to the ball as it comes back.
float FencePlayMove(const CatchApproach& a) {
    // Without a ball there is no impact to plan from, so no act is added.
    if (!a.ball) return a.catchTime;
    DPlayer* player = a.player;
    const float fenceTime = a.ball->GetFenceImpactTime();
    const float force = a.ball->GetFenceImpactForce();
    const Vector3 fenceImpact = a.ball->GetPosition(fenceTime);
    Vector3 stopPoint;
    float stopArrival = 0.0f;
    float fenceDelay = 0.0f;
    // Fills stopPoint, stopArrival and fenceDelay, from which both legs are timed. The fielder
    // runs to stopPoint, then leaves it fenceDelay after the impact: an impact at 2.5 with a delay
    // of 0.3 starts the second leg at 2.8.
    player->FencePlay_Reach_Time(fenceTime, force, fenceImpact, a.catchPos, stopPoint, stopArrival, fenceDelay);
    const int runType = DirectionalRun(player, a.catchPos);
    const E_PLAYER_POSITION role = player->DefenseRole();
    player->AddActRotation(a.startTime + AIFunc::GetRunStartRotateDelay(role, runType), DDefine::Run_Rotate_Duration,
                           a.foot, stopPoint, false, false, false);
    player->AddActMoveAccel(a.startTime, stopArrival, a.foot, stopPoint, false);
    const float stopTime = stopArrival - 0.5f;
    if (a.startTime < stopTime) RunStart(player, a.startTime, runType, stopPoint);
    float angle = 0.0f;
    // The side the ball lies on is judged from the direction of the first leg, not from home. Any
    // result other than ForeHand plays the backhand stop.
    const DEFENSE_DIRECTION side = DPlayerFunc::CalcDirection_WideSide(
        (stopPoint - a.foot).Normalized(), player->isLeftHand(), a.catchPos - stopPoint, angle);
    player->AddActAnimation(
        stopTime, "RunStop", "RunStopType",
        side == DEFENSE_DIRECTION::ForeHand ? DActMotion::StopFenceForeHand : DActMotion::StopFenceBackHand, "", 0);
    player->AddActRotation(fenceTime + fenceDelay + AIFunc::GetRunStartRotateDelay(role, runType),
                           DDefine::Run_Rotate_Duration, stopPoint, a.catchPos, false, false, false);
    player->AddActMoveAccel(fenceTime + fenceDelay, a.catchTime, stopPoint, a.catchPos, false);
    player->AddActAnimation(fenceTime + fenceDelay, "Run", "RunType", DActMotion::RunFastStraight, "", 0);
    HeadLook(player, runType, a.startTime, stopArrival);
    // The result is when the first leg begins to stop, not when the ball is caught.
    return stopTime;
}

// A line drive: a short lunge when the ball is beyond reach of the motion alone.
float LineDriveMove(const CatchApproach& a) {
    // The sign of actStartDist only says whether the lunge ends short of the ball or beyond it, so
    // the reach test uses its size. At -1.5, a ball 3 metres away gives a lunge ending 1.5 metres
    // short, and a ball 1 metre away gives no move.
    if (a.isLineDrive && Vector3::Distance(a.foot, a.catchPos) > std::fabs(a.adj.actStartDist))
        a.player->AddActMove(std::max(0.0f, a.motionStart) + 0.2f, a.catchTime, a.foot,
                             Utility::ExtendVector(a.foot, a.catchPos, a.adj.actStartDist), false);
    return a.catchTime;
}

// Carries the fielder to the point with a move and a quick turn toward it, adding no run animation
// and no head look.
float NoMotionMove(const CatchApproach& a) {
    Vector3 catchPoint = AdjustPos(a.player, a.catchPos, a.adj.catchX, a.adj.catchZ);
    if (a.adj.catchZ != 0.0f) catchPoint = Utility::ExtendVector(a.foot, catchPoint, a.adj.catchZ);
    a.player->AddActMove(a.startTime, a.catchTime, a.foot, catchPoint, false);
    a.player->AddActRotation(a.startTime, DDefine::Fast_Rotation_Time, a.foot, catchPoint, false, false, false);
    return a.catchTime;
}

// After a loose ball.
float LoseBallChase(const CatchApproach& a) {
    const Vector3 catchPoint =
        a.adj.catchZ != 0.0f ? Utility::ExtendVector(a.foot, a.catchPos, a.adj.catchZ) : a.catchPos;
    a.player->AddActMove(a.startTime, a.catchTime, a.foot, catchPoint, false);
    // A fielder chasing a loose ball may face any way, so the run is chosen from the model's real
    // heading.
    const int runType = DPlayerFunc::GetDirectionalRunType(a.player, RunToBase, catchPoint, Facing(a.player));
    RunStart(a.player, a.startTime, runType, catchPoint);
    return a.catchTime;
}

// Reach a ball coming off the fence and wait; run with the ball when it would come first.
float FencePlayArriveAndWait(const CatchApproach& a) {
    const float arrival = a.startTime + a.player->Catch_Reach_Time(a.catchPos, HIT_CATCH_SPEED_TYPE::ToughSpeed);
    // Unlike GroundArriveAndWait, a late arrival is not capped but handed to AtBallReachTime. Past
    // this line the fielder is in place by motionStart, so the move below can use arrival as it
    // is.
    if (arrival > a.motionStart) return AtBallReachTime(a, a.catchPos);
    const int runType = DirectionalRun(a.player, a.catchPos);
    HeadLook(a.player, runType, a.startTime, a.catchTime);
    if (a.startTime < a.motionStart) {
        if (a.startTime < arrival - 0.25f) RunStart(a.player, a.startTime, runType, a.catchPos);
        a.player->AddActAnimation(arrival - DDefine::Ground_Arrive_Stop_Time, "RunStop", "RunStopType",
                                  DActMotion::StopGroundArrive, "", 0);
    }
    a.player->AddActMoveAccel(a.startTime, arrival, a.foot, a.catchPos, false);
    return arrival;
}

} // namespace

// Returns what SetupCatchMove returns, or 0 without a player or catch info. The player is reset
// even when there is no catch info.
float DActManager::CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo) {
    if (!player) return 0.0f;
    player->Reset(false);
    if (!catchInfo) return 0.0f;
    const float t = catchInfo->Time;
    const Vector3 P = catchInfo->Position;
    const bool toEnd = catchInfo->IsToEndMotion;
    const DHitCatchMotionInfo* motion = catchInfo->MotionInfo;

    float reaction = DDefine::CatchReactionTime;
    int param = 0;
    if (motion) {
        reaction = motion->MotionTime;
        param = motion->ParameterValue;
        player->SetStateParameter(param);
        player->SetCatchDelayEndTime(t + motion->DelayTime);
        player->SetEndMotionTime(t + motion->CommonEndMotionTime);
        // Turns the fielder from the catch point toward the mound shortly after the catch, unless
        // the catch goes into its end motion.
        if (!toEnd && motion->DelayRotateType == 1)
            player->AddActRotation(t + 0.2f, motion->DelayTime, P, Vector3(0.0f, 0.0f, DDefine::Mound_Dist), false,
                                   false, false);
    }
    float s = CurTime;
    // Only the movement is put off; the line-drive timing below still counts from CurTime.
    if (player->OnDelay()) s += DDefine::Pitcher_Delay;

    // Both values are set now, while the HitCatch trigger is timed, so they are in place when it
    // fires.
    player->SetParameterBool("HitCatchToEndMotion", toEnd);
    player->SetParameter("HitCatchType", param);
    const float result = SetupCatchMove(player, ball, s, t, P, motion, reaction, catchInfo->IsLinedrive,
                                        catchInfo->IsAfterFence, catchInfo->MoveType);
    // The same moment as motionStart in the approach, so the trigger lines up with the moves and
    // turns planned there.
    const float a = t - reaction;
    if (catchInfo->IsLinedrive) {
        // Must follow SetupCatchMove, whose run and stop animations it is aimed at, and come
        // before HitCatch is added. Only the Animation kind is named, so moves and turns are not
        // addressed.
        player->ClearNotStartAct(D_ACT_TYPE::Animation, CurTime);
        if (player->DefenseRole() != E_PLAYER_POSITION::ePP_P || player->GetParameterBool("PRewind")) {
            // The trigger is due at once and LineDriveMotionSpeed holds at 0.1 until the normal
            // start. With CurTime 0.5, a catch at 1.5 and a 0.4 second motion, HitCatch is due at
            // 0.5 and the speed goes to 1.0 at 1.1.
            player->AddActAnimation(std::min(a, CurTime), "HitCatch", "", 0, "", 0);
            player->SetParameterFloat("LineDriveMotionSpeed", 0.1f);
            player->AddActParameter(a, "LineDriveMotionSpeed", 1.0f, false);
            return result;
        }
        // A pitcher without PRewind has PitchMotionSpeed cut to 0.25 now and 0.1 just before the
        // catch motion. HitCatch is not brought forward for him but added at its normal time
        // below.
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

// Adds the movement for one catch and returns a time whose meaning follows the approach: the
// catch, the arrival, the start of the catch animation or, for FencePlayMove, the stop. Callers
// must not read it as the catch time.
float DActManager::SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime, Vector3 vPos,
                                  const DHitCatchMotionInfo* data, float CatchReactionTime, bool isLineDrive,
                                  bool isAfterFence, HIT_CATCH_MOVE_TYPE forceMoveType) {
    if (!player) return fTime;
    // The foot position is read once here, so every act is planned from where the fielder stands
    // now, even if the start lies later.
    const CatchApproach approach{player, ball, fStartTime, fTime, vPos, Adjust(data), CatchReactionTime,
                                 fTime - CatchReactionTime, isLineDrive, isAfterFence, player->GetFootStepPos(),
                                 player->DefenseRole() == E_PLAYER_POSITION::ePP_C};
    // Starting at 2.5 for a catch at 3.0 with a 0.8 second animation is already past 2.2, so the
    // motion's move type is skipped. Line drives keep theirs however late they are.
    if (fStartTime > approach.motionStart && !isLineDrive) return LateStart(approach);

    Move type = data ? approach.adj.moveType : Move::AT_BALL_REACH_TIME;
    // A forced type replaces the table's, except for line drives, which follow their motion data.
    if (forceMoveType != Move::None && !isLineDrive) type = forceMoveType;

    switch (type) {
    case Move::AT_BALL_REACH_TIME: return AtBallReachTime(approach, vPos);
    case Move::GROUND_ARRIVE_AND_WAIT: return GroundArriveAndWait(approach);
    case Move::FLY_ARRIVE_AND_WAIT: return FlyArriveAndWait(approach);
    case Move::AT_BALL_REACH_TIME_2STEP: return TwoStepReach(approach);
    case Move::FENCE_PLAY_MOVE: return FencePlayMove(approach);
    case Move::LINEDRIVE_MOVE: return LineDriveMove(approach);
    case Move::NO_MOTION_MOVE: return NoMotionMove(approach);
    case Move::LOSE_BALL_CHASE: return LoseBallChase(approach);
    case Move::FENCE_PLAY_ARRIVE_AND_WAIT: return FencePlayArriveAndWait(approach);
    // NO_MOVE, LINEDRIVE_NO_MOVE and other types without a case add no acts: the fielder catches
    // where he stands.
    default: return fTime;
    }
}

} // namespace Vark::Mechanism
