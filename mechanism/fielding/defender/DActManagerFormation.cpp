/*
 * Turns one formation behaviour into queued moves, turns and animations for its fielder.
 * FieldFormationAct checks the pointers, gathers the behaviour, its times and the fielder's
 * footing into a FormationAct, and a switch passes that to the handler for the action type.
 * Handlers usually clear leftover acts first and then queue the new ones, so the clearing has to
 * stay ahead of the adding. Where he looks, and at times where he stands, depends on the catch,
 * loose-ball and throw records read through FormationPlay. ApproachingBase and BaseReadyThrow also
 * write the cover point back into the behaviour, and LoseBallCatchAct changes the fielder's state
 * and schedules a delayed call.
 */
#include "mechanism/fielding/defender/DActManager.h"

#include "ball/BallBounceItem.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DEFENSE_RUN_TYPE.h"
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DFormationPlayState.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/defender/DActMotion.h"
#include "mechanism/fielding/defender/DEFENSE_GO_DUGOUT_TYPE.h"
#include "mechanism/fielding/defender/HUSTLE_CATCH_PARAMETER.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

using engine::Vector3;
using Behav = FIELD_FORMATION_BEHAVIOUR;
namespace FP = FormationPlay;

namespace {

const Vector3 kHome;
// Home plate to mound runs along z, so the mound differs from the plate in z alone.
const Vector3 kMound(0.0f, 0.0f, DDefine::Mound_Dist);
// The Texas-fly hustle catch: every run that gets here is a fore-hand run.
constexpr int kTexasFlyHustleForehand = static_cast<int>(HUSTLE_CATCH_PARAMETER::TEXAS_FLY_HUSTLE_FOREHAND);

// Drops the height, so that a turn toward a ball in the air or a raised look point stays level.
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// The direction the model faces now; without an actor, model or scene object it falls back to the
// direction from his foot to home plate.
Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (kHome - player->GetFootStepPos()).Normalized();
}

// Here toward is a point on the field, not a direction; a caller holding a direction has to add it
// to the foot position first, as PitcherReaction does.
void Turn(DPlayer* p, float at, float duration, Vector3 from, Vector3 toward, bool throwing = false) {
    p->AddActRotation(at, duration, from, toward, throwing, false, false);
}

// The clearing of the covers and backups: moves, stand turns and every turn not started.
void ClearForRun(DPlayer* p) {
    p->ClearMovemet();
    p->RemoveStandAndTurn();
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, -1.0f);
}

// Wider than ClearForRun in that it also drops animations, and it passes on the given time instead
// of -1. Moves are left to the caller. Call it before queuing the new acts, or they are candidates
// for removal too.
void ClearNotStartedBy(DPlayer* p, float s) {
    p->ClearNotStartAct(D_ACT_TYPE::Animation, s);
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, s);
}

void Run(DPlayer* p, float at, int runType) { p->AddActAnimation(at, "Run", "RunType", runType); }

// Without a catch record this gives a default Vector3 and no sign of failure; LookPoint therefore
// tests Info itself before using it.
Vector3 HitCatchPos() {
    const DHitCatchManager* hit = FP::HitCatch();
    return hit && hit->Info ? hit->CatchPos() : Vector3();
}

// One formation behaviour being turned into acts, with what every behaviour reads.
struct FormationAct {
    // A reference, because ApproachingBase and BaseReadyThrow write the adjusted endPos back to
    // the caller's behaviour.
    DFieldFormationBehaviour& behav;
    DefenseManager* defense;
    DPlayer* p;
    float start;    // the behaviour's start time
    float end;      // its end time
    // A copy taken before any handler runs: writing behav.endPos later does not change it, so a
    // handler that adjusts the point must go on with its own variable.
    Vector3 target; // its end point
    // Read once when the act is built; moves and turns queued from here start at this position.
    Vector3 foot;
    bool left;
    Vector3 homeDir; // from the foot toward home plate
    // Not null, since FieldFormationAct returns early without a ball; the handlers use it
    // unchecked.
    const BallPhysics* ball;
};

