/*
 * Turns a kind of instruction, a target and a start time into an end point, an end time and a
 * motion parameter for one fielder. Setup stores the common fields, then SetupEnd picks a rule by
 * kind and hands the longer ones to helpers. Those helpers read startTime, endPos and parameter as
 * already stored, so the order of these assignments matters. Travel times come from
 * DFieldFormationFunction, while the ball and the planned catch are read from the defence manager
 * and may be absent.
 */
#include "mechanism/fielding/DFieldFormationBehaviour.h"

#include "ball/BallBounceItem.h"
#include "ball/BallPhysics.h"
#include "engine/core/Random.h"
#include "mechanism/AniParamFunc.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DFieldFormationFunction.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/fielding/DPlayerFunc.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/fielding/defender/DActManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <algorithm>
#include <limits>

namespace Vark::Mechanism {

using engine::Vector3;
using Behav = FIELD_FORMATION_BEHAVIOUR;

namespace {

Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

const BallPhysics* DefenseBall() {
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    return defense ? defense->Ball() : nullptr;
}

// The batted-ball catch when it is set up.
const DHitCatchManager* SetUpCatch() {
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const DHitCatchManager* manager = defense ? defense->HIT_CATCH_MANAGER() : nullptr;
    return manager && manager->SetupDone && manager->Info ? manager : nullptr;
}

// Without a set-up catch this is the largest float, so taking a minimum with it changes nothing.
float CatchTime() {
    const DHitCatchManager* manager = SetUpCatch();
    return manager ? manager->Time() : std::numeric_limits<float>::max();
}

// The catch motion's reaction time of a set-up catch.
float CatchMotionTime(const DHitCatchManager* manager) {
    const DHitCatchMotionInfo* motion = manager ? manager->MotionData() : nullptr;
    return motion ? motion->MotionTime : DDefine::CatchReactionTime;
}

const BallBounceItem* FirstArc(const BallPhysics* ball) {
    const BallBounceItem* arc = ball ? ball->GetBallBounceItem(0) : nullptr;
    return arc && arc->IsUsed ? arc : nullptr;
}

// The kinds whose start is never earlier than the default cover delay.
bool StartsLate(Behav kind) {
    switch (kind) {
    case Behav::Look_Hit_Ball:
    case Behav::Dash_To_Ball:
    case Behav::Cover_To_Base:
    case Behav::Cover_Near_Base:
    case Behav::Move_To_Relay:
    case Behav::Base_BackUp_1B:
    case Behav::Base_BackUp_HB:
    case Behav::Pitcher_1B_Cover_Try: return true;
    default: return false;
    }
}

} // namespace

void DFieldFormationBehaviour::Setup(DPlayer* p, FIELD_FORMATION_BEHAVIOUR action, Vector3 targetPos, float StartTime,
                                     int param) {
    Player = p;
    actionType = action;
    startTime = StartTime;
    NeverPlayAfter = std::numeric_limits<float>::max();
    needPlayAction = true;
    parameter = param;
    // Only a start of zero or less is replaced by the default; a positive one is kept as given.
    if (StartsLate(action) && startTime <= 0.0f) startTime = DDefine::Default_Base_Cover_Delay;
    const Vector3 groundTarget = Ground(targetPos);
    // A received record may name a role without fielder: it keeps the target only.
    if (!p) {
        endPos = groundTarget;
        return;
    }
    // targetPos goes along with its height because the line-drive rule needs it. StartTime equals
    // startTime for the kinds whose helpers take it, as none of them is listed in StartsLate.
    SetupEnd(p->GetFootStepPos(), groundTarget, targetPos, StartTime);
}

// Where and when the behaviour ends, by its kind.
void DFieldFormationBehaviour::SetupEnd(Vector3 foot, Vector3 groundTarget, Vector3 targetPos, float StartTime) {
    const float s = startTime;
    DPlayer* p = Player.Get();
    switch (actionType) {
    case Behav::Look_Hit_Ball_Pitcher:
        endPos = groundTarget;
        SetupLookHitBallPitcher(StartTime);
        break;
    case Behav::Dash_To_Ball:
    case Behav::Cover_Near_Base:
    case Behav::Base_BackUp_1B:
    case Behav::Base_BackUp_HB:
    case Behav::Backup_OutField_Catch_Fail_Ball:
        endPos = groundTarget;
        endTime = s + DFieldFormationFunction::Calc_SafeZoneSpeed(foot, groundTarget, p);
        break;
    // These kinds get no computed end: endTime keeps its former value, which is 0 in a newly built
    // behaviour.
    case Behav::Stop_Dash_To_Ball:
    case Behav::Go_Dugout:
    case Behav::Hit_Catch_End_Act:
    case Behav::Throw_Catch_End_Act:
    case Behav::Tag_End_Act:
    case Behav::LoseBall_Catch_End_Act:
    case Behav::LoseBall_CatchAct: endPos = groundTarget; break;
    case Behav::Cover_To_Base: SetupCoverToBase(foot, groundTarget); break;
    case Behav::Cover_To_Base_Full_Speed:
        endPos = groundTarget;
        // One fixed speed applies here, whereas Cover_To_Base uses the fielder's own.
        endTime = s + DFieldFormationFunction::Calc_SpeedBaseCover(foot, groundTarget);
        break;
    case Behav::Approching_Base:
        endPos = groundTarget;
        endTime = s + DDefine::Approching_Base_Time;
        break;
    case Behav::Jog_Near_Base:
    case Behav::Move_To_Defense_Position:
        endPos = groundTarget;
        endTime = s + DFieldFormationFunction::Calc_WalkBaseCover(foot, groundTarget);
        break;
    case Behav::Walk_Near_Base:
        endPos = groundTarget;
        endTime = s + DFieldFormationFunction::Calc_Walk(foot, groundTarget);
        break;
    case Behav::Base_Hold_Ready:
        endPos = groundTarget;
        endTime = s;
        break;
    case Behav::Move_To_Relay: SetupMoveToRelay(foot, groundTarget); break;
    case Behav::Hustle_To_Ball:
    case Behav::Hustle_To_Ball_Action:
        endPos = groundTarget;
        SetupHustle(StartTime);
        break;
    case Behav::Hustle_LineDrive_Pitcher:
        endPos = groundTarget;
        SetupLineDrivePitcher(StartTime, targetPos);
        break;
    case Behav::Pitcher_1B_Cover_Try: {
        // Two seconds toward first base at safe speed.
        const Vector3 dir = (groundTarget - foot).Normalized();
        // The length of the run depends on his speed alone, not on the distance to the target: at
        // 6 m/s he ends 12 m along the line even if the target is nearer.
        endPos = foot + dir * (p->Safe_Speed_By_Time(2.0f) * 2.0f);
        endTime = s + 2.0f;
        break;
    }
    case Behav::Hustle_To_Texas_Fly_Ball: SetupTexasFly(StartTime, groundTarget); break;
    // Other kinds keep endPos and endTime as they were, so a new kind that needs them must get a
    // case above.
    default: break;
    }
}

// A cover run ends a metre short of the base; a fielder within a metre is there already.
void DFieldFormationBehaviour::SetupCoverToBase(Vector3 foot, Vector3 groundTarget) {
    if (Vector3::Distance(foot, groundTarget) <= 1.0f) {
        endPos = foot;
        endTime = startTime;
    } else {
        // The time below is taken to the shortened point: from 20 m away he runs 19 m and is timed
        // for 19.
        endPos = Utility::ExtendVector(foot, groundTarget, -1.0f);
        endTime = startTime + DFieldFormationFunction::Calc_SafeZoneSpeed(foot, endPos, Player.Get());
    }
}

// The relay point lies on the line of the set-up catch; without one, the target.
void DFieldFormationBehaviour::SetupMoveToRelay(Vector3 foot, Vector3 groundTarget) {
    if (const DHitCatchManager* manager = SetUpCatch())
        endPos = DFieldFormationFunction::CalcRelayPos(Player.Get(), startTime, manager->Time(), manager->CatchPos());
    else
        endPos = groundTarget;
    // With less than a second left before the catch, CalcRelayPos returns his own spot, the travel
    // time is 0 and the behaviour ends as it starts.
    endTime = startTime + DFieldFormationFunction::Calc_SafeZoneSpeed(foot, endPos, Player.Get());
}

// A parameter of 0 or 1 asks for a reaction chosen from the side of the target and the pitcher's
// hand; another value is taken as the motion itself. The motion must be settled before the last
// switch, which sets the end time by it.
void DFieldFormationBehaviour::SetupLookHitBallPitcher(float StartTime) {
    motionActivateTime = StartTime;
    const BallPhysics* ball = DefenseBall();
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (ball) {
        float t = ball->GetZPosTime(18.0f);
        if (info && info->LHValue > 45.0f)
            if (const BallBounceItem* arc = FirstArc(ball)) t = std::min({t, arc->GetMaxTime(), 0.8f});
        // The motion starts 0.1 s ahead of that time, but not before the behaviour does: a start
        // of 0 and t of 0.8 give 0.7.
        motionActivateTime = std::max(startTime, t - 0.1f);
    }
    const float x = endPos.x;
    const float z = endPos.z;
    const bool left = Player->isLeftHand();
    if (parameter == 0) {
        endTime = motionActivateTime + 5.0f;
        // Home plate is the origin and z grows toward the mound, so a negative z lies behind the
        // plate.
        if (z < 0.0f) {
            parameter = 2020;
        } else if (z < 20.0f) {
            if (x > 0.0f) parameter = left ? 2000 : 2010;
            else parameter = left ? 2010 : 2000;
        } else {
            const float r = engine::Random::Range(0.0f, 2.0f);
            if (x > 0.0f) {
                parameter = left ? (r < 1.0f ? 2002 : 2001) : (r < 1.0f ? 2012 : 2011);
                // A target more than 45 degrees off the z axis overrides the random pick: x 30 and
                // z 25 give 1.2, hence 2001 or 2012 by hand. z is at least 20 here, so the
                // division cannot meet zero.
                if (x / z > 1.0f) parameter = left ? 2001 : 2012;
            } else {
                parameter = left ? (r < 1.0f ? 2012 : 2011) : (r < 1.0f ? 2002 : 2001);
                if (x / z < -1.0f) parameter = left ? 2012 : 2001;
            }
        }
    } else if (parameter == 1) {
        if (x > 0.0f) parameter = left ? 2005 : 2015;
        else parameter = left ? 2015 : 2005;
    }
    switch (parameter) {
    case 2000:
    case 2010:
    case 2020: {
        // These three motions replace the start time worked out above. With no ball and a start of
        // 0 the motion begins at 0.9 and ends at 3.4.
        const float t8 = ball ? ball->GetZPosTime(8.0f) - 0.1f : 0.9f;
        motionActivateTime = std::max(startTime, t8);
        endTime = motionActivateTime + 2.5f;
        break;
    }
    case 2005:
    case 2015: endTime = motionActivateTime + 4.0f; break;
    default: endTime = motionActivateTime + 5.0f; break;
    }
}

// Decides whether the fielder still goes for a ball that another one is planned to catch, and with
// which catch type. A parameter of -1 afterwards means he gives up.
void DFieldFormationBehaviour::SetupHustle(float StartTime) {
    const bool action = actionType == Behav::Hustle_To_Ball_Action;
    const Vector3 foot = Player->GetFootStepPos();
    if (!action) endTime = StartTime;
    const BallPhysics* ball = DefenseBall();
    // The action kind looks at the ball one motion length after the start and measures from where
    // he stands; the plain kind looks at it at the start and measures from endPos.
    const float ballAt = action ? startTime + DDefine::Hustle_Motion_Time : startTime;
    const Vector3 B = ball ? ball->GetPosition(ballAt) : Vector3();
    const Vector3 ground = Ground(B);
    const Vector3 from = action ? foot : endPos;
    bool giveUp = B.y > DDefine::Hustle_Ball_Height_Max ||
                  Vector3::Distance(endPos, ground) > DDefine::Hustle_Ball_Distance_Giveup;
    if (const DHitCatchManager* manager = SetUpCatch()) {
        if (Vector3::Distance(Ground(manager->CatchPos()), from) < DDefine::Hustle_Catcher_Dist) giveUp = true;
        // The moment the planned catcher begins his catch motion. With a catch at 3.0 s and a
        // motion of 0.5 s this is 2.5; an action starting at 1.6 has the limit 2.6 and is given
        // up, while one starting at 1.4 passes this test.
        const float spare = manager->Time() - CatchMotionTime(manager);
        const float limit = action ? startTime + 1.0f : startTime - DDefine::Hustle_Motion_Time + 1.0f;
        if (spare < limit) giveUp = true;
    }
    if (giveUp) {
        parameter = -1;
        if (action) endTime = startTime + 2.0f;
        return;
    }
    float angle = 0.0f;
    // His facing is taken as the line from his feet to home plate, whatever way his body is
    // turned.
    const DEFENSE_DIRECTION k = DPlayerFunc::CalcDirection_WideSide((Vector3() - foot).Normalized(),
                                                                    Player->isLeftHand(), endPos - foot, angle);
    parameter = DActFunc::GetHustleCatchParameter(B.y * 100.0f, Vector3::Distance(ground, from), static_cast<int>(k));
    // This writes to the fielder's animator at once, so merely building such a behaviour already
    // affects his actor.
    AniParamFunc::SetInt(Player->GetActor(), "HitCatchType", parameter);
    if (action) endTime = startTime + 3.0f;
}

void DFieldFormationBehaviour::SetupLineDrivePitcher(float StartTime, Vector3 targetPos) {
    motionActivateTime = StartTime;
    if (const BallPhysics* ball = DefenseBall()) {
        const float t16 = ball->GetZPosTime(16.0f);
        if (t16 > motionActivateTime) motionActivateTime = t16;
    }
    endTime = motionActivateTime + 3.0f;
    // A value of zero or more is the caller's choice and stays; a negative one has the motion
    // picked from the ball's height and side.
    if (parameter >= 0) return;
    const Vector3 foot = Player->GetFootStepPos();
    // Height above his feet in centimetres, the unit of the catch height limits. endPos cannot
    // serve here because its height has been flattened to zero.
    const float h = (targetPos.y - Player->FootStepPosY().y) * 100.0f;
    if (h > DDefine::Waist_Hight_Catch_Height) {
        parameter = engine::Random::Range(0.0f, 2.0f) < 1.0f ? 1001 : 1002;
        return;
    }
    float dx = endPos.x - foot.x;
    // Mirrored so that one set of motions serves both hands: 0.8 for a right-hander and -0.8 for a
    // left-hander both give 1011 in the middle height band.
    if (Player->isLeftHand()) dx = -dx;
    if (h > DDefine::Low_Catch_Height) parameter = dx > 0.5f ? 1011 : (dx > 0.0f ? 1013 : 1012);
    else parameter = dx > 0.5f ? 1021 : (dx < -0.5f ? 1023 : 1022);
}

void DFieldFormationBehaviour::SetupTexasFly(float StartTime, Vector3 groundTarget) {
    // StartTime serves here as the time to have arrived, not to set off; the run itself begins at
    // 0.
    float e = StartTime <= 0.0f ? 0.0f : StartTime;
    startTime = 0.0f;
    const BallPhysics* ball = DefenseBall();
    const BallBounceItem* arc = FirstArc(ball);
    // He has to be done at least 0.4 s before the planned catch, and by the next line no later
    // than the first landing.
    if (SetUpCatch()) e = std::min(e, CatchTime() - 0.4f);
    if (arc) e = std::min(e, arc->GetImpactTime());
    const Vector3 foot = Player->GetFootStepPos();
    // The distance he can cover by then, not the distance to the target, so P may lie short of it
    // or beyond it.
    const float d = Player->Tough_Speed_By_Time(e) * e;
    Vector3 P = foot + (groundTarget - foot).Normalized() * d;
    if (d > DDefine::Infielder_Texas_Hustle_Max_Dist) {
        P = foot + (P - foot).Normalized() * DDefine::Infielder_Texas_Hustle_Max_Dist;
        // The shortened run needs its own arrival time, since e belonged to the longer one.
        e = Player->Catch_Reach_Time(P, HIT_CATCH_SPEED_TYPE::ToughSpeed);
    }
    endPos = P;
    endTime = e;
    // 1 marks a run that ends within 5 m of the first landing point.
    if (arc && Vector3::Distance(P, Ground(arc->GetImpactPos())) <= 5.0f) parameter = 1;
}

} // namespace Vark::Mechanism
