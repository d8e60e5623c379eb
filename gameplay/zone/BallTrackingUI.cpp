/*
 * Guides the eye to an incoming pitch with two rings and a pitch type mark. Entering ThrowStart or
 * Throw restores sizes, scale and marks with the rings hidden. During Throw, each update asks for
 * the ball's picking position and either hides the rings or moves them there and rescales the
 * outer one. The ring sizes come from the common table, both at reset and when scaling, so the two
 * rings meet at the plate.
 */
#include "gameplay/zone/BallTrackingUI.h"

#include "ball/BallManager.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/PlayerDefinePitchTBL.h"

#include <algorithm>

namespace {

using State = Match::GameStateType;

bool HasBall() { return Match::Instance::gameMgr && Match::Instance::gameMgr->ballMgr; }

} // namespace

void BallTrackingUI::BallRotationUI::Reset() {
    for (const engine::Ref<engine::Object>& mark : go_Obj)
        if (mark) mark->SetActive(false);
    if (go_Default) go_Default->SetActive(true);
}

void BallTrackingUI::BallRotationUI::SetSelectPitchType(int pitchId) {
    const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(pitchId);
    // An unknown pitch id leaves the marks as they were.
    if (!row) return;
    for (const engine::Ref<engine::Object>& mark : go_Obj)
        if (mark) mark->SetActive(mark->Name() == row->animation);
}

// Runs again for each pitch, not just once, because SetOutterSize leaves the outer ring shrunk and
// its scale has to return to 1.
void BallTrackingUI::Init() {
    UIBase::Init();
    if (img_Outter) {
        const float d = DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_Timing_UI);
        img_Outter->rectTransform()->SetSizeDelta(engine::Vector2(d, d));
        img_Outter->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    // The outer ring ends at the inner size when the ball reaches the plate: the inner ring is
    // drawn at that size, so the two meet whatever size the art was made at.
    if (const float inner = DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_UI); img_Inner && inner > 0)
        img_Inner->rectTransform()->SetSizeDelta(engine::Vector2(inner, inner));
    rotationUI.Reset();
}

// ThrowStart is not among the visible states, so the preparation OnEnter does there happens while
// the panel is hidden.
void BallTrackingUI::SetActive(Match::GameStateType state) {
    UIBase::SetActive(state == State::Throw || state == State::ThrowEnd);
}

void BallTrackingUI::ShowRings(bool show) {
    if (img_Outter) img_Outter->gameObject()->SetActive(show);
    if (img_Inner) img_Inner->gameObject()->SetActive(show);
}

void BallTrackingUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    if (state == State::ThrowStart || state == State::Throw) {
        Init();
        ShowRings(false);
    }
}

void BallTrackingUI::OnUpdate(Match::GameStateType state) {
    // In ThrowEnd the panel is still visible but no longer updated, so the rings keep their last
    // place and scale.
    if (state != State::Throw || !HasBall()) return;
    Match::GameInfo* info = Match::Instance::gameInfo();
    if (!info) return;
    engine::Vector3 point;
    // The call fills point and tells whether the rings should be drawn. On false, point is not
    // used.
    const bool shown = Match::GameUtil::GetBallPickingPosition(
        info->pitchIndicatorStartPos(), Match::Instance::Ball::zeroPosition(), false, defaultShowRatio, point);
    if (!shown) {
        ShowRings(false);
        rotationUI.Reset();
        return;
    }
    ShowRings(true);
    rotationUI.SetSelectPitchType(info->pitchTID());
    SetPosition(point);
    SetOutterSize();
}

void BallTrackingUI::SetPosition(engine::Vector3 p) {
    engine::Vector2 screen = Match::GameUtil::GameWorldToScreen(p);
    // Depth is dropped after projection, so both rings share one point at z 0.
    const engine::Vector3 at(screen.x, screen.y, 0);
    if (img_Outter) img_Outter->transform()->SetPosition(at);
    if (img_Inner) img_Inner->transform()->SetPosition(at);
}

// Interpolates from 1 at the start of the path down to innerSize / timingSize at depth 0. With
// sizes 100 and 400 the end scale is 0.25; halfway, at z 10 of z0 20, it is 0.25 + 0.75 * 0.5 =
// 0.625, a ring 250 wide. The clamp holds the end scale once the ball is past the plate. A zero
// timingSize gives a constant 1, and a zero z0 gives the end scale.
float BallTrackingUI::OutterScale(float z, float z0, float innerSize, float timingSize) {
    const float from = timingSize != 0 ? innerSize / timingSize : 1.0f;
    const float t = z0 != 0 ? std::clamp(z / z0, 0.0f, 1.0f) : 0.0f;
    return from + (1 - from) * t;
}

void BallTrackingUI::SetOutterSize() {
    if (!img_Outter || !HasBall()) return;
    // The path's position at 0 supplies the starting depth against which the current depth is
    // measured.
    const float z0 = Match::Instance::Ball::FindPosition(0).z;
    const float z = Match::Instance::Ball::position().z;
    const float s = OutterScale(z, z0, DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_UI),
                                DefaultCommonTBL::GetData(DefaultCommonData::BallTracking_Timing_UI));
    img_Outter->transform()->SetLocalScale(engine::Vector3(s, s, 1));
}