// Where a fielder on or near a base looks: the catch, the loose ball, the holder or the thrower.
Vector3 LookPoint(const FormationAct& a, bool withLooseBall) {
    // The order is a priority: a pending catch of the hit ball wins over a loose ball, and both
    // win over the holder and the throw.
    if (FP::Pending(FP::HitCatch()) && FP::HitCatch()->Info) return HitCatchPos();
    if (withLooseBall && FP::Pending(FP::LoseBall())) return FP::LoseBall()->CatchPos();
    const DThrowCatchManager* tc = FP::ThrowCatch();
    const bool catchUnderWay = tc && tc->SetupDone && !tc->PlayDone;
    // While a throw catch is set up and not yet played, the recorded holder is passed over; the
    // receiver then watches the thrower and the others watch the ball itself. With no throw
    // record, catchUnderWay is false and the holder is tried.
    if (!catchUnderWay)
        if (const DPlayer* holder = a.defense->GetDPlayer(a.defense->BallHavePlayer)) return holder->GetFootStepPos();
    if (catchUnderWay && FP::Receiver() == a.p && FP::Thrower()) return FP::Thrower()->GetFootStepPos();
    return a.defense->BallPos();
}

void LookHitBall(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActAnimation(a.start, "StandUp");
    // The fielder faces the spot where the ball's first arc comes down. If that bounce item is
    // missing or unused, he faces the ground point under the ball's present position.
    const BallBounceItem* arc = a.ball->GetBallBounceItem(0);
    const Vector3 impact = arc && arc->IsUsed ? Ground(arc->GetImpactPos()) : Ground(a.ball->GetPosition());
    Turn(a.p, a.start, a.start + DDefine::Default_Rotation_Time, a.foot, impact);
    a.p->AddActStandAndTurn(true, a.start + DDefine::Default_Rotation_Time);
}

// The pitcher watching a hit or reacting to a line drive.
void PitcherReaction(const FormationAct& a) {
    DPlayer* p = a.p;
    const int param = a.behav.parameter;
    const float motionAt = a.behav.motionActivateTime;
    ClearNotStartedBy(p, a.start);
    p->ClearMovemet();
    if (param == 2001 || param == 2002) {
        // foot * 2 - target mirrors the target through his foot, so he turns his back to it. With
        // the foot at (0, 0, 18) and the target at (3, 0, 10), the turn goes toward (-3, 0, 26).
        Turn(p, motionAt, DDefine::Default_Rotation_Time, a.foot, a.foot * 2.0f - a.target, true);
    } else if (param == 2011 || param == 2012) {
        // Swings the direction to the target by 135 degrees, with the sign set by his throwing
        // hand, then adds the foot again to make it a point. Parameters outside these two pairs
        // queue no turn.
        const Vector3 turned = CalculateUtility::RotateVectorToAngle(a.target - a.foot, a.left ? 135.0f : -135.0f);
        Turn(p, motionAt, DDefine::Default_Rotation_Time, a.foot, a.foot + turned);
    }
    // SetParameterFloat gives the speed to hold until then, and AddActParameter queues the change
    // around motionAt. With motionAt at 2.0, the pitch motion changes at 1.8 and the line-drive
    // motion reaches full speed at 2.0.
    p->SetParameterFloat("PitchMotionSpeed", 0.25f);
    p->AddActParameter(motionAt - 0.2f, "PitchMotionSpeed", 0.1f, true);
    p->SetParameterFloat("LineDriveMotionSpeed", 0.25f);
    p->AddActParameter(motionAt, "LineDriveMotionSpeed", 1.0f, false);
    // With PRewind set the reaction animation begins at the behaviour's start. Otherwise it waits
    // until 0.2 s before motionAt, and the held line-drive speed is lowered from 0.25 to 0.05,
    // which has to come after the 0.25 above.
    if (p->GetParameterBool("PRewind")) {
        p->AddActAnimation(a.start, "DefenseReady", "DefenseReadyType", param);
    } else {
        p->SetParameterFloat("LineDriveMotionSpeed", 0.05f);
        p->AddActAnimation(motionAt - 0.2f, "DefenseReady", "DefenseReadyType", param);
    }
}

