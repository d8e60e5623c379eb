/*
 * Works out how long fielders need for a run, where a relay man or an outfielder should go, and
 * whether an infielder or the pitcher can reach a ball planned for someone else. The two hustle
 * checks hand their results back through reference arguments, which count only when the return
 * value is true. Ball, planned catch and formation are read from the play's managers, so the
 * answers hold for the moment of the call. DFieldFormationBehaviour builds its end times and relay
 * point on these functions.
 */
#include "mechanism/fielding/DFieldFormationFunction.h"

#include "ball/BallBounceItem.h"
#include "ball/BallPhysics.h"
#include "ball/ObjectLayer.h"
#include "engine/physics/Physics.h"
#include "mechanism/Utility.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DFieldFormationManager.h"
#include "mechanism/fielding/DFormationPlayState.h"
#include "mechanism/fielding/DPlayer.h"
#include "mechanism/hub/InfoContainer.h"
#include "tables/DHitCatchMotionInfoTBL.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vark::Mechanism {

using engine::Vector3;
namespace FP = FormationPlay;

namespace {

Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

const BallBounceItem* FirstArc(const BallPhysics* ball) {
    const BallBounceItem* arc = ball ? ball->GetBallBounceItem(0) : nullptr;
    return arc && arc->IsUsed ? arc : nullptr;
}

float CatchMotionTime(const DHitCatchManager* manager) {
    const DHitCatchMotionInfo* motion = manager ? manager->MotionData() : nullptr;
    return motion ? motion->MotionTime : DDefine::CatchReactionTime;
}

} // namespace

float DFieldFormationFunction::Calc_SafeZoneSpeed(Vector3 start, Vector3 end, const DPlayer* p) {
    const float d = Vector3::Distance(start, end);
    // No fielder or no distance counts as no time. The negated test also catches a NaN distance
    // before it reaches the speed lookup and the division.
    if (!p || !(d > 0.0f)) return 0.0f;
    return d / p->Safe_Speed_By_Dist(d);
}

float DFieldFormationFunction::Calc_DynamicZoneSpeed(Vector3 start, Vector3 end, const DPlayer* p) {
    const float d = Vector3::Distance(start, end);
    if (!p || !(d > 0.0f)) return 0.0f;
    return d / p->Dynamic_Speed_By_Dist(d);
}

float DFieldFormationFunction::Calc_SpeedBaseCover(Vector3 start, Vector3 end) {
    // Height is dropped here, while the two walking times below include it.
    return Vector3::Distance(Ground(start), Ground(end)) / DDefine::Base_Cover_Speed_Best;
}

float DFieldFormationFunction::Calc_WalkBaseCover(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::Base_Cover_Speed_Walk;
}

float DFieldFormationFunction::Calc_Walk(Vector3 start, Vector3 end) {
    return Vector3::Distance(start, end) / DDefine::WalkSpeed;
}

Vector3 DFieldFormationFunction::CalcRelayPos(const DPlayer* relayPlayer, float StartTime, float CatchTime,
                                              Vector3 CatchPos) {
    if (!relayPlayer) return Vector3();
    const Vector3 foot = relayPlayer->GetFootStepPos();
    const float r = std::max(0.0f, CatchTime - StartTime);
    // With under a second until the catch he stays where he is.
    if (r < 1.0f) return foot;
    const Vector3 M(0.0f, 0.0f, DDefine::Mound_Dist);
    const Vector3 A = M + (CatchPos - M).Normalized() * DDefine::Relay_Dist_From_Mound;
    const Vector3 B = CatchPos + (M - CatchPos).Normalized() * DDefine::Relay_Dist_From_Catcher;
    // Takes whichever point is nearer the mound. If the fixed distances were 30 from the mound and
    // 40 from the catcher, a catch 60 out would put A at 30 and B at 20, so B wins.
    const Vector3 R = Vector3::Distance(M, A) > Vector3::Distance(M, B) ? B : A;
    // How far he gets toward the relay point by the time of the catch; he is sent there if it
    // falls short of the point itself.
    const Vector3 C = foot + (R - foot).Normalized() * (DDefine::Base_Cover_Speed_Slow * r);
    return Vector3::Distance(foot, C) < Vector3::Distance(foot, R) ? C : R;
}

