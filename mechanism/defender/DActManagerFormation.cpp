/*
 * Translates one formation behaviour into timed acts on its fielder, through one switch on the
 * action type. A typical case drops the old movement, then queues a move from the feet to the end
 * position, a turn and an animation, timed from the behaviour's start and end. The small functions
 * at the top wrap the recurring calls, and lookPoint decides where a waiting fielder looks. The
 * base approach and the throw wait write the point they settle on back into the behaviour. The
 * loose-ball catch differs: it passes the fielder to the loose-ball manager and schedules a
 * callback on the defence.
 */
#include "mechanism/defender/DActManager.h"

#include "ball/BallBounceItem.h"
#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/ActorObject.h"
#include "mechanism/DPlayer.h"
#include "mechanism/Instance.h"
#include "mechanism/behaviours/CalculateUtility.h"
#include "mechanism/behaviours/DEFENSE_RUN_TYPE.h"
#include "mechanism/behaviours/DPlayerFunc.h"
#include "mechanism/defender/DEFENSE_GO_DUGOUT_TYPE.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DFieldFormationBehaviour.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DFormationPlayState.h"
#include "mechanism/fielding/DInvokeManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"

namespace Vark::Mechanism {

using engine::Vector3;
using B = FIELD_FORMATION_BEHAVIOUR;
namespace FP = FormationPlay;

namespace {

const Vector3 kHome;
// The mound lies on the z axis at Mound_Dist, with home plate as the origin of the field.
const Vector3 kMound(0.0f, 0.0f, DDefine::Mound_Dist);
// Run types for cases that do not work out a direction; the others ask GetDirectionalRunType.
constexpr int kRunFastStraight = 33;
constexpr int kRunFast = 30;
constexpr int kRunSlow = 10;
// The Texas-fly hustle catch: every run that gets here is a fore-hand run.
constexpr int kTexasFlyHustleForehand = 90009;

// Drops the height, so that a turn toward a ball in the air stays level.
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

Vector3 Facing(const DPlayer* player) {
    const Actor* actor = player->GetActor();
    if (actor && actor->model && actor->model->sceneObject) return actor->model->sceneObject->transform()->Forward();
    return (kHome - player->GetFootStepPos()).Normalized();
}

// The throwing flag is off unless asked for; the pitcher's turn away from E and the catch and tag
// end acts set it.
void Turn(DPlayer* p, float at, float duration, Vector3 from, Vector3 toward, bool throwing = false) {
    p->AddActRotation(at, duration, from, toward, throwing, false, false);
}

// The clearing of the covers and backups: moves, stand turns and every turn not started.
void ClearForRun(DPlayer* p) {
    p->ClearMovemet();
    p->RemoveStandAndTurn();
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, -1.0f);
}

// Here the cutoff is the behaviour's start, and animations go as well as turns. Moves are left
// alone, so a caller that replaces the move also calls ClearMovemet.
void ClearNotStartedBy(DPlayer* p, float s) {
    p->ClearNotStartAct(D_ACT_TYPE::Animation, s);
    p->ClearNotStartAct(D_ACT_TYPE::Rotation, s);
}

void Run(DPlayer* p, float at, int runType) { p->AddActAnimation(at, "Run", "RunType", runType); }

// Without a hit catch record this yields home plate, so callers need no null check but may turn
// the fielder toward home.
Vector3 HitCatchPos() {
    const DHitCatchManager* hit = FP::HitCatch();
    return hit && hit->Info ? hit->CatchPos() : Vector3();
}

} // namespace

