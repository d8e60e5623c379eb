/*
 * Steers the match camera during action shots. Each Setup hands look, move or field-of-view work
 * to the shared GameCamera and its tween components, and UpdateTrace, where a class has one,
 * re-aims that work while the shot runs. For a batted ball, Utility supplies the aim and time,
 * MakePlan turns them into table-driven moves, and UpdateTrace shifts the target of the look tween
 * that Setup filled.
 */
#include "presentation/ACamera.h"

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "ball/BallType.h"
#include "match/game/Instance.h"
#include "mechanism/Actor.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/Instance.h"
#include "presentation/GameCamera.h"
#include "tables/HitCameraMovementTBL.h"

#include <algorithm>
#include <cmath>

namespace Match {

namespace {

using engine::Vector3;

float H(int index) { return HitCameraMovementTBL::GetData(index); }

bool ImpactAimed() {
    if (!Instance::gameInfo()) return false;
    const HitResult result = Instance::MatchInfo::hitResult();
    return result == HitResult::Homerun || result == HitResult::GroundDouble;
}

bool HasBall() { return Instance::gameMgr && Instance::gameMgr->ballMgr; }
bool BattedBall() { return HasBall() && Instance::Ball::ballType() == BallType::HitBall; }
Vector3 FirstImpact() { return HasBall() ? Instance::Ball::GetImpactPosition(0) : Vector3(); }

const Vector3 kBeforePlate(0, 1, 3);

} // namespace

Vector3 TraceAimPoint() {
    const Vector3 aim = ImpactAimed() ? FirstImpact() : Vark::Mechanism::Utility::GetPosForCam();
    // Only low aims are lifted: a height of 0.2 becomes 0.9, while 3 stays 3.
    return Vector3(aim.x, std::max(aim.y, ACamera::defaultTargetY), aim.z);
}

void TraceTargetCamera::Setup(engine::Ref<engine::Object> target) { GameCamera::Inst().SetSmoothLookAt(target); }

// Blends pairs of table values by the aim's distance from the origin, height included. If entries
// 0 and 1 were 40 and 120, an aim 100 away would give m = 60 / 80 = 0.75; distances outside the
// range clamp to 0 or 1.
TraceHitCamera::Plan TraceHitCamera::MakePlan(Vector3 aim, float t) {
    const float span = H(1) - H(0);
    // A table without a span takes the near values.
    const float m = engine::Math::Clamp01(span != 0 ? (aim.Magnitude() - H(0)) / span : 0.0f);
    Plan plan;
    const float x = engine::Math::Lerp(H(2), H(3), m);
    // The sideways value is negated for an aim at positive x; zero and negative x keep it as
    // blended.
    plan.move = Vector3(aim.x > 0 ? -x : x, engine::Math::Lerp(H(4), H(5), m), engine::Math::Lerp(H(6), H(7), m));
    plan.moveDelay = H(10);
    // The duration grows with t but has a floor: t = 4 with a factor of 0.5 gives 2, which a
    // minimum of 3 would raise to 3.
    plan.moveDuration = std::max(t * H(8), H(9));
    plan.fov = engine::Math::Lerp(H(14), H(15), m);
    plan.fovDelay = H(18);
    plan.fovDuration = std::max(t * H(16), H(17));
    plan.lookDelay = H(13);
    plan.lookDuration = std::max(t * H(11), H(12));
    return plan;
}

void TraceHitCamera::Setup(engine::Ref<engine::Object>) {
    GameCamera& cam = GameCamera::Inst();
    Vector3 aim;
    float t = 0;
    Vark::Mechanism::Utility::CalcHitBallCam(aim, t);
    const Plan plan = MakePlan(aim, t);
    cam.camMove()->Set(plan.move, plan.moveDelay, plan.moveDuration);
    cam.camSmoothNear()->Set(5, 7, plan.moveDelay, 0.5f);
    cam.camSmoothFov()->Set(cam.camera ? cam.camera->fieldOfView : -1.0f, plan.fov, plan.fovDelay, plan.fovDuration);
    // The look is put on the point from which the look tween below starts.
    cam.SetLookAt(kBeforePlate);
    cam.camPosLook()->Set(kBeforePlate, aim, plan.lookDelay, plan.lookDuration);
}

void TraceHitCamera::UpdateTrace() {
    GameCamera& cam = GameCamera::Inst();
    // Without a batted ball the look is set directly and its height is fixed, not just kept from
    // falling below defaultTargetY.
    if (!BattedBall()) {
        const Vector3 aim = ImpactAimed() ? FirstImpact() : cam.TargetPos();
        cam.SetLookAt(Vector3(aim.x, defaultTargetY, aim.z));
        return;
    }
    // Only the end point changes here, so the delay and duration given in Setup stay as they were.
    if (engine::Ref<SmoothPositionLook> look = cam.camPosLook()) look->target = TraceAimPoint();
}

void HomerunCamera::Setup(engine::Ref<engine::Object> target) { GameCamera::Inst().SetTarget(target); }

void HomerunCamera::UpdateTrace() {
    GameCamera& cam = GameCamera::Inst();
    cam.SetLookAt(cam.TargetPos());
}

void BatterLinkCamera::Setup(engine::Ref<engine::Object> target) { GameCamera::Inst().SetSmoothLookAt(target); }

void BatterLinkCamera::UpdateTrace() {
    Vark::Mechanism::Actor* batter = Vark::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_BATTER);
    if (!batter || !batter->model || !batter->model->neck) return;
    GameCamera& cam = GameCamera::Inst();
    const Vector3 neck = batter->model->neck->transform()->position();
    Vector3 away = neck - cam.TargetPos();
    // A target exactly at the neck has no direction, so the offset becomes zero instead of
    // dividing by a zero length.
    away = away.SqrMagnitude() > 0 ? away.Normalized() : Vector3();
    // The direction includes height, so the flat distance can be under 5: neck (0, 4, 0) and
    // target (3, 0, 0) give away (-0.6, 0.8, 0) and a camera x of -3.
    cam.camMove()->Set(Vector3(neck.x + 5 * away.x, 1.5f, neck.z + 5 * away.z), 0, 0.1f);
}

void WildPitchCamera::Setup(engine::Ref<engine::Object> target) {
    GameCamera& cam = GameCamera::Inst();
    Vector3 aim;
    float t = 0;
    Vark::Mechanism::Utility::CalcWildPitchCam(aim, t);
    cam.camPosLook()->Set(kBeforePlate, aim, 0, 1);
    cam.SetSmoothLookAt(target);
}

void WildPitchCamera::UpdateTrace() {
    if (engine::Ref<SmoothPositionLook> look = GameCamera::Inst().camPosLook()) look->target = TraceAimPoint();
}

void StealDefenseCamera::Setup(engine::Ref<engine::Object> target) {
    GameCamera& cam = GameCamera::Inst();
    cam.SetLookAt(target);
    cam.SetSmoothLookAt(target);
}

} // namespace Match
