#pragma once
// Vark::Mechanism::Utility: the field geometry and small tests the play mechanics share: bases
// and the fixed points around them, dugouts, default places by role, the floor test, camera
// targets, line and reach-time functions, role predicates and the turn-end and walk-off tests.
// Field frame: home plate at the origin, y up, z toward centre field, x toward first base.
#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "mechanism/running/MBaseType.h"
#include "mechanism/types/E_PLAYER_POSITION.h"

#include <functional>
#include <string>

namespace engine {
class AnimationClip;
class Animator;
}

namespace Vark::Mechanism {

class Actor;
class ActorAnimation;

class Utility {
public:
    Utility() = delete;

    using SetPositionDelegate = std::function<void(engine::Vector3)>;
    using GetPositionDelegate = std::function<engine::Vector3()>;
    using BallOrBallCatcherPosDelegate = std::function<engine::Vector3()>;

    // (0, 0, Mound_Dist).
    static const engine::Vector3 MoundPos;

    // Base numbers are MBaseType values; 0 and home are the plate, other values give zero where
    // the point table says so.
    static engine::Vector3 GetBasePos(int nBase);
    static engine::Vector3 GetBaseRunPos(int nBase);
    static engine::Vector3 GetBaseNearPos(int nBase);
    static engine::Vector3 GetBaseClearPos(int nBase);
    // Second base lands left or right at random; the draw is made on every call.
    static engine::Vector3 GetBaseThrowWidePos(int nBase);
    static engine::Vector3 GetBaseBackupPos(int nBase);
    static engine::Vector3 GetBasePos(MBaseType b) { return GetBasePos(static_cast<int>(b)); }
    static engine::Vector3 GetBaseRunPos(MBaseType b) { return GetBaseRunPos(static_cast<int>(b)); }
    static engine::Vector3 GetBaseNearPos(MBaseType b) { return GetBaseNearPos(static_cast<int>(b)); }
    static engine::Vector3 GetBaseClearPos(MBaseType b) { return GetBaseClearPos(static_cast<int>(b)); }
    static engine::Vector3 GetBaseThrowWidePos(MBaseType b) { return GetBaseThrowWidePos(static_cast<int>(b)); }
    static engine::Vector3 GetBaseBackupPos(MBaseType b) { return GetBaseBackupPos(static_cast<int>(b)); }
    static engine::Vector3 GetPitcher1BCoverPos(engine::Vector3 hitCatchPos);

    // The team's dugout is on the first-base side.
    static bool Is1BDugOut(bool isHomeTeam);
    static engine::Vector3 GetDugOutPos(bool bHome);
    static engine::Vector3 GetDefaultPosition(E_PLAYER_POSITION ePosition, bool bLeft);
    static void ResetPosition(Actor* actor);
    // Turns the object to face the target at its own height.
    static void SetLookAt(engine::Ref<engine::Object> sceneObject, engine::Vector3 target);
    // On the ground: fExtendDist beyond to, along from -> to; to itself when the two coincide.
    static engine::Vector3 ExtendVector(engine::Vector3 from, engine::Vector3 to, float fExtendDist);
    // Foot of the perpendicular from pPos to the ball's ground line (also for lines along an
    // axis); the start point when the line has no extent.
    static engine::Vector3 GetLineCrossPoint(engine::Vector3 pPos, engine::Vector3 ballStart, engine::Vector3 ballEnd);
    static float CalcDistance_ReachTime(engine::Vector3 start, engine::Vector3 end, float speed);
    static engine::Vector3 GetActorPos(E_PLAYER_POSITION position);

    // Open field from a point in centre field.
    static bool IsFloor(engine::Vector3 pos);
    static bool IsFloor(engine::Vector3 pos, engine::Vector3& collisionPos);
    // False with the wall's ground point when a wall stands between; else true over open ground.
    static bool IsFloor(engine::Vector3 startPos, engine::Vector3 pos, engine::Vector3& collisionPos);
    static bool Move_PlayerPos_Check_Outside(engine::Vector3 beforePos, engine::Vector3 pos);

    static void CalcHitBallCam(engine::Vector3& tPos, float& FollowTime);
    static void CalcWildPitchCam(engine::Vector3& tPos, float& FollowTime);
    static engine::Vector3 GetPosForCam();

    static bool IsInFielder(E_PLAYER_POSITION role);
    static bool IsOutFielder(E_PLAYER_POSITION role);
    static bool IsDefenser(E_PLAYER_POSITION role);
    static bool IsRunner(E_PLAYER_POSITION role);
    static bool IsJudge(E_PLAYER_POSITION role);
    static bool IsCoach(E_PLAYER_POSITION role);
    // Succeeds when a uniform real in [0, 100] is at most fValue; never for 0.
    static bool CheckRandomPer100(float fValue);
    static float Ratio(float min, float max, float value);
    // The largest float without a defence manager.
    static float GetDefenseExpectTimeFromNow(MBaseType Base, bool bRunnerForce);
    static bool IsEnableTurnEnd(bool forceCheckDefense);
    // The home team has won in its last at-bat.
    static bool IsWorkOff(bool IsAddHomeRunnerScore);
    // Seconds of the actor's clip by name (or the first whose name contains it); -1 when missing.
    static float GetPlayerAnimationPlayTime(E_PLAYER_POSITION position, const std::string& aniclip);
    static bool ReplaceAnimationClip(ActorAnimation* actorAnim, engine::Ref<engine::Animator> animator,
                                     const std::string& szSrcClip, engine::Ref<engine::AnimationClip> aniReplaceClip);
};

} // namespace Vark::Mechanism
