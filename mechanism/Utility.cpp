/*
 * Answers questions of field geometry, actor placement, camera targets and turn end through static
 * functions. Home plate is the origin, z runs out towards second base and x is positive on the
 * first-base side; the fixed positions below are written in that frame. Live state is read from
 * Instance on each call and not cached. Where a manager, model or table row is missing, a fallback
 * comes back, such as the origin, -1 or the largest float, and callers have to allow for it.
 */
#include "mechanism/Utility.h"

#include "ball/BallManager.h"
#include "ball/BallPhysics.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/CalculateUtility.h"
#include "mechanism/fielding/DDefine.h"
#include "mechanism/fielding/DHitCatchManager.h"
#include "mechanism/fielding/DLoseBallCatchManager.h"
#include "mechanism/fielding/DTimeExpectManager.h"
#include "mechanism/fielding/DefenseManager.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/hub/Instance.h"
#include "mechanism/running/AIFunc.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/DefenseFormationTBL.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vark::Mechanism {

using engine::Vector3;

const Vector3 Utility::MoundPos(0.0f, 0.0f, DDefine::Mound_Dist);

namespace {

int Role(E_PLAYER_POSITION role) { return static_cast<int>(role); }

// Ground point (x, 0, z).
Vector3 Ground(Vector3 v) { return Vector3(v.x, 0.0f, v.z); }

// The default formation row of the match's stadium; none without a row.
const FormationData* DefaultFormation() {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return nullptr;
    // The ID comes from the constants table and not from the shared state, so a formation shift
    // during play does not move the default positions.
    const int formationID = static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
    return DefenseFormationTBL::GetFormationData_ByGroupTID(info->stadiumTID, formationID);
}

} // namespace

// Home has no case of its own: 0 and 4 reach the default, which is the origin. Any other number
// outside 1 to 3 therefore also reads as home.
Vector3 Utility::GetBasePos(int nBase) {
    switch (nBase) {
    case 1: return Vector3(19.1f, 0.0f, 19.4f);
    case 2: return Vector3(0.0f, 0.0f, 38.5f);
    case 3: return Vector3(-19.1f, 0.0f, 19.4f);
    default: return Vector3();
    }
}

Vector3 Utility::GetBaseRunPos(int nBase) {
    return nBase == 1 ? Vector3(19.58f, 0.0f, 19.36f) : GetBasePos(nBase);
}

// Points just inside the diamond from each base. Home answers to both 0 and 4.
Vector3 Utility::GetBaseNearPos(int nBase) {
    switch (nBase) {
    case 0:
    case 4: return Vector3(0.0f, 0.0f, 1.5f);
    case 1: return Vector3(18.0f, 0.0f, 20.0f);
    case 2: return Vector3(0.0f, 0.0f, 37.0f);
    case 3: return Vector3(-18.0f, 0.0f, 20.0f);
    default: return Vector3();
    }
}

// Further in than the near points: at second base z is 36, against 37 there and 38.5 at the base.
Vector3 Utility::GetBaseClearPos(int nBase) {
    switch (nBase) {
    case 0:
    case 4: return Vector3(0.0f, 0.0f, 2.0f);
    case 1: return Vector3(16.0f, 0.0f, 20.0f);
    case 2: return Vector3(0.0f, 0.0f, 36.0f);
    case 3: return Vector3(-16.0f, 0.0f, 20.0f);
    default: return Vector3();
    }
}

Vector3 Utility::GetBaseThrowWidePos(int nBase) {
    // Drawn before the switch, so each call uses up one random number even when the base is not
    // second. A draw below 1 picks the side with negative x.
    const float side = engine::Random::Range(0.0f, 2.0f) < 1.0f ? -2.5f : 2.5f;
    switch (nBase) {
    case 0:
    case 4: return Vector3(2.0f, 0.0f, -3.0f);
    case 1: return Vector3(23.0f, 0.0f, 20.0f);
    case 2: return Vector3(side, 0.0f, 42.0f);
    case 3: return Vector3(-23.0f, 0.0f, 20.0f);
    default: return Vector3();
    }
}