void DashToBall(const FormationAct& a) {
    DPlayer* p = a.p;
    p->ClearMovemet();
    p->AddActMoveAccel(a.start, a.end, a.foot, a.target, false);
    // One run type feeds the animation, the turn delay and the turn target. They have to agree, or
    // his body would be turned for a different run than the one played.
    const int runType =
        DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::Fast), a.target, a.homeDir);
    Run(p, a.start, runType);
    Turn(p, a.start + AIFunc::GetRunStartRotateDelay(p->DefenseRole(), runType), DDefine::Run_Rotate_Duration, a.foot,
         DPlayerFunc::GetRotateTarget_ByRunType(runType, a.foot, a.target, a.left));
}

void StopDashToBall(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActAnimation(a.start, "RunStop", "RunStopType", DActMotion::StopDash);
}

// A cover run to a base; the pitcher runs it by direction.
void CoverToBase(const FormationAct& a) {
    DPlayer* p = a.p;
    ClearForRun(p);
    // A behaviour with no time left still clears the old acts but queues no run: with start and
    // end both at 3.0 he stays where he is.
    if (!(a.start < a.end)) return;
    p->AddActMoveAccel(a.start, a.end, a.foot, a.target, false);
    int runType = DActMotion::RunFastStraight;
    Vector3 turnTarget = a.target;
    // The pitcher's run type depends on where his model faces now, not on the direction to home,
    // and his turn target follows from that type. The others run straight and turn to the base
    // itself.
    if (p->DefenseRole() == E_PLAYER_POSITION::ePP_P) {
        runType =
            DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::PitcherFast), a.target, Facing(p));
        turnTarget = DPlayerFunc::GetRotateTarget_ByRunType(runType, a.foot, a.target, a.left);
    }
    Turn(p, a.start, DDefine::Fast_Rotation_Time, a.foot, turnTarget);
    Run(p, a.start, runType);
}

void CoverToBaseFullSpeed(const FormationAct& a) {
    DPlayer* p = a.p;
    ClearForRun(p);
    // ApproachingBase may have queued a stop earlier; left in place, it would break into this run.
    p->RemoveActAnimation("RunStop");
    // A plain move, where CoverToBase uses the accelerating one.
    p->AddActMove(a.start, a.end, a.foot, a.target, false);
    Turn(p, a.start, DDefine::Fast_Rotation_Time, a.foot, a.target);
    Run(p, a.start, DActMotion::RunFast);
}

// The cover point: the base, or beside it with the foot on it when the runner is forced there.
Vector3 ApproachCoverPoint(const FormationAct& a, Vector3 look) {
    Vector3 cover = a.target;
    const DFieldFormationManager* formation = a.defense->FIELD_FORMATION_MANAGER();
    // A fielder without a base of his own, or a game without an offence manager, gives no runner,
    // and the cover point stays the behaviour's end point.
    const MBaseType own = formation ? formation->GetOwnBase(a.p) : MBaseType::None;
    const OffenseManager* offense = Instance::OFFENSE_MANAGER;
    const RunnerAI* runner = offense && own != MBaseType::None ? offense->GetRunnerAIAheadToBase(own) : nullptr;
    if (runner && runner->isForce() && own <= MBaseType::BaseH) {
        // The flag goes through the foot calculation and is then stored on the fielder, so point
        // and flag must come from the same call. Without a forced runner the stored flag is left
        // as it was.
        bool original = true;
        cover = CalculateUtility::CalcFeetAdjustBaseCoverPos(own, look, a.left, original);
        a.p->SetOriginalFeetBaseCover(original);
    }
    return cover;
}

// The stop on approaching a base, by the side the look point lies on.
int ApproachStopType(DEFENSE_DIRECTION side) {
    switch (side) {
    case DEFENSE_DIRECTION::Front: return DActMotion::StopApproachFront;
    case DEFENSE_DIRECTION::Back: return DActMotion::StopApproachBack;
    case DEFENSE_DIRECTION::ForeHand: return DActMotion::StopApproachForeHand;
    case DEFENSE_DIRECTION::BackHand: return DActMotion::StopApproachBackHand;
    // Any other side gives -1, which ApproachingBase takes as no stop animation; the move and the
    // turn are queued all the same.
    default: return -1;
    }
}