Vector3 DFieldFormationFunction::CalcOutfielderHustlePos(const DPlayer* player, const BallPhysics* ball,
                                                         const DHitCatchManager* manager) {
    // Without a set-up catch the goal is the first landing point, or the origin when there is no
    // used arc. The fielder is not needed for that, so he is checked afterwards.
    if (!manager || !manager->SetupDone || !manager->Info) {
        const BallBounceItem* arc = FirstArc(ball);
        return arc ? arc->GetImpactPos() : Vector3();
    }
    if (!player) return Vector3();
    const Vector3 foot = player->GetFootStepPos();
    const Vector3 home;
    const Vector3 catchPos = manager->CatchPos();
    // Two metres behind the catch as seen from home plate, as a backup spot.
    Vector3 P = Utility::ExtendVector(home, catchPos, 2.0f);
    const DPlayer* catcher = manager->CatchPlayer();
    if (catcher && catcher->isInfielder()) {
        const Vector3 Q = Utility::ExtendVector(home, catchPos, 10.0f);
        P = Utility::ExtendVector(foot, Q, -5.0f);
    }
    // Distance overrides both choices above: from 35 m away he runs 25 m and stops 10 m short of
    // the catch.
    if (Vector3::Distance(Ground(foot), Ground(catchPos)) > 10.0f) P = Utility::ExtendVector(foot, catchPos, -10.0f);
    // Far from home the run may meet an obstacle, so a ray just above the ground looks one metre
    // past P, and a hit stops him a metre before it.
    if (Ground(P).Magnitude() > 90.0f) {
        const Vector3 from(foot.x, 0.2f, foot.z);
        const Vector3 to(P.x, 0.2f, P.z);
        const uint32_t mask = static_cast<uint32_t>(CalculateUtility::MakeLayer(ObjectLayer::VisCollision));
        if (auto hit = engine::Physics::Raycast(from, to - from, Vector3::Distance(from, to) + 1.0f, mask))
            P = Utility::ExtendVector(foot, Ground(hit->point), -1.0f);
    }
    return P;
}

// Makes up to three attempts and returns at the first that works: the fielder's own best hustle
// time, the nearest point of the ball's path, then the first landing point for the owner of the
// relay. On false the outputs hold their reset values.
bool DFieldFormationFunction::CalcInfielderHustle(const DPlayer* player, Vector3& hustlePos, Vector3& hustlePlayerPos,
                                                  float& ballTime, bool& TexasFlyHustle) {
    hustlePos = Vector3();
    hustlePlayerPos = Vector3();
    ballTime = -1.0f;
    TexasFlyHustle = false;
    const DHitCatchManager* manager = FP::HitCatch();
    if (!player || player->GetNoHustleFlag() || !FP::HitCatchSetUp()) return false;
    const DPlayer* catcher = manager->CatchPlayer();
    if (!catcher || catcher == player) return false;
    const DefenseManager* defense = FP::Defense();
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    if (!ball) return false;
    const Vector3 foot = player->GetFootStepPos();
    // He must be there before the catcher starts his motion or ends his run, whichever comes
    // first.
    const float limit = std::min(manager->Time() - CatchMotionTime(manager), manager->MoveEndTime);
    const float best = player->GetBestHustleTime();
    if (best != std::numeric_limits<float>::max() && best < limit) {
        const Vector3 B = Ground(ball->GetPosition(best));
        if (B.Magnitude() < DDefine::Infielder_Catch_Max_Dist) {
            ballTime = best;
            hustlePos = B;
            const Vector3 delta = B - foot;
            const float len = delta.Magnitude();
            // The next speed is tried only while the run would pass the ball's spot. For 10 m in 2
            // s, speeds of 7, 5.5 and 4.5 give 14, 11 and then 9, so he ends a metre short.
            float d = player->Dynamic_Speed_By_Dist(len) * ballTime;
            if (d > len) d = player->Tough_Speed_By_Dist(len) * ballTime;
            if (d > len) d = player->Safe_Speed_By_Dist(len) * ballTime;
            hustlePlayerPos = foot + delta.Normalized() * d;
            const BallBounceItem* arc = FirstArc(ball);
            const InfoContainer* info = Instance::INFO_CONTAINER;
            TexasFlyHustle = arc && ballTime <= arc->GetImpactTime() && info && info->LHValue > 30.0f;
            return true;
        }
    }
    // The first baseman gets the first attempt only.
    if (player->DefenseRole() == E_PLAYER_POSITION::ePP_1B) return false;
    Vector3 near;
    float tn = 0.0f;
    if (CalculateUtility::GetNearestPosition(*ball, Ground(foot), near, tn)) {
        const Vector3 atTn = ball->GetPosition(tn);
        if (atTn.y <= DDefine::Hustle_Ball_Height_Max) {
            const float dist = Vector3::Distance(Ground(atTn), Ground(foot));
            float a = dist / player->Tough_Speed_By_Dist(dist);
            if (player->OnDelay()) a += DDefine::Pitcher_Delay;
            // He has to arrive after the ball passes the point, but by less than a second, and
            // before the limit. With tn 2.0 and a limit of 3.0, an arrival at 2.6 passes and one
            // at 1.9 does not.
            if (a < limit && tn < a && a < tn + 1.0f) {
                ballTime = a;
                hustlePos = Ground(atTn);
                const float len = Vector3::Distance(hustlePos, foot);
                hustlePlayerPos = foot + (hustlePos - foot).Normalized() * (player->Dynamic_Speed_By_Dist(len) * a);
                return true;
            }
        }
    }
    if (catcher->isInfielder()) return false;
    const DFieldFormationManager* formation = defense->FIELD_FORMATION_MANAGER();
    if (!formation || formation->GetBaseOwner(MBaseType::Relay, false) != player) return false;
    const BallBounceItem* arc = FirstArc(ball);
    if (!arc) return false;
    const Vector3 I = Ground(arc->GetImpactPos());
    const float ti = arc->GetImpactTime();
    if (I.Magnitude() > 40.0f && I.Magnitude() < 80.0f) {
        const float e = Vector3::Distance(I, foot);
        const Vector3 pos = foot + (I - foot).Normalized() * (player->Tough_Speed_By_Time(ti) * ti);
        // The run may be up to 10 m longer than the way to the landing point: 3 s at 8 m/s is 24
        // m, accepted for a landing 20 m away. hustlePlayerPos stays at the origin in this case.
        if (Vector3::Distance(pos, foot) < e + 10.0f) {
            hustlePos = pos;
            ballTime = ti;
            TexasFlyHustle = true;
            return true;
        }
    }
    return false;
}