// Second and third return the base itself, while first and home have spots away from it. Home is 4
// here; 0 gives the origin, not the point behind the plate.
Vector3 Utility::GetBaseBackupPos(int nBase) {
    switch (nBase) {
    case 1: return Vector3(22.0f, 0.0f, 12.0f);
    case 2: return Vector3(0.0f, 0.0f, 38.5f);
    case 3: return Vector3(-19.1f, 0.0f, 19.4f);
    case 4: return Vector3(0.0f, 0.0f, -7.0f);
    default: return Vector3();
    }
}

// A catch point beyond z 18 selects the spot short of first base, at z 14.5; 18 or less selects
// the one past it, at z 24.5.
Vector3 Utility::GetPitcher1BCoverPos(Vector3 hitCatchPos) {
    return hitCatchPos.z > 18.0f ? Vector3(12.5f, 0.0f, 14.5f) : Vector3(17.5f, 0.0f, 24.5f);
}

// One flag serves both teams, the visitors taking the opposite side. Without shared state the home
// team reads as being on the third-base side.
bool Utility::Is1BDugOut(bool isHomeTeam) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const bool home1B = info && info->isHomeDugOut1B;
    return isHomeTeam ? home1B : !home1B;
}

Vector3 Utility::GetDugOutPos(bool bHome) {
    return Is1BDugOut(bHome) ? Vector3(22.0f, 0.3f, -3.0f) : Vector3(-22.0f, 0.3f, -3.0f);
}

// Fielders get their place from the formation table, everyone else from constants. bLeft matters
// for role 10 alone.
Vector3 Utility::GetDefaultPosition(E_PLAYER_POSITION ePosition, bool bLeft) {
    const int role = Role(ePosition);
    if (role >= 1 && role <= 9) {
        const FormationData* formation = DefaultFormation();
        // The array starts at zero, so role 1 reads index 0 and role 9 index 8. Without a
        // formation row the fielder is placed at the origin.
        Vector3 pos = formation ? formation->position[static_cast<size_t>(role - 1)] : Vector3();
        // The pitcher stands on the mound, so his height replaces whatever the table holds.
        if (role == 1) pos.y = 0.23f;
        return pos;
    }
    switch (role) {
    // A left-handed batter stands on the first-base side of the plate.
    case 10: return Vector3(bLeft ? 0.75f : -0.75f, 0.0f, 0.0f);
    case 11:
    case 12:
    case 13: return GetBasePos(role - 10);
    case 14: return Vector3(0.0f, 0.0f, -2.6f);
    case 15: return Vector3(23.5f, 0.0f, 20.5f);
    case 16: return Vector3(6.0f, 0.0f, 42.0f);
    case 17: return Vector3(-23.5f, 0.0f, 20.5f);
    case 18: return Vector3(20.0f, 0.0f, 15.0f);
    case 19: return Vector3(-20.0f, 0.0f, 15.0f);
    default: return Vector3();
    }
}

// Fielders are turned towards home plate but not moved. The batter and the runners are moved first
// and turned second, since the facing depends on where they stand. Other roles are left alone.
void Utility::ResetPosition(Actor* actor) {
    if (!actor || !actor->model) return;
    ActorObject& model = *actor->model;
    const int role = Role(actor->playerRole);
    if (role >= 1 && role <= 9) {
        model.LookAt(Vector3());
    } else if (role == 10) {
        model.SetPosition(GetDefaultPosition(actor->playerRole, actor->isLeftHand));
        model.LookAt(Vector3(0.0f, 0.0f, 100.0f));
    } else if (role >= 11 && role <= 13) {
        model.SetPosition(GetDefaultPosition(actor->playerRole, actor->isLeftHand));
        // Each runner faces the base before his own: role 11 looks at base 0, which is home, and
        // role 13 at second.
        model.LookAt(GetBasePos(role - 11));
    }
}