void ApproachingBase(const FormationAct& a) {
    DPlayer* p = a.p;
    p->ClearMovemet();
    const Vector3 look = LookPoint(a, false);
    const Vector3 cover = ApproachCoverPoint(a, look);
    // Stores the point he really runs to. From here on cover has to be used, since a.target still
    // holds the unadjusted one.
    a.behav.endPos = cover;
    float angle = 0.0f;
    // The side is judged against his running direction, not against where his model faces. Running
    // toward +z with the look point behind him at -z gives Back, and so StopApproachBack.
    const int stop =
        ApproachStopType(DPlayerFunc::CalcDirection_Narrow_Side(cover - a.foot, a.left, Ground(look) - a.foot, angle));
    if (stop >= 0) p->AddActAnimation(a.start, "RunStop", "RunStopType", stop);
    p->AddActMove(a.start, a.end, a.foot, cover, false);
    // The turn waits for the end of the move and starts from cover, because that is where he
    // stands by then.
    Turn(p, a.end, DDefine::Fast_Rotation_Time, cover, Ground(look));
}

// Also the second half of MoveToDefensePosition. It queues no stop, so the slow run lasts until a
// later act replaces it.
void JogNearBase(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActMove(a.start, a.end, a.foot, a.target, false);
    Turn(a.p, a.start, DDefine::Default_Rotation_Time, a.foot, a.target);
    Run(a.p, a.start, DActMotion::RunSlow);
}

void WalkNearBase(const FormationAct& a) {
    DPlayer* p = a.p;
    p->ClearMovemet();
    p->AddActMove(a.start, a.end, a.foot, a.target, false);
    Turn(p, a.start, DDefine::Default_Rotation_Time, a.foot, a.target);
    // The last second is kept for stopping. From 10 to 14 he starts walking at 10, stops at 13 and
    // may stand and turn from 14. From 10 to 10.6, walkEnd is 9.6, before the start, so StartWalk
    // is skipped, StopWalk comes at 10 and the standing turn at 11.
    const float walkEnd = a.end - 1.0f;
    float stopAt = a.start;
    if (a.start <= walkEnd) {
        p->AddActAnimation(a.start, "StartWalk");
        stopAt = walkEnd;
    }
    p->AddActAnimation(stopAt, "StopWalk");
    p->AddActStandAndTurn(true, stopAt + 1.0f);
}

// Near a base or at the relay point, watching the play.
void ReadyAndWatch(const FormationAct& a) {
    a.p->ClearMovemet();
    // A run still in the queue would otherwise take over from the idle animation while he stands.
    a.p->RemoveActAnimation("Run");
    a.p->AddActAnimation(a.start, "Idle");
    // Unlike ApproachingBase, this lets a pending loose ball draw his eyes.
    Turn(a.p, a.start, DDefine::Default_Rotation_Time, a.foot, Ground(LookPoint(a, true)));
}

// The tag animation of a receiver who must tag, by the side the throw comes to.
void SetTagType(DPlayer* p) {
    // Fore-hand gives 100, back-hand 300 and any other side 200, so a throw from the front or the
    // back shares the middle type.
    const DEFENSE_DIRECTION dir = FP::ThrowCatchDir();
    p->SetParameter("TagType", dir == DEFENSE_DIRECTION::ForeHand   ? 100
                               : dir == DEFENSE_DIRECTION::BackHand ? 300
                                                                    : 200);
}

// On the base, waiting for a throw.
void BaseReadyThrow(const FormationAct& a) {
    DPlayer* p = a.p;
    p->ClearMovemet();
    p->RemoveActAnimation("Run");
    const bool tagNeed = FP::ThrowCatchTagNeed();
    // Written whether true or false, so that a need left over from an earlier throw does not stay
    // set. The tag type is chosen just for the receiver.
    p->SetParameterBool("TagNeed", tagNeed);
    if (FP::Receiver() == p && tagNeed) SetTagType(p);
    p->AddActAnimation(a.start, "CatchWait");
    Vector3 look = a.defense->BallPos();
    Vector3 cover = a.foot;
    const DThrowCatchManager* tc = FP::ThrowCatch();
    // Only the receiver of a throw still under way looks at the thrower; anyone else keeps the
    // ball's position and his present footing.
    if (tc && tc->SetupDone && !tc->PlayDone && FP::Receiver() == p && FP::Thrower()) {
        look = FP::Thrower()->GetFootStepPos();
        const MBaseType base = FP::ThrowCatchBase();
        // The foot is placed on the base just when no tag is needed. A receiver who must tag keeps
        // his present position.
        if (base <= MBaseType::BaseH && base != MBaseType::None && !tagNeed) {
            bool original = true;
            cover = CalculateUtility::CalcFeetAdjustBaseCoverPos(base, look, a.left, original);
            p->SetOriginalFeetBaseCover(original);
        }
    }
    // Written in every case: without an adjustment the behaviour's end point becomes the place
    // where he already stands.
    a.behav.endPos = cover;
    p->AddActMove(a.start, 0.2f, a.foot, cover, false);
    Turn(p, a.start, DDefine::Fast_Rotation_Time, cover, Ground(look));
}