bool DFieldFormationFunction::CalcPitcherLinedriveHustle(const DPlayer* player, Vector3& hustlePos, float& ballTime) {
    hustlePos = Vector3();
    ballTime = -1.0f;
    if (!FP::HitCatchSetUp() || !player) return false;
    const DPlayer* catcher = FP::HitCatchPlayer();
    if (!catcher || catcher == player) return false;
    const DefenseManager* defense = FP::Defense();
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    if (!ball) return false;
    const Vector3 foot = player->GetFootStepPos();
    Vector3 near;
    float tn = 0.0f;
    if (!CalculateUtility::GetNearestPosition(*ball, Ground(foot), near, tn)) return false;
    const Vector3 B = ball->GetPosition(tn);
    if (Vector3::Distance(Ground(B), Ground(foot)) > DDefine::LineDrive_Hustle_Distance_Max) return false;
    // The limit is in centimetres and the ball's height in metres, hence the division.
    if (!(B.y < DDefine::Height_High_Catch_Height / 100.0f)) return false;
    if (tn < DDefine::LineDriveMinTime || tn > DDefine::LineDriveMaxTime) return false;
    // The height is kept, unlike in CalcInfielderHustle; SetupLineDrivePitcher picks its motion by
    // the height of its target.
    hustlePos = B;
    ballTime = tn;
    return true;
}

// True when no throw, catch, base run, loose ball or tag still occupies this fielder; work set up
// for another one does not count.
bool DFieldFormationFunction::IsEndMotionPlay(const DPlayer* p) {
    const DThrowManager* thrower = FP::Throw();
    // A set-up throw keeps its thrower busy even once done. Only with Juggle as the target base
    // does PlayDone release him.
    if (thrower && thrower->SetupDone && FP::Thrower() == p &&
        (FP::ThrowTargetBase() != MBaseType::Juggle || !thrower->PlayDone))
        return false;
    if (FP::Pending(FP::ThrowCatch()) && FP::Receiver() == p) return false;
    if (FP::Pending(FP::RunToBase()) && FP::RunToBasePlayer() == p) return false;
    const DLoseBallCatchManager* loose = FP::LoseBall();
    // A juggle holds him even when the loose-ball catch is no longer pending.
    if (loose && FP::LoseBallPlayer() == p && (FP::Pending(loose) || loose->OnJuggle)) return false;
    if (FP::Pending(FP::Tag()) && FP::Tagger() == p) return false;
    return true;
}

} // namespace Vark::Mechanism