void Utility::SetLookAt(engine::Ref<engine::Object> sceneObject, Vector3 target) {
    if (!sceneObject) return;
    const Vector3 from = sceneObject->transform()->position();
    // Height is dropped so that the object turns on the spot without tilting.
    const Vector3 dir(target.x - from.x, 0.0f, target.z - from.z);
    // A target directly above, below or on the object gives no direction to face, so the old
    // rotation stays.
    if (dir.SqrMagnitude() == 0.0f) return;
    sceneObject->transform()->SetRotation(engine::Quaternion::LookRotation(dir));
}

// Continues past the end point along the ground. From (0, 0, 0) to (3, 5, 4) with 10, the length
// is 5 and the result is (9, 0, 12).
Vector3 Utility::ExtendVector(Vector3 from, Vector3 to, float fExtendDist) {
    const Vector3 end = Ground(to);
    const Vector3 dir(to.x - from.x, 0.0f, to.z - from.z);
    const float length = dir.Magnitude();
    // Equal ground points have no direction, so the end point is returned; the negated test
    // catches a NaN length too.
    if (!(length > 0.0f)) return end;
    return end + dir * (fExtendDist / length);
}

// Finds the foot of the perpendicular from pPos to the ball's line on the ground. For a ball from
// (0, 0, 0) to (10, 0, 10) and a player at (10, 0, 0) it is (5, 0, 5). The line is endless, so the
// foot may lie before the start or beyond the end.
Vector3 Utility::GetLineCrossPoint(Vector3 pPos, Vector3 ballStart, Vector3 ballEnd) {
    const float dx = ballEnd.x - ballStart.x;
    const float dz = ballEnd.z - ballStart.z;
    // Lines along an axis have no finite slope form: their foot is read off directly.
    if (dx == 0.0f && dz == 0.0f) return Ground(ballStart);
    if (dx == 0.0f) return Vector3(ballStart.x, 0.0f, pPos.z);
    if (dz == 0.0f) return Vector3(pPos.x, 0.0f, ballStart.z);
    // The returns above have removed the zero cases of dx and dz, which would break this division
    // and the one by a below.
    const float a = dz / dx;
    const float x = a * (a * ballStart.x + pPos.z + pPos.x / a - ballStart.z) / (a * a + 1.0f);
    const float z = ballStart.z + a * x - a * ballStart.x;
    return Vector3(x, 0.0f, z);
}

// Measures the straight line including height, and speed must be above zero: 30 units at speed 15
// take 2.
float Utility::CalcDistance_ReachTime(Vector3 start, Vector3 end, float speed) {
    return Vector3::Distance(start, end) / speed;
}

Vector3 Utility::GetActorPos(E_PLAYER_POSITION position) {
    const Actor* actor = Instance::GetActor(position);
    return actor && actor->model ? actor->model->GetPosition() : Vector3();
}

bool Utility::IsFloor(Vector3 pos) {
    Vector3 collisionPos;
    return IsFloor(pos, collisionPos);
}

bool Utility::IsFloor(Vector3 pos, Vector3& collisionPos) {
    // The fixed start point lies in the outfield behind second base, just above the ground.
    return IsFloor(Vector3(0.0f, 0.2f, 65.0f), pos, collisionPos);
}

// A place counts as floor if two rays miss the collision layer: a level one from startPos to pos,
// then one straight down at pos. collisionPos is filled by the first ray alone; if the second one
// hits, it stays zero.
bool Utility::IsFloor(Vector3 startPos, Vector3 pos, Vector3& collisionPos) {
    collisionPos = Vector3();
    const uint32_t mask = static_cast<uint32_t>(CalculateUtility::MakeLayer(ObjectLayer::VisCollision));
    const Vector3 target(pos.x, 0.2f, pos.z);
    const Vector3 toTarget = target - startPos;
    // The ray ends at the target, so a wall behind pos does not count.
    if (auto hit = engine::Physics::Raycast(startPos, toTarget, Vector3::Distance(startPos, target), mask)) {
        collisionPos = Vector3(hit->point.x, 0.0f, hit->point.z);
        return false;
    }
    // For a start height of 0.2 this is at least 10.2, so the ray from y 10 reaches below the
    // ground at y 0.
    const float length = Vector3::Distance(startPos, Vector3(pos.x, -10.0f, pos.z));
    return !engine::Physics::Raycast(Vector3(pos.x, 10.0f, pos.z), Vector3(0.0f, -20.0f, 0.0f), length, mask);
}