void BaseHoldReady(const FormationAct& a) {
    // Turns the model directly instead of queuing a turn, and the behaviour's start time plays no
    // part here.
    a.p->model()->LookAt(kMound);
    a.p->SetReady(0.0f, 0.0f, 100, false);
}

// To the relay point or a backup point behind a base.
void RunToPoint(const FormationAct& a) {
    ClearForRun(a.p);
    a.p->AddActMoveAccel(a.start, a.end, a.foot, a.target, false);
    Turn(a.p, a.start, DDefine::Fast_Rotation_Time, a.foot, a.target);
    Run(a.p, a.start, DActMotion::RunFastStraight);
}

void MoveToDefensePosition(const FormationAct& a) {
    // Has to run before JogNearBase, which queues a run and a turn that have not started yet and
    // could be dropped again.
    ClearNotStartedBy(a.p, a.start);
    JogNearBase(a);
}

void ToDefensePosition1B(const FormationAct& a) {
    ClearNotStartedBy(a.p, a.start);
    a.p->ClearMovemet();
    // He gets no move and no turn here, just the ready animation.
    a.p->AddActAnimation(a.start, "DefenseReady", "DefenseReadyType", 101);
}

// The end of a hustle at `at`: the catch, or a stop and a turn toward the catch.
void HustleEnd(const FormationAct& a, float at, Vector3 turnFrom) {
    // The sign of the parameter decides: zero and above plays the catch, below zero the miss.
    // After a miss the turn waits 1.5 s, so that the stop can play first.
    if (a.behav.parameter >= 0) {
        a.p->AddActAnimation(at, "HitCatch");
    } else {
        a.p->AddActAnimation(at, "RunStop", "RunStopType", DActMotion::StopHustleMiss);
        Turn(a.p, at + 1.5f, DDefine::Default_Rotation_Time, turnFrom, Ground(HitCatchPos()));
    }
}

void HustleToBall(const FormationAct& a) {
    DPlayer* p = a.p;
    p->ClearMovemet();
    p->AddActMove(0.0f, a.end, a.foot, a.target, false);
    Run(p, 0.0f, DActMotion::RunFastStraight);
    Turn(p, 0.0f, DDefine::Run_Rotate_Duration, a.foot,
         DPlayerFunc::GetRotateTarget_ByRunType(DActMotion::RunFastStraight, a.foot, a.target, a.left));
    // The closing motion starts early enough to finish at the end time: if it lasted 0.6 s and the
    // end were 4.0, it would start at 3.4. The turn after a miss starts from a.target, where the
    // move has brought him.
    HustleEnd(a, a.end - DDefine::Hustle_Motion_Time, a.target);
}

void HustleToBallAction(const FormationAct& a) {
    a.p->ClearMovemet();
    Turn(a.p, a.start, DDefine::Fast_Rotation_Time, a.foot, a.target);
    // No move is queued here, so the closing motion starts at once and a turn after a miss starts
    // from his present foot position.
    HustleEnd(a, a.start, a.foot);
}

void ReadyDefensePosition(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActAnimation(a.start, "DefenseReady");
    Turn(a.p, a.start, DDefine::Default_Rotation_Time, a.foot, kHome);
}

void IdleStand(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActAnimation(a.start, "StopWalk");
    a.p->AddActStandAndTurn(true, a.start + 0.5f);
}

