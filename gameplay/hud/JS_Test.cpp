/*
 * Shows a stick by match state and turns a drag on it into a vector. The pointer callbacks share
 * joystickCenter and inputVector: pointer down records the touch point, each drag measures from
 * it, and pointer up returns the value to zero. A drag therefore relies on a pointer down having
 * set the centre first.
 */
#include "gameplay/hud/JS_Test.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtil.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"

namespace {

using State = Match::GameStateType;

bool UserBats() {
    Match::Team* attack = Match::Instance::attackTeam();
    return attack && attack->isMyTeam();
}

bool UserFields() {
    Match::Team* defense = Match::Instance::defenseTeam();
    return defense && defense->isMyTeam();
}

// Without game info this is false, so a missing record does not hide the stick in the throw
// states.
bool IntentionalWalk() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return info && info->hitResult() == Match::HitResult::Balls;
}

const engine::Camera* CanvasCamera(const engine::Ref<engine::RectTransform>& rect) {
    engine::Ref<engine::Canvas> canvas = rect ? rect->GetComponentInParent<engine::Canvas>() : engine::Ref<engine::Canvas>();
    if (!canvas) return nullptr;
    // A nested canvas takes its camera from the root canvas; its own is used only when no root is
    // found.
    engine::Ref<engine::Canvas> root = canvas->rootCanvas();
    return root ? root->EventCamera() : canvas->EventCamera();
}

} // namespace

void JS_Test::Awake() {
    if (background) background->gameObject()->SetActive(true);
}

void JS_Test::OnEnter(Match::GameStateType state) {
    const bool batting = UserBats() && !Match::Instance::MatchInfo::isAutoTracking();
    bool show = false;
    switch (state) {
    case State::Ready2Hit:
        show = batting || UserFields();
        break;
    case State::ThrowWait:
    case State::ThrowStart:
    case State::Throw:
        show = batting && !IntentionalWalk();
        break;
    default:
        break;
    }
    SetActive(show);
}

float JS_Test::ScreenWidth() const {
    engine::Rect shown;
    // The 0 for a missing or unmeasurable background is what makes OnDrag give up before it
    // divides.
    if (!background || !engine::RectUtil::ScreenRect(background->gameObject(), shown)) return 0;
    return shown.width;
}

void JS_Test::CentreHandle() {
    if (handle) handle->SetAnchoredPosition(engine::Vector2::zero);
}

void JS_Test::OnPointerDown(engine::PointerEventData& eventData) {
    if (background) {
        background->gameObject()->SetActive(true);
        engine::Ref<engine::RectTransform> parent = engine::Ref<engine::RectTransform>::Cast(background->parent());
        engine::Vector3 world;
        // If the conversion fails the background stays where it was, but the touch point is still
        // recorded below, so dragging works.
        if (parent && engine::RectUtil::ScreenToWorld(*parent.Get(), eventData.position, CanvasCamera(background), world))
            background->SetPosition(world);
    }
    CentreHandle();
    joystickCenter = eventData.position;
}

void JS_Test::OnDrag(engine::PointerEventData& eventData) {
    const float radius = ScreenWidth() / 2;
    // Written as a negation so that NaN is refused too. Passing it also proves the background
    // exists, which the handle placement below relies on; on return inputVector keeps its former
    // value.
    if (!(radius > 0)) {
        engine::Log::ErrorOnce("[JS_Test] the stick has no background to measure the drag against");
        return;
    }
    const engine::Vector2 offset = eventData.position - joystickCenter;
    // With a radius of 100 pixels, an offset of (30, 40) has length 50 and gives (0.3, 0.4); (300,
    // 400) lies outside and is cut to its direction, (0.6, 0.8).
    inputVector = offset.Magnitude() <= radius ? offset / radius : offset.Normalized();
    // Uses the background's own size, not its pixels: at width 160 and limit 1, (0.3, 0.4) puts
    // the handle at (24, 32).
    if (handle) handle->SetAnchoredPosition(inputVector * (background->Size().x / 2) * handleLimit);
}

void JS_Test::OnPointerUp(engine::PointerEventData& eventData) {
    CentreHandle();
    joystickCenter = eventData.position;
    inputVector = engine::Vector2::zero;
}