// Tests a point beyond pos in the direction of movement, so true is returned before the player
// himself reaches the edge.
bool Utility::Move_PlayerPos_Check_Outside(Vector3 beforePos, Vector3 pos) {
    return !IsFloor(ExtendVector(beforePos, pos, DDefine::Out_Side_Check_Range));
}

// Starts from the ball's first impact and prefers the planned catch once that is set up. Without a
// ball both outputs stay zero.
void Utility::CalcHitBallCam(Vector3& tPos, float& FollowTime) {
    tPos = Vector3();
    FollowTime = 0.0f;
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    if (!ball) return;
    tPos = ball->GetImpactPosition(0);
    FollowTime = ball->GetImpactTime(0);
    const InfoContainer* info = Instance::INFO_CONTAINER;
    const DHitCatchManager* catcher = defense->HIT_CATCH_MANAGER();
    // On a home run or ground double the impact point is kept even if a catch has been planned.
    if (info && catcher && catcher->SetupDone && catcher->Info && info->hitResult != Match::HitResult::Homerun &&
        info->hitResult != Match::HitResult::GroundDouble) {
        tPos = catcher->Info->Position;
        // Halfway between the two times: 2.0 and 3.0 give 2.5.
        FollowTime = (catcher->Info->Time + catcher->MoveEndTime) * 0.5f;
    }
    tPos.y = 0.0f;
}

// Follows the same pattern as CalcHitBallCam, but a prepared loose-ball catch replaces the impact
// point and its time is used as it is.
void Utility::CalcWildPitchCam(Vector3& tPos, float& FollowTime) {
    tPos = Vector3();
    FollowTime = 0.0f;
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const BallPhysics* ball = defense ? defense->Ball() : nullptr;
    if (!ball) return;
    tPos = ball->GetImpactPosition(0);
    FollowTime = ball->GetImpactTime(0);
    tPos.y = 0.0f;
    const DLoseBallCatchManager* loose = defense->LOSE_BALL_CATCH_MANAGER();
    if (Instance::INFO_CONTAINER && loose && loose->SetupDone) {
        tPos = loose->Info.Position;
        FollowTime = loose->Info.Time;
    }
    // Set last, so the height holds for the loose-ball position as well as for the impact point.
    tPos.y = 2.0f;
}

Vector3 Utility::GetPosForCam() {
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    return defense ? defense->GetBallPos_For_Camera() : Vector3();
}

bool Utility::IsInFielder(E_PLAYER_POSITION role) { return Role(role) >= 1 && Role(role) <= 6; }
bool Utility::IsOutFielder(E_PLAYER_POSITION role) { return Role(role) >= 7 && Role(role) <= 9; }
bool Utility::IsDefenser(E_PLAYER_POSITION role) { return Role(role) >= 1 && Role(role) <= 9; }
// The batter-runner, role 10, does not count as a runner here.
bool Utility::IsRunner(E_PLAYER_POSITION role) { return Role(role) >= 11 && Role(role) <= 13; }
bool Utility::IsJudge(E_PLAYER_POSITION role) { return Role(role) >= 14 && Role(role) <= 17; }
bool Utility::IsCoach(E_PLAYER_POSITION role) { return Role(role) == 18 || Role(role) == 19; }

bool Utility::CheckRandomPer100(float fValue) {
    // A draw of exactly 0 would pass the comparison below, so a zero chance is settled first.
    if (fValue == 0.0f) return false;
    return engine::Random::Range(0.0f, 100.0f) <= fValue;
}