// The way off the field: a chosen type, a turn when facing away, else a random walk.
int GoDugoutType(const FormationAct& a) {
    DPlayer* p = a.p;
    // A type of zero or more set on the fielder is kept; a negative one means that none was
    // chosen.
    int type = p->GetGoDugoutType();
    if (type < 0) {
        float angle = 0.0f;
        const DEFENSE_DIRECTION side =
            DPlayerFunc::CalcDirection_Narrow_Side(Facing(p), a.left, a.target - a.foot, angle);
        type = side == DEFENSE_DIRECTION::Back ? static_cast<int>(DEFENSE_GO_DUGOUT_TYPE::GoDugout_Turn)
                                               : engine::Random::Range(0, 2);
    }
    // Comes last, so the pitcher's type overrides a chosen type as well as a computed one.
    if (p->DefenseRole() == E_PLAYER_POSITION::ePP_P) type = static_cast<int>(DEFENSE_GO_DUGOUT_TYPE::GoDugout_Pitcher);
    return type;
}

void GoDugout(const FormationAct& a) {
    DPlayer* p = a.p;
    p->RemoveStandAndTurn();
    ClearNotStartedBy(p, a.start);
    const int type = GoDugoutType(a);
    p->AddActAnimation(a.start, "GoDugOut", "GoDugOutType", type);
    float at = a.start;
    float length = DDefine::InningEnd_Rotation_Time;
    // Each animation type has its own moment for the turn: with a start of 20, type 2 turns at 21
    // and type 4 at 21.5, while type 5 also has its own turn length. The cases are plain numbers,
    // so a change to the values of DEFENSE_GO_DUGOUT_TYPE must be carried over here.
    switch (type) {
    case 2: at = a.start + 1.0f; break;
    case 4: at = a.start + 1.5f; break;
    case 5:
        at = a.start + DDefine::Fast_Rotation_Time;
        length = DDefine::InningEnd_Rotation_Time_P;
        break;
    case 0:
    case 1:
    case 3: at = a.start + DDefine::Fast_Rotation_Time; break;
    default: break;
    }
    Turn(p, at, length, a.foot, a.target);
}

// Shared by the ends of a hit catch, a throw catch, a tag and a loose-ball catch. It clears
// nothing, so acts already queued stay in place.
void CatchEndAct(const FormationAct& a) {
    a.p->AddActAnimation(a.start, "CatchEnd");
    Turn(a.p, a.start, 1.25f, a.foot, a.target, true);
}

void BaseBackUpReady(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActAnimation(a.start, "StopWalk");
    Turn(a.p, a.start, 0.5f, a.foot, kMound);
    // Begins just as the half-second turn toward the mound ends, so the two do not overlap.
    a.p->AddActStandAndTurn(true, a.start + 0.5f);
}

void LoseBallCatchAct(const FormationAct& a) {
    DefenseManager* defense = a.defense;
    DLoseBallCatchManager* loose = defense->LOSE_BALL_CATCH_MANAGER();
    if (!loose) return;
    // The loose-ball record is filled before the state changes, the times are estimated and the
    // action is scheduled.
    loose->Setup_CatchMiss_Action(a.p, a.end, a.target);
    a.p->SetState(DEFENSE_STATE_TYPE::LoseBallCatch);
    defense->TIME_EXPECT_MANAGER()->ExpectTime_Simple(a.p);
    // Invoke takes a delay, while a.start is a time on the defence clock: with a start of 12.5 and
    // CurTime at 12.1 the action fires 0.4 s later. The lambda holds a plain pointer, so the
    // manager must still exist by then.
    DInvokeManager::Invoke(
        "OnThrowCatchMiss_Action", [defense] { defense->OnLoseBallCatch_Action(); }, a.start - defense->CurTime);
}

void HustleToTexasFlyBall(const FormationAct& a) {
    DPlayer* p = a.p;
    p->ClearMovemet();
    p->AddActMove(a.start, a.end, a.foot, a.target, false);
    const int runType =
        DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::Fast), a.target, a.homeDir);
    Run(p, a.start, runType);
    Turn(p, a.start, DDefine::Run_Rotate_Duration, a.foot,
         DPlayerFunc::GetRotateTarget_ByRunType(runType, a.foot, a.target, a.left));
    // Only parameter 1 plays the catch, begun early enough to finish at the end time. Any other
    // value stops him when he arrives.
    if (a.behav.parameter == 1)
        p->AddActAnimation(a.end - DDefine::Hustle_Motion_Time, "HitCatch", "HitCatchType", kTexasFlyHustleForehand);
    else
        p->AddActAnimation(a.end, "RunStop", "RunStopType", DActMotion::StopDash);
}