void DActManager::FieldFormationAct(DFieldFormationBehaviour* behav) {
    // Past this check the cases use the fielder, his model and the ball without testing them
    // again.
    if (!behav || !behav->Player || !behav->Player->model() || !dManager || !dManager->BALL_MANAGER() ||
        !dManager->Ball())
        return;
    DPlayer* p = behav->Player.Get();
    const float s = behav->startTime;
    const float e = behav->endTime;
    const Vector3 E = behav->endPos;
    const Vector3 foot = p->GetFootStepPos();
    const bool left = p->isLeftHand();
    // The assumed facing, from his feet toward home, used to pick run types for the dash and
    // Texas-fly runs. Cases that need the model's real direction call Facing.
    const Vector3 h = (kHome - foot).Normalized();
    const BallPhysics* ball = dManager->Ball();

    // The first match wins: a pending hit catch, then a pending loose ball if asked for, then the
    // fielder holding the ball, then the thrower, and last the ball itself.
    const auto lookPoint = [&](bool withLooseBall) {
        if (FP::Pending(FP::HitCatch()) && FP::HitCatch()->Info) return HitCatchPos();
        if (withLooseBall && FP::Pending(FP::LoseBall())) return FP::LoseBall()->CatchPos();
        const DThrowCatchManager* tc = FP::ThrowCatch();
        // True between the set-up of a throw and its completion. In that time the holder is passed
        // over: the receiver looks at the thrower and other fielders at the ball.
        const bool catchUnderWay = tc && tc->SetupDone && !tc->PlayDone;
        if (!catchUnderWay)
            if (const DPlayer* holder = dManager->GetDPlayer(dManager->BallHavePlayer)) return holder->GetFootStepPos();
        if (catchUnderWay && FP::Receiver() == p && FP::Thrower()) return FP::Thrower()->GetFootStepPos();
        return dManager->BallPos();
    };

    switch (behav->actionType) {
    case B::Look_Hit_Ball: {
        p->ClearMovemet();
        p->AddActAnimation(s, "StandUp");
        const BallBounceItem* arc = ball->GetBallBounceItem(0);
        // The landing point of the first arc when it is in use, otherwise the ball's present
        // position.
        const Vector3 impact = arc && arc->IsUsed ? Ground(arc->GetImpactPos()) : Ground(ball->GetPosition());
        Turn(p, s, s + DDefine::Default_Rotation_Time, foot, impact);
        p->AddActStandAndTurn(true, s + DDefine::Default_Rotation_Time);
        break;
    }
    case B::Look_Hit_Ball_Pitcher:
    case B::Hustle_LineDrive_Pitcher: {
        const int param = behav->parameter;
        const float m = behav->motionActivateTime;
        ClearNotStartedBy(p, s);
        p->ClearMovemet();
        if (param == 2001 || param == 2002) {
            // foot * 2 - E mirrors E through his feet, so he turns his back on it: feet at (0, 0,
            // 18) and E at (2, 0, 18) give (-2, 0, 18).
            Turn(p, m, DDefine::Default_Rotation_Time, foot, foot * 2.0f - E, true);
        } else if (param == 2011 || param == 2012) {
            // Turns 135 degrees away from the direction of E, with the sign mirrored for a
            // left-hander.
            const Vector3 turned = CalculateUtility::RotateVectorToAngle(E - foot, left ? 135.0f : -135.0f);
            Turn(p, m, DDefine::Default_Rotation_Time, foot, foot + turned);
        }
        p->SetParameterFloat("PitchMotionSpeed", 0.25f);
        // The pitching motion slows further 0.2 seconds before the activation time m, and the
        // line-drive motion goes to full speed at m.
        p->AddActParameter(m - 0.2f, "PitchMotionSpeed", 0.1f, true);
        p->SetParameterFloat("LineDriveMotionSpeed", 0.25f);
        p->AddActParameter(m, "LineDriveMotionSpeed", 1.0f, false);
        // With PRewind the ready animation starts at s and runs at the 0.25 set above. Otherwise
        // it starts 0.2 seconds before m at 0.05, which must be set after the 0.25 to replace it.
        if (p->GetParameterBool("PRewind")) {
            p->AddActAnimation(s, "DefenseReady", "DefenseReadyType", param);
        } else {
            p->SetParameterFloat("LineDriveMotionSpeed", 0.05f);
            p->AddActAnimation(m - 0.2f, "DefenseReady", "DefenseReadyType", param);
        }
        break;
    }
    case B::Dash_To_Ball: {
        p->ClearMovemet();
        p->AddActMoveAccel(s, e, foot, E, false);
        const int r = DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::Fast), E, h);
        Run(p, s, r);
        // The turn waits for the delay of this role and run type, so that the first strides play
        // before the body comes round.
        Turn(p, s + AIFunc::GetRunStartRotateDelay(p->DefenseRole(), r), DDefine::Run_Rotate_Duration, foot,
             DPlayerFunc::GetRotateTarget_ByRunType(r, foot, E, left));
        break;
    }
    case B::Stop_Dash_To_Ball:
        p->ClearMovemet();
        p->AddActAnimation(s, "RunStop", "RunStopType", 0);
        break;
    case B::Cover_To_Base:
    case B::Cover_Near_Base:
    case B::Pitcher_1B_Cover_Try: {
        ClearForRun(p);
        // The clearing has already happened, so a cover with no time to run still drops his old
        // moves and turns and leaves him where he is.
        if (!(s < e)) break;
        p->AddActMoveAccel(s, e, foot, E, false);
        int r = kRunFastStraight;
        Vector3 target = E;
        // Other fielders take the straight run and turn to E itself. The pitcher's run type
        // follows his model's facing, and his turn target follows that run type.
        if (p->DefenseRole() == E_PLAYER_POSITION::ePP_P) {
            r = DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::PitcherFast), E, Facing(p));
            target = DPlayerFunc::GetRotateTarget_ByRunType(r, foot, E, left);
        }
        Turn(p, s, DDefine::Fast_Rotation_Time, foot, target);
        Run(p, s, r);
        break;
    }
    case B::Cover_To_Base_Full_Speed:
        ClearForRun(p);
        // A stop left over from an earlier behaviour would break into the full-speed run.
        p->RemoveActAnimation("RunStop");
        p->AddActMove(s, e, foot, E, false);
        Turn(p, s, DDefine::Fast_Rotation_Time, foot, E);
        Run(p, s, kRunFast);
        break;
    case B::Approching_Base: {
        p->ClearMovemet();
        // The false leaves a pending loose ball out of the choice here; the ready cases below pass
        // true.
        const Vector3 L = lookPoint(false);
        Vector3 C = E;
        const DFieldFormationManager* formation = dManager->FIELD_FORMATION_MANAGER();
        // Without a formation manager or a base of his own he gets None, which skips the runner
        // lookup and keeps C at E.
        const MBaseType own = formation ? formation->GetOwnBase(p) : MBaseType::None;
        const OffenseManager* offense = Instance::OFFENSE_MANAGER;
        const RunnerAI* runner = offense && own != MBaseType::None ? offense->GetRunnerAIAheadToBase(own) : nullptr;
        // The feet are adjusted to the bag only for a forced runner, where touching the base is
        // enough. The upper bound keeps out base values beyond BaseH.
        if (runner && runner->isForce && own <= MBaseType::BaseH) {
            bool original = true;
            C = CalculateUtility::CalcFeetAdjustBaseCoverPos(own, L, left, original);
            p->SetOriginalFeetBaseCover(original);
        }
        // Written whether or not C moved, so the behaviour and the move below agree on the point.
        behav->endPos = C;
        float angle = 0.0f;
        // Compares the path to the base with the direction of the look point to choose the stop. A
        // direction outside these four adds no stop animation, but the move and the turn still
        // follow.
        switch (DPlayerFunc::CalcDirection_Narrow_Side(C - foot, left, Ground(L) - foot, angle)) {
        case DEFENSE_DIRECTION::Front: p->AddActAnimation(s, "RunStop", "RunStopType", 101); break;
        case DEFENSE_DIRECTION::Back: p->AddActAnimation(s, "RunStop", "RunStopType", 102); break;
        case DEFENSE_DIRECTION::ForeHand: p->AddActAnimation(s, "RunStop", "RunStopType", 103); break;
        case DEFENSE_DIRECTION::BackHand: p->AddActAnimation(s, "RunStop", "RunStopType", 104); break;
        default: break;
        }
        p->AddActMove(s, e, foot, C, false);
        Turn(p, e, DDefine::Fast_Rotation_Time, C, Ground(L));
        break;
    }
    case B::Jog_Near_Base:
        p->ClearMovemet();
        p->AddActMove(s, e, foot, E, false);
        Turn(p, s, DDefine::Default_Rotation_Time, foot, E);
        Run(p, s, kRunSlow);
        break;
    case B::Walk_Near_Base: {
        p->ClearMovemet();
        p->AddActMove(s, e, foot, E, false);
        Turn(p, s, DDefine::Default_Rotation_Time, foot, E);
        // The stop takes the last second of the walk. From 2 to 5 he starts walking at 2, stops at
        // 4 and stands at 5; from 2 to 2.6 there is no room for a walk, so the stop plays at 2 and
        // he stands at 3.
        const float w = e - 1.0f;
        float stopAt = s;
        if (s <= w) {
            p->AddActAnimation(s, "StartWalk");
            stopAt = w;
        }
        p->AddActAnimation(stopAt, "StopWalk");
        p->AddActStandAndTurn(true, stopAt + 1.0f);
        break;
    }
    case B::Near_Base_Ready:
    case B::Relay_Ready: {
        p->ClearMovemet();
        // A run still queued would otherwise play over the idle pose.
        p->RemoveActAnimation("Run");
        p->AddActAnimation(s, "Idle");
        Turn(p, s, DDefine::Default_Rotation_Time, foot, Ground(lookPoint(true)));
        break;
    }
    case B::Base_Ready_Throw: {
        p->ClearMovemet();
        p->RemoveActAnimation("Run");
        const bool tagNeed = FP::ThrowCatchTagNeed();
        // Set for whichever fielder is handled, so an old value cannot linger; the tag type below
        // is set only for the receiver of a throw that needs a tag.
        p->SetParameterBool("TagNeed", tagNeed);
        if (FP::Receiver() == p && tagNeed) {
            const DEFENSE_DIRECTION dir = FP::ThrowCatchDir();
            p->SetParameter("TagType", dir == DEFENSE_DIRECTION::ForeHand ? 100
                                       : dir == DEFENSE_DIRECTION::BackHand ? 300
                                                                             : 200);
        }
        p->AddActAnimation(s, "CatchWait");
        // The defaults are to watch the ball and stay put. Only the receiver of a throw under way
        // switches to watching the thrower.
        Vector3 L = dManager->BallPos();
        Vector3 C = foot;
        const DThrowCatchManager* tc = FP::ThrowCatch();
        if (tc && tc->SetupDone && !tc->PlayDone && FP::Receiver() == p && FP::Thrower()) {
            L = FP::Thrower()->GetFootStepPos();
            const MBaseType base = FP::ThrowCatchBase();
            // The feet go to the bag only when no tag is needed; for a tag he keeps his spot.
            if (base <= MBaseType::BaseH && base != MBaseType::None && !tagNeed) {
                bool original = true;
                C = CalculateUtility::CalcFeetAdjustBaseCoverPos(base, L, left, original);
                p->SetOriginalFeetBaseCover(original);
            }
        }
        // Without an adjustment C is where he stands, so the behaviour's end point becomes his
        // present position rather than the planned E.
        behav->endPos = C;
        p->AddActMove(s, 0.2f, foot, C, false);
        Turn(p, s, DDefine::Fast_Rotation_Time, C, Ground(L));
        break;
    }
    case B::Base_Hold_Ready:
        // This acts on the model directly instead of queueing a turn.
        p->model()->LookAt(kMound);
        p->SetReady(0.0f, 0.0f, 100, false);
        break;
    case B::Move_To_Relay:
    case B::Base_BackUp_1B:
    case B::Base_BackUp_HB:
        ClearForRun(p);
        p->AddActMoveAccel(s, e, foot, E, false);
        Turn(p, s, DDefine::Fast_Rotation_Time, foot, E);
        Run(p, s, kRunFastStraight);
        break;
    case B::Move_To_Defense_Position:
        ClearNotStartedBy(p, s);
        p->ClearMovemet();
        p->AddActMove(s, e, foot, E, false);
        Turn(p, s, DDefine::Default_Rotation_Time, foot, E);
        Run(p, s, kRunSlow);
        break;
    case B::To_Defense_Position_1B:
        ClearNotStartedBy(p, s);
        p->ClearMovemet();
        p->AddActAnimation(s, "DefenseReady", "DefenseReadyType", 101);
        break;
    case B::Hustle_To_Ball: {
        p->ClearMovemet();
        // The run is timed from 0.0 on the clock, not from the behaviour's start; only the end
        // time shapes it.
        p->AddActMove(0.0f, e, foot, E, false);
        Run(p, 0.0f, kRunFastStraight);
        Turn(p, 0.0f, DDefine::Run_Rotate_Duration, foot,
             DPlayerFunc::GetRotateTarget_ByRunType(kRunFastStraight, foot, E, left));
        // The catch motion starts its own length before the end, so that it finishes as he
        // arrives.
        const float a = e - DDefine::Hustle_Motion_Time;
        if (behav->parameter >= 0) {
            p->AddActAnimation(a, "HitCatch");
        } else {
            // A negative parameter means no catch: he pulls up instead, and 1.5 seconds later
            // turns to where the ball is being caught.
            p->AddActAnimation(a, "RunStop", "RunStopType", 1);
            Turn(p, a + 1.5f, DDefine::Default_Rotation_Time, E, Ground(HitCatchPos()));
        }
        break;
    }
    case B::Hustle_To_Ball_Action:
        p->ClearMovemet();
        Turn(p, s, DDefine::Fast_Rotation_Time, foot, E);
        // The same choice as in Hustle_To_Ball, but without the run: the motion starts at s from
        // where he stands.
        if (behav->parameter >= 0) {
            p->AddActAnimation(s, "HitCatch");
        } else {
            p->AddActAnimation(s, "RunStop", "RunStopType", 1);
            Turn(p, s + 1.5f, DDefine::Default_Rotation_Time, foot, Ground(HitCatchPos()));
        }
        break;
    case B::Ready_Defense_Position:
        p->ClearMovemet();
        p->AddActAnimation(s, "DefenseReady");
        Turn(p, s, DDefine::Default_Rotation_Time, foot, kHome);
        break;
    case B::Idle_Stand:
        p->ClearMovemet();
        p->AddActAnimation(s, "StopWalk");
        p->AddActStandAndTurn(true, s + 0.5f);
        break;
    case B::Go_Dugout: {
        p->RemoveStandAndTurn();
        ClearNotStartedBy(p, s);
        int type = p->GetGoDugoutType();
        // A negative type means none was set for him. He then gets the turning animation if E lies
        // behind him, and a random one otherwise.
        if (type < 0) {
            float angle = 0.0f;
            const DEFENSE_DIRECTION k = DPlayerFunc::CalcDirection_Narrow_Side(Facing(p), left, E - foot, angle);
            type = k == DEFENSE_DIRECTION::Back ? static_cast<int>(DEFENSE_GO_DUGOUT_TYPE::GoDugout_Turn)
                                                : engine::Random::Range(0, 2);
        }
        // Comes last so that it overrides both a preset type and the choice just made.
        if (p->DefenseRole() == E_PLAYER_POSITION::ePP_P) type = static_cast<int>(DEFENSE_GO_DUGOUT_TYPE::GoDugout_Pitcher);
        p->AddActAnimation(s, "GoDugOut", "GoDugOutType", type);
        // The body turn has to fit the chosen animation: type 2 turns 1.0 second in, type 4 after
        // 1.5, and types 0, 1, 3 and 5 after Fast_Rotation_Time. Type 5 also has its own turn
        // length. No move to E is queued here.
        float at = s;
        float length = DDefine::InningEnd_Rotation_Time;
        switch (type) {
        case 2: at = s + 1.0f; break;
        case 4: at = s + 1.5f; break;
        case 5:
            at = s + DDefine::Fast_Rotation_Time;
            length = DDefine::InningEnd_Rotation_Time_P;
            break;
        case 0:
        case 1:
        case 3: at = s + DDefine::Fast_Rotation_Time; break;
        default: break;
        }
        Turn(p, at, length, foot, E);
        break;
    }
    case B::Hit_Catch_End_Act:
    case B::Throw_Catch_End_Act:
    case B::Tag_End_Act:
    case B::LoseBall_Catch_End_Act:
        p->AddActAnimation(s, "CatchEnd");
        Turn(p, s, 1.25f, foot, E, true);
        break;
    case B::Base_BackUp_1B_Ready:
    case B::Base_BackUp_HB_Ready:
        p->ClearMovemet();
        p->AddActAnimation(s, "StopWalk");
        Turn(p, s, 0.5f, foot, kMound);
        // The standing pose begins as the half-second turn to the mound ends.
        p->AddActStandAndTurn(true, s + 0.5f);
        break;
    case B::LoseBall_CatchAct: {
        DLoseBallCatchManager* loose = dManager->LOSE_BALL_CATCH_MANAGER();
        if (!loose) break;
        // The catch is set up before the state changes and the expected times are worked out, so
        // both steps run with it in place.
        loose->Setup_CatchMiss_Action(p, e, E);
        p->SetState(DEFENSE_STATE_TYPE::LoseBallCatch);
        dManager->TIME_EXPECT_MANAGER()->ExpectTime_Simple(p);
        // Copied to a local so that the callback captures the defence rather than this object. The
        // defence must still exist when the callback runs.
        DefenseManager* defense = dManager;
        // Invoke takes a delay, not a clock time, hence the subtraction: s = 6.5 at CurTime 6.0
        // fires after 0.5 seconds.
        DInvokeManager::Invoke("OnThrowCatchMiss_Action", [defense] { defense->OnLoseBallCatch_Action(); },
                               s - dManager->CurTime);
        break;
    }
    case B::Hustle_To_Texas_Fly_Ball: {
        p->ClearMovemet();
        p->AddActMove(s, e, foot, E, false);
        const int r = DPlayerFunc::GetDirectionalRunType(p, static_cast<int>(DEFENSE_RUN_TYPE::Fast), E, h);
        Run(p, s, r);
        // Unlike Dash_To_Ball, the turn starts together with the run, without the run-start delay.
        Turn(p, s, DDefine::Run_Rotate_Duration, foot, DPlayerFunc::GetRotateTarget_ByRunType(r, foot, E, left));
        // Only parameter 1 plays the catch, begun one motion length before the end; any other
        // value lets him run to E and stop there.
        if (behav->parameter == 1)
            p->AddActAnimation(e - DDefine::Hustle_Motion_Time, "HitCatch", "HitCatchType", kTexasFlyHustleForehand);
        else
            p->AddActAnimation(e, "RunStop", "RunStopType", 0);
        break;
    }
    case B::Backup_OutField_Catch_Fail_Ball:
        p->ClearMovemet();
        p->AddActMoveAccel(s, e, foot, E, false);
        Run(p, s, kRunFastStraight);
        // The turn is held back by one common delay, whatever his role, and aims at E itself.
        Turn(p, s + DDefine::Run_Rotate_Delay, DDefine::Run_Rotate_Duration, foot, E);
        break;
    // An action type without a case leaves the fielder's queued acts as they are.
    default: break;
    }
}

} // namespace Vark::Mechanism