// Clamped to 0 to 1: with limits 10 and 20, a value of 15 gives 0.5 and 25 gives 1.
float Utility::Ratio(float min, float max, float value) {
    const float ratio = (value - min) / (max - min);
    // The negated test also turns NaN into 0, as when min, max and value are all equal.
    if (!(ratio > 0.0f)) return 0.0f;
    return std::min(ratio, 1.0f);
}

float Utility::GetDefenseExpectTimeFromNow(MBaseType Base, bool bRunnerForce) {
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    const DTimeExpectManager* expect = defense ? defense->TIME_EXPECT_MANAGER() : nullptr;
    // Without a time manager the defence reads as taking forever; a 0 would mean it is already
    // there.
    return expect ? expect->GetExpectTimeFromNow(Base, bRunnerForce) : std::numeric_limits<float>::max();
}

bool Utility::IsEnableTurnEnd(bool forceCheckDefense) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info) return false;
    const Match::HitResult result = info->hitResult;
    // These outcomes end the turn without waiting for runners or fielders.
    if (info->outCount > 2 || info->isHitByPitch || result == Match::HitResult::Foul ||
        result == Match::HitResult::BuntOut || result == Match::HitResult::Homerun ||
        result == Match::HitResult::GroundDouble)
        return true;
    if (!AIFunc::IsRunnerTurnEnd()) return false;
    const DefenseManager* defense = Instance::DEFENSE_MANAGER;
    if (!defense) return true;
    // A client that does not control the defence skips the fielders' check unless the caller
    // forces it.
    if (!defense->IsMyClientControl() && !forceCheckDefense) return true;
    return defense->IsEnableTurnEnd();
}

// True once the home team leads in the bottom of the ninth or later; a tie is not enough. At 3 to
// 3, one runner counted as scoring makes it 4 to 3 and the result true, provided the flag is set.
bool Utility::IsWorkOff(bool IsAddHomeRunnerScore) {
    const InfoContainer* info = Instance::INFO_CONTAINER;
    if (!info || info->inning < 9 || info->inningType == Match::InningType::Top) return false;
    const Match::GameInfo* game = Match::Instance::gameInfo();
    if (!game) return false;
    int home = game->homeScore();
    if (IsAddHomeRunnerScore) home += AIFunc::GetRunnerCount(RunnerCountType::score);
    return game->awayScore() < home;
}

float Utility::GetPlayerAnimationPlayTime(E_PLAYER_POSITION position, const std::string& aniclip) {
    const Actor* actor = Instance::GetActor(position);
    if (!actor || !actor->actorAnim || !actor->actorAnim->animOverrideCtrl) return -1.0f;
    const engine::AnimatorOverrideController& controller = *actor->actorAnim->animOverrideCtrl;
    engine::Ref<engine::AnimationClip> clip = controller.Get(aniclip);
    if (!clip) {
        // With no exact match, the first clip whose name contains the text is taken, so the
        // controller's order decides between several.
        for (const engine::Ref<engine::AnimationClip>& candidate : controller.AnimationClips()) {
            if (candidate && candidate->Name().find(aniclip) != std::string::npos) {
                clip = candidate;
                break;
            }
        }
    }
    // A negative length tells callers that no clip was found, since a real clip cannot have one.
    return clip ? clip->length() : -1.0f;
}

bool Utility::ReplaceAnimationClip(ActorAnimation* actorAnim, engine::Ref<engine::Animator> animator,
                                   const std::string& szSrcClip, engine::Ref<engine::AnimationClip> aniReplaceClip) {
    if (!actorAnim || !actorAnim->animOverrideCtrl) return false;
    actorAnim->animOverrideCtrl->Set(szSrcClip, aniReplaceClip);
    // Rebinding is optional: without an animator the clip is still replaced and true is returned.
    if (animator) animator->Rebind();
    return true;
}

} // namespace Vark::Mechanism