void BackupOutFieldCatchFailBall(const FormationAct& a) {
    a.p->ClearMovemet();
    a.p->AddActMoveAccel(a.start, a.end, a.foot, a.target, false);
    Run(a.p, a.start, DActMotion::RunFastStraight);
    // The turn lags the start of the run by Run_Rotate_Delay.
    Turn(a.p, a.start + DDefine::Run_Rotate_Delay, DDefine::Run_Rotate_Duration, a.foot, a.target);
}

} // namespace

void DActManager::FieldFormationAct(DFieldFormationBehaviour* behav) {
    // The handlers rely on these checks: BaseHoldReady uses the model and LookHitBall the ball
    // without testing them again.
    if (!behav || !behav->Player || !behav->Player->model() || !dManager || !dManager->BALL_MANAGER() ||
        !dManager->Ball())
        return;
    DPlayer* p = behav->Player.Get();
    const Vector3 foot = p->GetFootStepPos();
    const FormationAct act{*behav, dManager, p, behav->startTime, behav->endTime, behav->endPos, foot,
                           p->isLeftHand(), (kHome - foot).Normalized(), dManager->Ball()};

    switch (behav->actionType) {
    case Behav::Look_Hit_Ball: LookHitBall(act); break;
    case Behav::Look_Hit_Ball_Pitcher:
    case Behav::Hustle_LineDrive_Pitcher: PitcherReaction(act); break;
    case Behav::Dash_To_Ball: DashToBall(act); break;
    case Behav::Stop_Dash_To_Ball: StopDashToBall(act); break;
    case Behav::Cover_To_Base:
    case Behav::Cover_Near_Base:
    case Behav::Pitcher_1B_Cover_Try: CoverToBase(act); break;
    case Behav::Cover_To_Base_Full_Speed: CoverToBaseFullSpeed(act); break;
    case Behav::Approching_Base: ApproachingBase(act); break;
    case Behav::Jog_Near_Base: JogNearBase(act); break;
    case Behav::Walk_Near_Base: WalkNearBase(act); break;
    case Behav::Near_Base_Ready:
    case Behav::Relay_Ready: ReadyAndWatch(act); break;
    case Behav::Base_Ready_Throw: BaseReadyThrow(act); break;
    case Behav::Base_Hold_Ready: BaseHoldReady(act); break;
    case Behav::Move_To_Relay:
    case Behav::Base_BackUp_1B:
    case Behav::Base_BackUp_HB: RunToPoint(act); break;
    case Behav::Move_To_Defense_Position: MoveToDefensePosition(act); break;
    case Behav::To_Defense_Position_1B: ToDefensePosition1B(act); break;
    case Behav::Hustle_To_Ball: HustleToBall(act); break;
    case Behav::Hustle_To_Ball_Action: HustleToBallAction(act); break;
    case Behav::Ready_Defense_Position: ReadyDefensePosition(act); break;
    case Behav::Idle_Stand: IdleStand(act); break;
    case Behav::Go_Dugout: GoDugout(act); break;
    case Behav::Hit_Catch_End_Act:
    case Behav::Throw_Catch_End_Act:
    case Behav::Tag_End_Act:
    case Behav::LoseBall_Catch_End_Act: CatchEndAct(act); break;
    case Behav::Base_BackUp_1B_Ready:
    case Behav::Base_BackUp_HB_Ready: BaseBackUpReady(act); break;
    case Behav::LoseBall_CatchAct: LoseBallCatchAct(act); break;
    case Behav::Hustle_To_Texas_Fly_Ball: HustleToTexasFlyBall(act); break;
    case Behav::Backup_OutField_Catch_Fail_Ball: BackupOutFieldCatchFailBall(act); break;
    // An action type not listed above leaves the fielder's queue untouched.
    default: break;
    }
}

} // namespace Vark::Mechanism
