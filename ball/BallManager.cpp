/*
 * Drives the single ball object through its roles. SetBallType is the hub: it re-parents the ball,
 * then shows or hides its parts and scales it for the role, and position is set only after that
 * because re-parenting moves the ball. Pitches are placed along splineBall by UpdateBallLocation,
 * while hits and throws prepare ballPhysics, launch it and are then advanced by FixedUpdate.
 * Update looks after the landing mark and the timed removal of a thrown ball. Initialize must run
 * first; if it finds no ball, the other methods meet null members, hence their checks.
 */
#include "ball/BallManager.h"

#include "app/Log.h"
#include "app/SceneObjectUtil.h"
#include "engine/core/Math.h"
#include "engine/render/Projector.h"
#include "engine/render/TrailRenderer.h"
#include "match/game/GameManager.h"
#include "match/game/Instance.h"
#include "presentation/GameCamera.h"
#include "tables/BallData.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/GameConfigTBL.h"

#include <algorithm>
#include <cmath>

using engine::Quaternion;
using engine::Vector3;

namespace {

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Without a "BaseBall" object this returns at once, leaving ballPhysics and splineBall null and
// throwDistance at 0.
void BallManager::Initialize() {
    ballObject = engine::Object::Find("BaseBall");
    if (!ballObject) return;
    // Remembered before the ball is first moved to another parent, so that SetParent can bring it
    // back here later.
    ballParent = ballObject->Parent();
    ballTrail = ballObject->FindChild("Eff_Trail_1");
    Show(ballTrail, false);
    ballShadow = ballObject->FindChild("SHProjector");
    ballAnimation = ballObject->GetComponentInChildren<engine::ClipAnimation>(true);
    ballIndicator = ballObject->FindChild("BallPos");
    // The ball's art carries no path component; the manager gives it one.
    ballPhysics = ballObject->GetComponent<BallPhysics>();
    if (!ballPhysics) ballPhysics = ballObject->AddComponent<BallPhysics>();
    ballPhysics->Initialize();
    // Runs once all the parts are found, since it hides them through the members filled above.
    SetBallType(BallType::None, {});
    splineBall = std::make_unique<Spline>();
    throwDistance = DefaultCommonTBL::GetData(2);
}

// ---- role, parent, visibility -----------------------------------------------------------------

void BallManager::SetBallType(BallType type, engine::Ref<engine::Object> parent) {
    // An empty parent means the ball's original one. A catch also clears the path, which makes it
    // inactive, so the fixed step stops moving a ball that now hangs on a fielder. Other roles
    // leave the path alone.
    ballType = type;
    catchPlayerPlacement = {};
    if (type == BallType::CatchBall && ballPhysics) ballPhysics->Initialize();
    // Must come before ShowParts: SetParent puts the scale back to one, and ShowParts then applies
    // the scale of the role.
    SetParent(parent ? parent : ballParent);
    ShowParts(type);
}

void BallManager::SetParent(engine::Ref<engine::Object> go) {
    if (!ballObject) return;
    engine::Ref<engine::Transform> t = ballObject->transform();
    if (!go) {
        // The local position is not zeroed in this branch, unlike below, where the ball jumps to
        // the origin of its new parent.
        t->SetParent(ballParent ? ballParent->transform() : engine::Ref<engine::Transform>(), true);
    } else {
        t->SetParent(go->transform(), false);
        t->SetLocalPosition(Vector3::zero);
    }
    t->SetLocalScale(Vector3::one);
    t->SetLocalRotation(Quaternion::identity);
}

void BallManager::ShowParts(BallType type) {
    if (!ballObject) return;
    struct Look {
        int trail, ball, shadow, mark, animation;  // 1 shown / played, 0 hidden / stopped, -1 unchanged
        float scale;
    };
    // The defaults leave every part unchanged. LoseBall keeps them, so it alters only the scale,
    // back to 1.
    Look look{-1, -1, -1, -1, -1, 1.0f};
    switch (type) {
    case BallType::PitchBall: look = {0, 1, 1, 0, 1, 1.2f}; break;
    case BallType::ThrowBall: look = {1, 1, 1, 0, 1, 1.3f}; break;
    case BallType::HitBall: look = {1, 1, 1, 1, 1, 1.3f}; break;
    case BallType::CatchBall: look = {0, 1, 0, 0, 0, 0.8f}; break;
    case BallType::DirectionThrowBall: look = {0, 1, 1, 0, 1, 1.0f}; break;
    case BallType::LoseBall: break;
    case BallType::None: look = {0, 0, -1, 0, -1, 1.0f}; break;
    }
    if (look.trail >= 0) Show(ballTrail, look.trail == 1);
    if (look.ball >= 0) Show(ballObject, look.ball == 1);
    if (look.shadow >= 0) Show(ballShadow, look.shadow == 1);
    if (look.mark >= 0) Show(ballIndicator, look.mark == 1);
    if (look.animation >= 0 && ballAnimation) {
        if (look.animation == 1) {
            ballAnimation->Play();
        } else {
            ballAnimation->Stop();
        }
    }
    // Local scale, so a scaled parent multiplies it: 1.3 under a parent scaled by 2 looks like
    // 2.6.
    ballObject->transform()->SetLocalScale(Vector3::one * look.scale);
}

// Without a path component the callback is dropped, so it has to be set after Initialize.
void BallManager::SetReportCallBack(BallReportCallBack callback) {
    if (ballPhysics) ballPhysics->SetReportFunction(std::move(callback));
}

// Hides the ball and returns it to its original parent. The object itself lives on, and its path
// is not cleared; Reset does that as well.
void BallManager::DestroyBall() { SetBallType(BallType::None, {}); }

// ---- per-frame and fixed steps ----------------------------------------------------------------

void BallManager::Update() {
    if (!ballPhysics) return;
    // The mark follows the ball only while the path still runs and the first landing has not been
    // reported; on the first frame after the landing it is hidden.
    if (ballType == BallType::HitBall && ballPhysics->GetLiveTime() >= ballPhysics->GetActionTime() && ballIndicator &&
        ballIndicator->ActiveSelf()) {
        if (ballPhysics->IsImpacted()) {
            Show(ballIndicator, false);
        } else {
            UpdateBallIndicator();
        }
    }
    // A limit of zero or less means no limit. With a limit of 2, the ball disappears on the first
    // frame whose action time is above 2.
    if (ballType == BallType::ThrowBall && DestroyTime > 0 && ballPhysics->GetActionTime() > DestroyTime)
        SetBallType(BallType::None, {});
}

void BallManager::UpdateBallIndicator() {
    if (!ballIndicator) return;
    // The mark grows with the height of the ball and stops growing at 50: a height of 25 gives a
    // size of 4.25, and 50 or more gives 8. It stays at the fixed height 5 above the ball's x and
    // z, whatever the ball's own height.
    const Vector3 p = GetBallPos();
    if (engine::Ref<engine::Projector> decal = ballIndicator->GetComponent<engine::Projector>())
        decal->orthographicSize = engine::Math::Lerp(0.5f, 8.0f, std::min(p.y, 50.0f) / 50.0f);
    ballIndicator->transform()->SetPosition(Vector3(p.x, 5.0f, p.z));
}

void BallManager::FixedUpdate(float deltaTime) {
    if (ballPhysics) ballPhysics->UpdatePosition(deltaTime);
}

// ---- pitches ----------------------------------------------------------------------------------

void BallManager::UpdateBallLocation(float time, float duration) {
    // pitchRatio still holds the ratio of the previous call, so the call that reaches or passes 1
    // places the ball and the next one does nothing. With a duration of 0.5, time 0.4 gives 0.8,
    // time 0.52 gives 1.04 and is still placed, and later calls are ignored until a new build sets
    // the ratio to 0.
    if (ballType != BallType::PitchBall || !(pitchRatio < 1) || !splineBall) return;
    pitchRatio = time / duration;
    pitchTiming = time;
    if (ballObject) ballObject->transform()->SetPosition(splineBall->FindPosition(time / duration));
}

// Builds the curve between the two point lists of ballData and aims it from beginPos toward
// endPos, using goBall's transform to work out the rotation. The result is the manager's own
// splineBall, shared by all the build methods, so each build replaces the curve of the one before.
// Without goBall neither start position nor rotation is set.
Spline* BallManager::BuildSplinePoint(engine::Ref<engine::Object> goBall, float throwDist, const BallData& ballData,
                                      float fRatio, Vector3 beginPos, Vector3 endPos) {
    if (!splineBall) splineBall = std::make_unique<Spline>();
    pitchRatio = 0;
    pitchTiming = 0;
    // The smallest of the three lengths keeps the loop inside both lists, and a negative count is
    // taken as 0.
    const size_t count = std::min({static_cast<size_t>(std::max(ballData.count, 0)), ballData.SPMin.size(),
                                   ballData.SPMax.size()});
    splinePoints.resize(count);
    // A ratio of 0 gives SPMin and 1 gives SPMax. Values outside that range extrapolate: 2 and 4
    // at ratio 1.5 give 5.
    for (size_t i = 0; i < count; ++i)
        splinePoints[i] = Vector3::LerpUnclamped(ballData.SPMin[i], ballData.SPMax[i], fRatio);
    splineBall->Initialize(static_cast<int>(count), splinePoints);
    splineBall->SetRatio(fRatio);
    splineBall->SetApplyRotate(true);
    if (goBall) {
        engine::Ref<engine::Transform> t = goBall->transform();
        // First pass: a provisional aim from the centre line, needed because the curve has to be
        // placed before the distance of its start from beginPos can be measured.
        t->SetPosition(Vector3(0.0f, 0.8f, throwDist));
        t->LookAt(endPos);
        splineBall->SetStartPos(Vector3(0.0f, 0.0f, beginPos.z));
        splineBall->SetRotation(t->rotation());
        // Moved so that the curve starts at the release point.
        const Vector3 d = beginPos - splineBall->FindPosition(0.0f);
        t->SetPosition(Vector3(d.x, d.y + 0.8f, throwDist));
        // Aimed again because the object has moved, which changes its direction to endPos.
        t->LookAt(endPos);
        splineBall->SetStartPos(Vector3(d.x, d.y, beginPos.z + d.z));
        splineBall->SetRotation(t->rotation());
    }
    splineZeroPos = engine::Vector2(endPos.x, endPos.y);
    // The object was only borrowed for aiming until now; here it is put a little way along the
    // finished curve.
    if (goBall) goBall->transform()->SetPosition(splineBall->FindPosition(0.05f));
    return splineBall.get();
}

Spline* BallManager::BuildSplinePoint(const BallData& ballData, float fRatio, Vector3 beginPos, Vector3 endPos, bool) {
    // Comes before the build because it moves the ball and resets its rotation, which would undo
    // the placement.
    SetBallType(BallType::PitchBall, {});
    return BuildSplinePoint(ballObject, throwDistance, ballData, fRatio, beginPos, endPos);
}

// Builds a curve without moving the visible ball or changing its role. It does refill the shared
// splineBall and set pitchRatio back to 0.
Spline* BallManager::BuildSplinePoint_Sample(const BallData& ballData, float fRatio, Vector3 beginPos, Vector3 endPos) {
    if (!splineSample) {
        splineSample = engine::Object::Create("BallSplineSample");
        splineSample->SetActive(false);
    }
    // As a new object stands: at the origin, unturned.
    engine::Ref<engine::Transform> t = splineSample->transform();
    t->SetLocalPosition(Vector3::zero);
    t->SetLocalRotation(engine::Quaternion::identity);
    return BuildSplinePoint(splineSample, throwDistance, ballData, fRatio, beginPos, endPos);
}

// Only the sample object was created here, so only it is destroyed; the ball was found in the
// scene.
BallManager::~BallManager() {
    if (splineSample) engine::Object::DestroyImmediate(splineSample);
}

Spline* BallManager::BuildSplinePoint_Tool(const BallData& ballData, float fRatio, Vector3 beginPos, Vector3 endPos,
                                           bool CRSpline) {
    SetBallType(BallType::PitchBall, {});
    // A throw distance of 0 aims from the origin plane instead of from throwDistance. The build
    // creates a missing spline, so the pointer used next is not null.
    Spline* spline = BuildSplinePoint(ballObject, 0.0f, ballData, fRatio, beginPos, endPos);
    spline->isTool = CRSpline;
    return spline;
}

void BallManager::SetThrowDistance(float distance) {
    throwDistance = distance;
    const float configured = GameConfigTBL::GetData(4);
    // Written as a negated comparison so that zero, negative numbers and NaN are all kept out of
    // the division below. The new throwDistance has been stored by then.
    if (!(configured > 0)) {
        Vark::Log::Error("[BALL]", "throw distance config is not positive : {0}", configured);
        return;
    }
    if (splineBall) splineBall->SetThrowRatio(distance / configured);
}

// ---- placement and launches -------------------------------------------------------------------

Vector3 BallManager::GetBallPos() const { return ballObject ? ballObject->transform()->position() : Vector3::zero; }

void BallManager::OnHit(Vector3 hitPos) {
    SetBallType(BallType::HitBall, {});
    // Set after SetBallType, which moves the ball to the origin of its parent.
    if (ballObject) ballObject->transform()->SetPosition(hitPos);
}

void BallManager::OnLoseBall(Vector3 hitPos) {
    SetBallType(BallType::LoseBall, {});
    if (ballObject) ballObject->transform()->SetPosition(hitPos);
}

void BallManager::ClearTrail() {
    if (!ballTrail) return;
    if (engine::Ref<engine::TrailRenderer> trail = ballTrail->GetComponent<engine::TrailRenderer>()) trail->Clear();
}

// AddForce fails only when the first arc cannot be built, and each retry starts one degree higher:
// from 30 the attempts run 30, 31, 32 and so on. Callers must have checked ballPhysics and called
// PreparePath.
bool BallManager::Launch(float LHValue, float force, bool converted, bool throwBall) {
    for (int attempt = 0; attempt < MaxLaunchAttempts; ++attempt) {
        ballPhysics->SetLHDegree(LHValue + static_cast<float>(attempt));
        if (ballPhysics->AddForce(force, converted, throwBall)) return true;
    }
    Vark::Log::Error("[BALL]", "launch failed after {0} attempts : LH = {1}, force = {2}", MaxLaunchAttempts, LHValue,
                     force);
    // Clears what the failed attempts left, so the path is inactive and the fixed step does not
    // move the ball.
    ballPhysics->Initialize();
    return false;
}

// Builds only the path. The HitBall role and the position of the visible ball come from OnHit.
void BallManager::MakeHitBall(Vector3 Pos, float LHValue, float LRValue, float hitForce, bool bSlice, float fSliceAngle,
                              float fSlicePoint) {
    if (!ballPhysics) return;
    PreparePath(true, Quaternion::AngleAxis(LRValue, Vector3::up), Pos, LHValue);
    // The sideways angle and the slice have to follow PreparePath, whose Initialize sets them to
    // zero.
    ballPhysics->SetLRDegree(LRValue);
    ballPhysics->SetSlice(bSlice, fSliceAngle, fSlicePoint);
    // The hit force is passed as not yet converted, while Throw passes its speed as converted.
    Launch(LHValue, hitForce, false, false);
    ClearTrail();
}

void BallManager::MakeThrowBall(Vector3 Pos, Vector3 dir, float LHValue, float speed, bool AirResist) {
    Throw(BallType::ThrowBall, Pos, dir, LHValue, speed, AirResist);
}

void BallManager::MakeDirectionalThrowBall(Vector3 Pos, Vector3 dir, float LHValue, float speed) {
    Throw(BallType::DirectionThrowBall, Pos, dir, LHValue, speed, false);
}

void BallManager::Throw(BallType type, Vector3 Pos, Vector3 dir, float LHValue, float speed, bool airResist) {
    ClearTrail();
    // Cancels the limit of an earlier throw, so SetDestroyTime takes effect only when called after
    // the throw.
    DestroyTime = -1;
    SetBallType(type, ballParent);
    if (ballObject) ballObject->transform()->SetPosition(Pos);
    if (!ballPhysics) return;
    PreparePath(airResist, Quaternion::LookRotation(dir), Pos, LHValue);
    Launch(LHValue, speed, true, true);
}

void BallManager::PreparePath(bool airResist, Quaternion rotation, Vector3 pos, float LHValue) {
    ballPhysics->NEW_AIR_RESIST = airResist;
    // Has to precede the setters below, since it zeroes rotation, mass, angle and start position.
    // The air resistance switch is not among the values it resets.
    ballPhysics->Initialize();
    ballPhysics->SetRotation(rotation);
    ballPhysics->SetMass(BallPhysicsUtil::cfBallMass);
    ballPhysics->SetLHDegree(LHValue);
    ballPhysics->SetStartPos(pos);
}

void BallManager::CatchTheBall(engine::Ref<engine::Object> go, engine::Ref<engine::Transform> placement) {
    SetBallType(BallType::CatchBall, go);
    // Stored after SetBallType, which empties this field on every change of role.
    catchPlayerPlacement = placement;
    if (!placement || !Match::Instance::gameMgr) return;
    if (Match::GameCamera* camera = Match::Instance::gameMgr->gameCamera()) camera->SetTarget(placement->gameObject());
}

// Hides the ball, moves it to the origin and clears its path; ResetPhysics clears the path and
// leaves the ball where it is.
void BallManager::Reset() {
    SetBallType(BallType::None, {});
    if (ballObject) ballObject->transform()->SetPosition(Vector3::zero);
    if (ballPhysics) ballPhysics->Initialize();
}

void BallManager::ResetPhysics() {
    if (ballPhysics) ballPhysics->Initialize();
}
